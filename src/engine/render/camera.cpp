/*
 * Ties a camera's place in the world to the pixels it fills. The view and both point conversions
 * take their scale from one pixel extent, the target's if there is one and otherwise the screen's,
 * so they agree. Enabling a camera enters it in the world's Drawing, where the search for the main
 * camera looks.
 */
#include "engine/render/camera.h"

#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace corallune {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    // The world's height on the screen: some ten units, and at most ten times that.
    type.Field("height", &Camera::height).Positive().Range(0, 100);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("order", &Camera::order);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
    type.Field("layers", &Camera::layers);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : World::Get<Drawing>().Cameras()) {
        if (camera->Object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Rect Camera::View() const {
    const Vec2 pixels = PixelExtent();
    // Scales the pixel extent so that its y becomes `height`: 500 by 1000 pixels at a height of 10
    // show 5 by 10 units.
    return Rect::Around(Object().Position(), pixels * (height / pixels.y));
}

Rect Camera::ViewOf(const Camera* camera) {
    return camera ? camera->View() : Rect::Around({0, 0}, Screen::Size() / Sprite::PIXELS_PER_UNIT);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Vec2 pixels = PixelExtent();
    // With those numbers, a point 100 pixels right of the middle lies one unit right of the
    // camera.
    return Vec2(Object().Position()) + (point - pixels / 2.f) / (pixels.y / height);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Vec2 pixels = PixelExtent();
    return (point - Vec2(Object().Position())) * (pixels.y / height) + pixels / 2.f;
}

void Camera::Render() {
    if (target) World::Get<Drawing>().DrawThrough(*this, target.get(), Rect::Between({}, target->Size()));
}

void Camera::OnEnable() {
    World::Get<Drawing>().Add(*this);
}

void Camera::OnDisable() {
    World::Get<Drawing>().Remove(*this);
}

Vec2 Camera::PixelExtent() const {
    return target ? target->Size() : Screen::Size();
}

}  // namespace corallune
