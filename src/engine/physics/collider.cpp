#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace corallune {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::offset);
    type.Field("isTrigger", &Collider::isTrigger);
}

const Shape& Collider::WorldShape() const {
    const Affine& toWorld = Object().ToWorld();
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
    return shape.IsEmpty() ? Rect::Around(Object().Position(), {}) : shape.Bounds();
}

bool Collider::Covers(Vec2 worldPoint) const {
    Shape point;
    point.SetCircle(worldPoint, 0);
    return WorldShape().Touches(point);
}

void Collider::OnEnable() {
    World::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    World::Get<PhysicsWorld>().Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Field("size", &BoxCollider::size).Positive();
}

void BoxCollider::Place(const Affine& toWorld, Shape& shape) const {
    shape.SetBox(toWorld, Rect::Around(offset, size));
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Extends<Collider>();
    type.Field("radius", &CircleCollider::radius).Positive();
}

void CircleCollider::Place(const Affine& toWorld, Shape& shape) const {
    const float scale = std::max(glm::length(Vec2(toWorld.x)), glm::length(Vec2(toWorld.y)));
    shape.SetCircle(toWorld.Point(offset), std::abs(radius) * scale);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Extends<Collider>();
    type.Field("points", &PolygonCollider::points).Required();
}

void PolygonCollider::Place(const Affine& toWorld, Shape& shape) const {
    shape.SetOutline(toWorld, points, offset);
}

}  // namespace corallune
