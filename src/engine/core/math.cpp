/*
 * Wraps and compares angles, intersects rectangles, and builds, inverts and bounds affine
 * transforms.
 */
#include "engine/core/math.h"

#include <cmath>

namespace corallune {

float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.f);
    if (wrapped >= 0) return wrapped;
    // A tiny negative such as -1e-9 rounds to exactly 360 once 360 is added, which is out of
    // range, so it becomes 0.
    return wrapped + 360 < 360 ? wrapped + 360 : 0;
}

float DeltaDegrees(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The inner maximum stops the far corner from falling below `min`, so rectangles that are
    // apart give size 0, not a negative one.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Affine Affine::Compose(Vec3 position, Vec3 angles, Vec3 scale) {
    const float c = angles.z == 0 ? 1 : std::cos(Radians(angles.z));
    const float s = angles.z == 0 ? 0 : std::sin(Radians(angles.z));
    Affine result{{c * scale.x, s * scale.x, 0}, {-s * scale.y, c * scale.y, 0}, {0, 0, scale.z}, {}};
    if (angles.x != 0 || angles.y != 0) {
        const float cx = std::cos(Radians(angles.x)), sx = std::sin(Radians(angles.x));
        const float cy = std::cos(Radians(angles.y)), sy = std::sin(Radians(angles.y));
        const Affine aboutX{{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}, {}};
        const Affine aboutY{{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}, {}};
        result = aboutY * aboutX * result;
    }
    result.origin = position;
    return result;
}

Affine Affine::Inverse() const {
    const auto flat = [](Vec3 axis) { return glm::dot(axis, axis) < 1e-20f; };
    const Vec3 a = flat(x) ? Vec3(1, 0, 0) : x, b = flat(y) ? Vec3(0, 1, 0) : y, c = flat(z) ? Vec3(0, 0, 1) : z;
    const float volume = glm::dot(a, glm::cross(b, c));
    const float perVolume = std::abs(volume) < 1e-30f ? 0 : 1 / volume;
    const Vec3 rowX = glm::cross(b, c) * (flat(x) ? 0 : perVolume);
    const Vec3 rowY = glm::cross(c, a) * (flat(y) ? 0 : perVolume);
    const Vec3 rowZ = glm::cross(a, b) * (flat(z) ? 0 : perVolume);
    // The rows of the inverse are spread over the axes, because an Affine stores its axes as
    // columns.
    Affine result{{rowX.x, rowY.x, rowZ.x}, {rowX.y, rowY.y, rowZ.y}, {rowX.z, rowY.z, rowZ.z}, {}};
    result.origin = -result.Vector(origin);
    return result;
}

Rect Affine::Bounds(const Rect& local) const {
    // Absolute values add up the reach of both sides: a 4 by 2 rectangle after a quarter turn
    // gives 2 by 4.
    const Vec2 size = glm::abs(Vec2(x) * local.width) + glm::abs(Vec2(y) * local.height);
    return Rect::Around(Point(local.Center()), size);
}

}  // namespace corallune
