#pragma once

#include "engine/scene/component.h"

/// What the robot can tell by looking. Points are in the world.
namespace corallune {

class BaseTool;

/// The first on an active object, or null.
template <class T>
T* FirstActive() {
    const std::vector<T*> all = SceneObject::FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// A point on the screen at which a finger would land on `object` or on something below it: on a graphic that takes
/// hits, or on the front-most collider where no graphic does. Nothing when it is hidden, covered or out of sight.
std::optional<Vec2> TouchPoint(const SceneObject* object);

inline bool CanTouch(const SceneObject* object) {
    return TouchPoint(object).has_value();
}

/// Whether a tool lies ready to be picked up.
bool IsOffered(const BaseTool& tool);

/// The part of the world that the screen shows.
Rect VisibleWorld();

/// Everything that looks as if it answers a finger, covered or not.
std::vector<Vec2> TemptingPoints();

}  // namespace corallune
