/*
 * Works out two places for the target once, in Start, and tweens it to and from them, so show and
 * disAppear need Start to have run. When a move ends, the base's showEnd or disAppearEnd raises an
 * event, which Start has connected to the scene's callBack.
 */
#include "shell/effects/ui_effect.h"

#include "engine/time/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/native_2d_screen_util.h"

namespace corallune {

REGISTER_COMPONENT(UIEffect);

void UIEffect::UIEffectCallBack::Describe(Type<UIEffectCallBack>& type) {
    type.Field("onDidShow", &UIEffectCallBack::onDidShow);
    type.Field("onDidDisappear", &UIEffectCallBack::onDidDisappear);
}

void UIEffect::Describe(Type<UIEffect>& type) {
    type.Extends<Effect>();
    type.Field("callBack", &UIEffect::callBack);
    type.Field("appearDirection", &UIEffect::appearDirection);
    type.Field("appearOffset", &UIEffect::appearOffset);
    type.Field("targetType", &UIEffect::targetType);
    type.Field("targetOffset", &UIEffect::targetOffset);
    type.Field("tweenTime", &UIEffect::tweenTime);
    type.Field("showMoveBackEffect", &UIEffect::showMoveBackEffect);
    type.Field("easeShow", &UIEffect::easeShow);
    type.Field("disAppearType", &UIEffect::disAppearType);
    type.Field("tweenTimeDisappear", &UIEffect::tweenTimeDisappear);
    type.Field("easeDisappear", &UIEffect::easeDisappear);
    type.Field("disAppearAffterEffect", &UIEffect::disAppearAffterEffect);
    type.Field("disappearActive", &UIEffect::disappearActive);
    type.Field("showSound", &UIEffect::showSound);
    type.Field("disappearSound", &UIEffect::disappearSound);
}

void UIEffect::Start() {
    if (!effectTarget) effectTarget = Object();
    // The order matters: both places can derive from the target's present position, which
    // SetPosition then overwrites.
    m_targetPos = getTargetPosition();
    m_appearPos = getAppearPosition(m_targetPos);
    effectTarget->SetPosition(m_appearPos);
    if (autoShow) delayShow(delay);
    OnShowEnd.Add(this, &UIEffect::onDidShow);
    OnDisAppearEnd.Add(this, &UIEffect::onDidDisappear);
}

void UIEffect::show() {
    if (showSound) AudioManager::Instance().PlaySoundEffect(showSound);
    Tween move = Move(effectTarget, m_targetPos, tweenTime);
    if (showMoveBackEffect) {
        // A tenth of the way past the goal, with z unchanged: coming from x 1 to 2 it goes on to
        // 2.1. With appearDirection None the two places are equal, and so is this one.
        const Vec3 overshoot = m_targetPos + Vec3(0.1f * Vec2(m_targetPos - m_appearPos), 0);
        // The three steps run one after another, so the default tweenTime of 0.5 gives 0.8 seconds
        // in all, and showEnd waits for the whole sequence.
        move = Sequence(effectTarget)
                   .Then(move.Ease(easeShow))
                   .Then(Move(effectTarget, overshoot, 0.2f))
                   .Then(Move(effectTarget, m_targetPos, 0.1f));
    }
    move.OnComplete(this, [this] { showEnd(); });
}

void UIEffect::disAppear() {
    if (disappearSound) AudioManager::Instance().PlaySoundEffect(disappearSound);
    Move(effectTarget, getDisAppearPosition(), tweenTimeDisappear).Ease(easeDisappear).OnComplete(this, [this] {
        // The active state is set first, so handlers of the end event find it set and can still
        // change it.
        if (disAppearAffterEffect) effectTarget->SetActive(disappearActive);
        disAppearEnd();
    });
}

Vec2 UIEffect::AnchorPoint() const {
    using namespace Native2dScreenUtil;
    switch (targetType) {
        case TargetType::CENTER: return GetScreenCenter();
        case TargetType::TOP: return GetScreenTopCenter();
        case TargetType::BOTTOM: return GetScreenBottomCenter();
        case TargetType::LEFT: return GetScreenMiddleLeft();
        case TargetType::RIGHT: return GetScreenMiddleRight();
        case TargetType::TOP_LEFT: return GetScreenTopLeft();
        case TargetType::TOP_RIGHT: return GetScreenTopRight();
        case TargetType::BOTTOM_LEFT: return GetScreenBottomLeft();
        case TargetType::BOTTOM_RIGHT: return GetScreenBottomRight();
        default: return effectTarget->Position();
    }
}

Vec3 UIEffect::getTargetPosition() const {
    const SceneObject* parent = Object().Parent();
    const float scale = parent ? parent->LocalScale().x : 1;
    // The parent's x scale serves both axes: with a scale of 2, an offset of (1, 3) adds (2, 6).
    // Depth stays the target's own.
    return {AnchorPoint() + scale * targetOffset, effectTarget->Position().z};
}

Vec3 UIEffect::getAppearPosition(Vec3 target) const {
    switch (appearDirection) {
        case AppearDirection::Left: return target - Vec3(appearOffset, 0, 0);
        case AppearDirection::Right: return target + Vec3(appearOffset, 0, 0);
        // Uses neither appearOffset nor the goal's x and y.
        case AppearDirection::Center: return {0, 0, target.z};
        case AppearDirection::Up: return target + Vec3(0, appearOffset, 0);
        default: return target;
    }
}

Vec3 UIEffect::getDisAppearPosition() const {
    switch (disAppearType) {
        case DisAppearType::AppearPoint: return m_appearPos;
        // The appear place mirrored through the resting one: after arriving from x 1 at 2, it
        // leaves to 3.
        case DisAppearType::OppositeAppearPoint: return m_targetPos + (m_targetPos - m_appearPos);
        // With None the target stays where it is, yet the end still comes after
        // tweenTimeDisappear.
        default: return effectTarget->Position();
    }
}

}  // namespace corallune
