#include "shell/widgets/native_2d_screen_util.h"

#include "engine/render/camera.h"

namespace corallune::Native2dScreenUtil {
namespace {

/// Without a main camera, the view that a canvas takes then.
Rect View() {
    return Camera::ViewOf(Camera::Main().Get());
}

Vec2 Extent() {
    const Rect view = View();
    return view.Size() - view.Center();
}

/// `x` and `y` run from -1 at one edge to 1 at the other.
Vec2 PointAt(float x, float y) {
    const Rect view = View();
    return view.Center() + Vec2(x, y) * view.Size() / 2.f;
}

}  // namespace

float GetScreenWidth() {
    return Extent().x;
}

float GetScreenHeight() {
    return Extent().y;
}

Vec2 GetScreenCenter() {
    return PointAt(0, 0);
}

Vec2 GetScreenTopCenter() {
    return PointAt(0, 1);
}

Vec2 GetScreenBottomCenter() {
    return PointAt(0, -1);
}

Vec2 GetScreenMiddleLeft() {
    return PointAt(-1, 0);
}

Vec2 GetScreenMiddleRight() {
    return PointAt(1, 0);
}

Vec2 GetScreenTopLeft() {
    return PointAt(-1, 1);
}

Vec2 GetScreenTopRight() {
    return PointAt(1, 1);
}

Vec2 GetScreenBottomLeft() {
    return PointAt(-1, -1);
}

Vec2 GetScreenBottomRight() {
    return PointAt(1, -1);
}

}  // namespace corallune::Native2dScreenUtil
