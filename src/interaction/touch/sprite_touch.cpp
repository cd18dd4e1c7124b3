/*
 * Turns the polled pointer into down, click and up events for objects in the world, and lets a
 * separate component scale its object on the collider's own press and release calls. The polled
 * part works frame by frame: Update opens a press when the hit test finds the object's collider on
 * top, and a later release closes it, wherever the pointer is by then.
 */
#include "interaction/touch/sprite_touch.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "shell/widgets/input_util.h"

namespace corallune {

REGISTER_COMPONENT(SpriteTouch);
REGISTER_COMPONENT(SpriteTouchLock);
REGISTER_COMPONENT(SpriteTouchScale);

namespace {

constexpr float CLICK_SECONDS = 0.5f;

}  // namespace

void SpriteTouchBase::Describe(Type<SpriteTouchBase>& type) {
    type.Beside<Collider>();
    type.Field("layerMask", &SpriteTouchBase::layerMask);
    type.Field("checkOnUI", &SpriteTouchBase::checkOnUI);
    type.Field("onDown", &SpriteTouchBase::onDown);
    type.Field("onClick", &SpriteTouchBase::onClick);
    type.Field("onUp", &SpriteTouchBase::onUp);
}

bool SpriteTouchBase::IsUnderPointer() const {
    return Physics::TopAt(Camera::Main()->ScreenToWorld(Input::PointerPosition()), {layerMask}) == m_col;
}

void SpriteTouchBase::Update() {
    if (!m_col || !m_col->IsEnabled()) return;
    if (Input::PointerWentDown() && IsUnderPointer() && !(checkOnUI && InputUtil::CheckMouseOnUI())) {
        m_isDown = true;
        m_touchTimeDelta = Time::RealNow();
        onDown();
    }
    // Not an alternative to the block above: a press and a release seen in one frame still give
    // onDown, onClick and onUp, in that order.
    if (!m_isDown || !Input::PointerWentUp()) return;
    // Subtracted as doubles and narrowed afterwards, so a large clock value costs no precision. A
    // release after 0.49 s is quick, one after 0.5 s is not.
    const bool quick = static_cast<float>(Time::RealNow() - m_touchTimeDelta) < CLICK_SECONDS;
    if (quick && !Input::LostFocus() && IsUnderPointer()) onClick();
    m_isDown = false;
    onUp();
}

void SpriteTouch::Describe(Type<SpriteTouch>& type) {
    type.Extends<SpriteTouchBase>();
    type.Handler("SetTouchEnable", &SpriteTouch::SetTouchEnable);
}

bool SpriteTouch::touchEnable() const {
    const auto* collider = Get<Collider>();
    return collider && collider->IsEnabled();
}

void SpriteTouch::SetTouchEnable(bool enable) {
    if (auto* collider = Get<Collider>()) collider->SetEnabled(enable);
}

void SpriteTouchScale::Describe(Type<SpriteTouchScale>& type) {
    type.Beside<Collider>();
    type.Field("scale", &SpriteTouchScale::scale);
    type.Field("during", &SpriteTouchScale::during);
    type.Field("baseScale", &SpriteTouchScale::baseScale);
}

void SpriteTouchScale::OnColliderPress() {
    // Worked out from baseScale and not from the current scale, so fast repeated presses cannot
    // add up: 1 goes to 1.1 at the default share.
    Scale(Object(), baseScale * (1 + scale), during);
}

void SpriteTouchScale::OnColliderRelease() {
    Scale(Object(), baseScale, during);
}

}  // namespace corallune
