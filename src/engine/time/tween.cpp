/*
 * Turns the calls that move and scale a target into TweenTo calls on one of three properties:
 * world position, local position or local scale. Nothing is kept here; each function passes on its
 * target and time as they came and returns the Tween it gets back. Kinds that drive only some of
 * the axes add a mask, and what they give for the other axes is filler.
 */
#include "engine/time/tween.h"

namespace corallune {

Tween Move(TweenTarget target, Vec3 to, float seconds) {
    return TweenTo(target, WORLD_POSITION, to, seconds);
}

Tween Move(TweenTarget target, Vec2 to, float seconds) {
    return TweenTo(target, WORLD_POSITION, Vec3(to, 0), seconds, AXES_XY);
}

// The number fills all three components, 5 giving (5, 5, 5), and the mask picks the one that
// counts.
Tween MoveX(TweenTarget target, float to, float seconds) {
    return TweenTo(target, WORLD_POSITION, Vec3(to), seconds, AXIS_X);
}

Tween MoveY(TweenTarget target, float to, float seconds) {
    return TweenTo(target, WORLD_POSITION, Vec3(to), seconds, AXIS_Y);
}

Tween MoveLocal(TweenTarget target, Vec3 to, float seconds) {
    return TweenTo(target, LOCAL_POSITION, to, seconds);
}

Tween MoveLocal(TweenTarget target, Vec2 to, float seconds) {
    return TweenTo(target, LOCAL_POSITION, Vec3(to, 0), seconds, AXES_XY);
}

Tween MoveLocalX(TweenTarget target, float to, float seconds) {
    return TweenTo(target, LOCAL_POSITION, Vec3(to), seconds, AXIS_X);
}

Tween MoveLocalY(TweenTarget target, float to, float seconds) {
    return TweenTo(target, LOCAL_POSITION, Vec3(to), seconds, AXIS_Y);
}

Tween MoveLocalZ(TweenTarget target, float to, float seconds) {
    return TweenTo(target, LOCAL_POSITION, Vec3(to), seconds, AXIS_Z);
}

Tween Scale(TweenTarget target, Vec3 to, float seconds) {
    return TweenTo(target, LOCAL_SCALE, to, seconds);
}

// With no mask, z is scaled as well.
Tween Scale(TweenTarget target, float to, float seconds) {
    return TweenTo(target, LOCAL_SCALE, Vec3(to), seconds);
}

Tween ScaleX(TweenTarget target, float to, float seconds) {
    return TweenTo(target, LOCAL_SCALE, Vec3(to), seconds, AXIS_X);
}

Tween ScaleY(TweenTarget target, float to, float seconds) {
    return TweenTo(target, LOCAL_SCALE, Vec3(to), seconds, AXIS_Y);
}

}  // namespace corallune
