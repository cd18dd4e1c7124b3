/*
 * Builds a world-space shape for each question and passes it to the world's `PhysicsWorld`, which
 * filters and sorts the hits.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace corallune::Physics {

std::vector<Ref<Collider>> AtPoint(Vec2 point, const Filter& filter) {
    return InCircle(point, 0, filter);
}

std::vector<Ref<Collider>> InCircle(Vec2 center, float radius, const Filter& filter) {
    Shape circle;
    circle.SetCircle(center, radius);
    return World::Get<PhysicsWorld>().Touching(circle, filter);
}

std::vector<Ref<Collider>> InBox(Vec2 center, Vec2 size, float angle, const Filter& filter) {
    Shape box;
    // The box lies around the origin before it is turned and moved, so it turns about its own
    // centre.
    box.SetBox(Affine::Compose(Vec3(center, 0), {0, 0, angle}, Vec3(1)), Rect::Around({}, size));
    return World::Get<PhysicsWorld>().Touching(box, filter);
}

Collider* TopAt(Vec2 point, const Filter& filter) {
    const std::vector<Ref<Collider>> hits = AtPoint(point, filter);
    // The hits come sorted by depth, so the first is front-most.
    return hits.empty() ? nullptr : hits.front().Get();
}

}  // namespace corallune::Physics
