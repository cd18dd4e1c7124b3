/*
 * Finds out what a finger could reach by asking the game's own hit tests. An object's area is cut
 * to the visible part of the world and sampled at fixed points until one of them lands on the
 * object. Graphics are tried before colliders. The answers hold for the current frame only, as
 * they depend on the camera and on what lies in front.
 */
#include "eyes.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "interaction/tools/base_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"

namespace corallune {
namespace {

/// Tries the middle of an area first, and then the points around it.
template <class Reaches>
std::optional<Vec2> Probe(const Rect& area, Reaches reaches) {
    // The shares below are of the visible part, so an object half off the screen is tried in the
    // middle of what shows.
    const Rect visible = area.Intersection(VisibleWorld());
    if (visible.width <= 0 || visible.height <= 0) return {};
    // Gives 25 points, row by row from the middle row. Across a width of 10 they lie at 5, 3, 7, 1
    // and 9, never on the edge itself.
    constexpr float SHARES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : SHARES) {
        for (const float x : SHARES) {
            const Vec2 point = visible.Min() + visible.Size() * Vec2(x, y);
            if (reaches(point)) return point;
        }
    }
    return {};
}

// Needs a main camera, which TouchPoint makes sure of before it probes.
const SceneObject* GraphicAt(Vec2 point) {
    return PointerEvents::TargetsAt(Camera::Main()->WorldToScreen(point)).hit;
}

}  // namespace

std::optional<Vec2> TouchPoint(const SceneObject* object) {
    if (!object || !object->IsActive() || !Camera::Main()) return {};

    const auto onGraphic = [&](Vec2 point) {
        const SceneObject* hit = GraphicAt(point);
        // A hit on something below the object counts as a hit on the object.
        return hit && hit->IsWithin(object);
    };
    for (const Graphic* graphic : object->GetAllBelow<Graphic>()) {
        if (!graphic->raycastTarget) continue;
        if (auto point = Probe(graphic->GetRect().WorldBounds(), onGraphic)) return point;
    }

    const auto onCollider = [&](Vec2 point) {
        const Collider* top = Physics::TopAt(point);
        // Any graphic at the point rules it out, even one of the object's own, since it would take
        // the touch instead of the collider.
        return top && top->Object().IsWithin(object) && !GraphicAt(point);
    };
    for (const Collider* collider : object->GetAllBelow<Collider>()) {
        if (auto point = Probe(collider->Bounds(), onCollider)) return point;
    }
    return {};
}

bool IsOffered(const BaseTool& tool) {
    const auto* slot = tool.Get<UIToolCompleteCheck>();
    const Ref<UIDrag> drag = tool.drager();
    // A tool without a slot check counts as enabled. Touch comes last, as it may probe many
    // points.
    return (!slot || slot->touchEnable) && drag->canDrag() && !drag->IsReturning() && CanTouch(&tool.Object());
}

Rect VisibleWorld() {
    // Without a camera the area is empty, so Probe finds nothing in it.
    return Camera::Main() ? Camera::Main()->View() : Rect{};
}

std::vector<Vec2> TemptingPoints() {
    std::vector<Vec2> points;
    for (const Graphic* graphic : SceneObject::FindAll<Graphic>()) {
        if (graphic->raycastTarget) points.push_back(graphic->GetRect().WorldBounds().Center());
    }
    for (const Collider* collider : SceneObject::FindAll<Collider>()) points.push_back(collider->Bounds().Center());
    // Judged by the centre alone: a thing whose centre is off the screen is dropped even if part
    // of it shows.
    std::erase_if(points, [view = VisibleWorld()](Vec2 point) { return !view.Contains(point); });
    return points;
}

}  // namespace corallune
