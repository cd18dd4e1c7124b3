/*
 * Turns box, circle and polygon components into world-space shapes and lists them with the world's
 * `PhysicsWorld` from enabling to disabling. A question about a collider's area goes through
 * `WorldShape`, which has the subclass's `Place` rebuild one cached shape from the object's
 * present transform, so moving an object needs no notice.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace corallune {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

namespace {

/// Whether a class of `component` works through a collider beside it.
bool WorksThroughCollider(const Component& component) {
    // Walking up the base classes also finds a need that a base declares, and `IsA` accepts a need
    // for one particular kind of collider.
    for (const TypeInfo* type = &component.GetType(); type; type = type->base) {
        for (const TypeInfo* wanted : type->beside) {
            if (wanted->IsA(TypeOf<Collider>())) return true;
        }
    }
    return false;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::offset);
    type.Field("isTrigger", &Collider::isTrigger);
    // A collider that a component takes touches through must be there to touch as the scene places it, not scaled to
    // nothing. One that nothing works through may be, until it grows to cover what lies under it.
    type.Together([](const Collider& self, std::span<const Node* const> maps) {
        const std::vector<Component*>& beside = self.Object().Components();
        if (std::none_of(beside.begin(), beside.end(),
                         [](const Component* other) { return WorksThroughCollider(*other); }))
            return;
        // An empty shape comes back from `Bounds` without size and so fails here. Written as a
        // negation, the test also fails a size that is not a number.
        const Vec2 size = self.Bounds().Size();
        if (!(size.x > 0 && size.y > 0))
            maps.back()->Fail(
                fmt::format("{} is scaled to nothing in the world, and it is to be touched", self.GetType().name));
    });
}

// The reference is to the collider's single cached shape, which the next call rebuilds in place;
// copy it to keep an earlier state.
const Shape& Collider::WorldShape() const {
    const Affine& toWorld = Object().ToWorld();
    // The determinant is the factor by which the transform scales areas: a scale of 2 by 3 gives
    // 6, a mirrored one a negative number, hence the `abs`. Near zero the area has collapsed to a
    // line or a point.
    const float area = toWorld.x.x * toWorld.y.y - toWorld.x.y * toWorld.y.x;
    if (std::abs(area) > 1e-12f) {
        Place(toWorld, m_shape);
    } else {
        m_shape.Clear();
    }
    return m_shape;
}

Rect Collider::Bounds() const {
    const Shape& shape = WorldShape();
    // `Clear` leaves the shape's former bounds standing, so those of an empty shape must not be
    // read.
    return shape.IsEmpty() ? Rect::Around(Object().Position(), {}) : shape.Bounds();
}

bool Collider::Covers(Vec2 worldPoint) const {
    Shape point;
    point.SetCircle(worldPoint, 0);
    return WorldShape().Touches(point);
}

void Collider::OnEnable() {
    // Enabling again hands out a new number, which puts the collider behind others of equal depth.
    World::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    // The world holds plain pointers, so a collider must be taken out before it goes.
    World::Get<PhysicsWorld>().Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Field("size", &BoxCollider::size).Positive().Range(0, Limits::LENGTH);
}

void BoxCollider::Place(const Affine& toWorld, Shape& shape) const {
    shape.SetBox(toWorld, Rect::Around(offset, size));
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Extends<Collider>();
    type.Field("radius", &CircleCollider::radius).Positive().Range(0, Limits::LENGTH);
}

void CircleCollider::Place(const Affine& toWorld, Shape& shape) const {
    // A radius of 0.5 under a scale of 3 by 2 becomes 1.5.
    const float scale = std::max(glm::length(Vec2(toWorld.x)), glm::length(Vec2(toWorld.y)));
    shape.SetCircle(toWorld.Point(offset), std::abs(radius) * scale);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Extends<Collider>();
    type.Field("points", &PolygonCollider::points).Required();
}

void PolygonCollider::Place(const Affine& toWorld, Shape& shape) const {
    // With fewer than three points the shape comes out empty.
    shape.SetOutline(toWorld, points, offset);
}

}  // namespace corallune
