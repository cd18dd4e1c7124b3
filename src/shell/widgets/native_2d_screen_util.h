#pragma once

#include "engine/core/math.h"

/// The main camera's view in world units. Without one, the screen at 100 pixels to a unit around the origin.
namespace corallune::Native2dScreenUtil {

/// The view's size less the camera's position, so the true size only while the camera stands at the origin.
float GetScreenWidth();
float GetScreenHeight();

Vec2 GetScreenCenter();
Vec2 GetScreenTopCenter();
Vec2 GetScreenBottomCenter();
Vec2 GetScreenMiddleLeft();
Vec2 GetScreenMiddleRight();
Vec2 GetScreenTopLeft();
Vec2 GetScreenTopRight();
Vec2 GetScreenBottomLeft();
Vec2 GetScreenBottomRight();

}  // namespace corallune::Native2dScreenUtil
