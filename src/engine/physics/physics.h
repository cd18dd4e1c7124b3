#pragma once

#include <limits>

#include "engine/physics/collider.h"

/// Queries list the front-most collider (lowest z) first, and those of equal depth in the order of their enabling.
namespace corallune::Physics {

struct Filter {
    LayerMask layers;
    /// Of the object's world z, both included.
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();
};

std::vector<Ref<Collider>> AtPoint(Vec2 point, const Filter& filter = {});
std::vector<Ref<Collider>> InCircle(Vec2 center, float radius, const Filter& filter = {});
/// `size` is the whole width and height; `angle` is in degrees.
std::vector<Ref<Collider>> InBox(Vec2 center, Vec2 size, float angle, const Filter& filter = {});

/// The front-most of `AtPoint`, or null.
Collider* TopAt(Vec2 point, const Filter& filter = {});

}  // namespace corallune::Physics
