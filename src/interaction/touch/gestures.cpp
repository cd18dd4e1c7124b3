/*
 * Turns pointer input into three separate gestures: a crank that sums up turning, a swipe detector
 * and an object that leans toward the pointer. The first two work on drag events, while the last
 * polls the input in every Update. Each measures from a stored state, namely the crank's present
 * angle, the point where the swipe began or the eye's rest position.
 */
#include "interaction/touch/gestures.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_tweens.h"

namespace corallune {

REGISTER_COMPONENT(UIRotater);
REGISTER_COMPONENT(TouchSlider);
REGISTER_COMPONENT(EyeFollowMouse);

void UIRotater::Describe(Type<UIRotater>& type) {
    type.Field("value", &UIRotater::value);
    type.Field("targetValue", &UIRotater::targetValue);
    type.Field("paint", &UIRotater::paint);
    type.Field("onBeginDrag", &UIRotater::onBeginDrag);
    type.Field("onEndDrag", &UIRotater::onEndDrag);
    type.Field("onComplete", &UIRotater::onComplete);
}

void UIRotater::OnDrag(PointerEvent& event) {
    const Vec2 arm = Camera::Main()->ScreenToWorld(event.position) - Vec2(Object().Position());
    // With the finger right on the pivot there is no direction to point in.
    if (arm == Vec2(0)) return;
    const float angle = Degrees(std::atan2(arm.y, arm.x));
    const float turn = DeltaDegrees(Object().Angle(), angle);
    // Angles grow anticlockwise, so the sign is flipped: going from 90 to 80 degrees adds 10 to
    // the value, and turning back takes it off. A half turn could be either way and is not
    // counted.
    if (turn != 0 && std::abs(turn) != 180) AddAngle(-turn);
    Object().SetAngle(angle);
}

void UIRotater::AddAngle(float degrees) {
    value += degrees;
    // A quarter of the way, 90 of 360, gives an alpha of 0.25. A target of 0 would divide by zero,
    // so it counts as full.
    if (paint) paint->color = Color::White().WithAlpha(targetValue == 0 ? 1 : value / targetValue);
    if (value <= targetValue) return;
    // The value stays above the target, so another step would start the slide and its events
    // again; the component is switched off first.
    SetEnabled(false);
    MoveAnchoredX(Object(), 200, 0.7f).OnComplete(this, [this] {
        onComplete();
        onEndDrag();
    });
}

void TouchSlider::Describe(Type<TouchSlider>& type) {
    type.Field("direction", &TouchSlider::direction);
    type.Field("distance", &TouchSlider::distance);
    type.Field("onSlide", &TouchSlider::onSlide);
}

void TouchSlider::OnDrag(PointerEvent& event) {
    const Vec2 way = event.position - beginPos;
    if (glm::length(way) <= distance) return;
    const Dir vertical = way.y > 0 ? Dir::Up : Dir::Down;
    const Dir horizontal = way.x > 0 ? Dir::Right : Dir::Left;
    // The longer axis decides, and a tie goes to the vertical. A way of (30, -40) is 50 long, so
    // with a distance of 45 it counts as Down.
    if (direction == (std::abs(way.y) >= std::abs(way.x) ? vertical : horizontal)) onSlide();
}

void EyeFollowMouse::Describe(Type<EyeFollowMouse>& type) {
    type.Field("radiusX", &EyeFollowMouse::radiusX);
    type.Field("radiusY", &EyeFollowMouse::radiusY);
    type.Field("followDamp", &EyeFollowMouse::followDamp);
    type.Field("backDamp", &EyeFollowMouse::backDamp);
}

Vec3 EyeFollowMouse::Goal() const {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 pointer(camera->ScreenToWorld(Input::PointerPosition()), camera->Object().Position().z);
    const Vec3 way = pointer - Object().Position();
    const Vec3 now = Object().LocalPosition();
    // A zero vector cannot be normalized.
    if (way == Vec3(0)) return now;
    const Vec2 rest(m_Pos), reach(radiusX, radiusY);
    // Aims one unit from the present position toward the pointer, then limits x and y to the box
    // around rest. The depth gap to the camera shares in that unit: 10 across and 10 deep gives
    // only about 0.71 across.
    return {glm::clamp(Vec2(now + glm::normalize(way)), rest - reach, rest + reach), now.z};
}

void EyeFollowMouse::Update() {
    const bool held = Input::PointerHeld();
    // Capped at 1 so that a long frame cannot overshoot: at a rate of 10, a frame of 0.2 s gives
    // 2, which becomes 1 and lands on the goal.
    const float share = Clamp01((held ? followDamp : backDamp) * Time::Delta());
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), held ? Goal() : m_Pos, share));
}

}  // namespace corallune
