/*
 * Slides a sprite between a resting place and a hidden one, both worked out once in Start, so show
 * and hide count on Start having run. The flag m_isShowing guards both: it rises with show and
 * falls when the move of hide completes. Each begin event is raised after its move has been set
 * up, each end event when that move completes.
 */
#include "shell/effects/appear_in_out_screen.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/native_2d_screen_util.h"

namespace corallune {

REGISTER_COMPONENT(AppearInOutScreen);

void AppearInOutScreen::EventCallBack::Describe(Type<EventCallBack>& type) {
    type.Field("OnShowBegin", &EventCallBack::OnShowBegin);
    type.Field("OnShowEnd", &EventCallBack::OnShowEnd);
    type.Field("OnHideBegin", &EventCallBack::OnHideBegin);
    type.Field("OnHideEnd", &EventCallBack::OnHideEnd);
}

void AppearInOutScreen::Describe(Type<AppearInOutScreen>& type) {
    type.Field("eventCallBack", &AppearInOutScreen::eventCallBack);
    type.Field("autoShow", &AppearInOutScreen::autoShow);
    type.Field("autoShowDelay", &AppearInOutScreen::autoShowDelay);
    type.Field("appearType", &AppearInOutScreen::appearType);
    type.Field("appearOffsetX", &AppearInOutScreen::appearOffsetX);
    type.Field("showTime", &AppearInOutScreen::showTime);
    type.Field("appearEase", &AppearInOutScreen::appearEase);
    type.Field("appearIndicate", &AppearInOutScreen::appearIndicate);
    type.Field("hideTime", &AppearInOutScreen::hideTime);
    type.Field("disappearEase", &AppearInOutScreen::disappearEase);
    type.Field("disappearActive", &AppearInOutScreen::disappearActive);
    type.Field("showSound", &AppearInOutScreen::showSound);
    type.Field("disappearSound", &AppearInOutScreen::disappearSound);
    type.Handler("show", &AppearInOutScreen::show);
    type.Handler("hide", static_cast<void (AppearInOutScreen::*)()>(&AppearInOutScreen::hide));
    type.Handler("hide", static_cast<void (AppearInOutScreen::*)(bool)>(&AppearInOutScreen::hide));
}

void AppearInOutScreen::Start() {
    spriteWidth = Need<SpriteRenderer>().Bounds().width;
    const bool right = appearType == AppearType::Right;
    const float edge =
        (right ? Native2dScreenUtil::GetScreenBottomRight() : Native2dScreenUtil::GetScreenBottomLeft()).x;
    const float outward = right ? spriteWidth : -spriteWidth;
    // Takes the object's position as the sprite's middle. For a left edge at -5 and a width of 2,
    // outward is -2: the sprite rests at -4 plus the offset and hides at -6.33, a third of a unit
    // clear of the edge. A positive offset moves the resting place right on either side.
    desinationX = edge - outward * 0.5f + appearOffsetX;
    hideX = edge + outward / 1.5f;
    if (autoShow) After(autoShowDelay, [this] { show(); });
}

void AppearInOutScreen::show() {
    if (m_isShowing) return;
    if (showSound) AudioManager::Instance().PlaySoundEffect(showSound);
    // Set before OnShowBegin, so that a handler of it that calls show again is ignored.
    m_isShowing = true;
    m_isShowEnd = false;
    StopTweens(Object());
    MoveX(this, desinationX, showTime).Ease(appearEase).OnComplete(this, [this] {
        eventCallBack.OnShowEnd();
        m_isShowEnd = true;
        if (appearIndicate) indicateAnimation();
    });
    eventCallBack.OnShowBegin();
}

void AppearInOutScreen::hide() {
    if (!m_isShowing) return;
    if (disappearSound) AudioManager::Instance().PlaySoundEffect(disappearSound);
    MoveX(this, hideX, hideTime).Ease(disappearEase).OnComplete(this, [this] {
        // Falls before OnHideEnd, so show is open again to its handlers; the active state is
        // written after they have run.
        m_isShowing = false;
        eventCallBack.OnHideEnd();
        Object().SetActive(disappearActive);
    });
    eventCallBack.OnHideBegin();
}

void AppearInOutScreen::hide(bool active) {
    // Kept in the field, so it also holds for later calls of hide without an argument.
    disappearActive = active;
    hide();
}

void AppearInOutScreen::indicateAnimation() {
    StopTweens(Object());
    // Relative, so a scale of 1 swells to 1.1 in half a second and shrinks back in the next.
    Scale(this, Vec3(0.1f, 0.1f, 0), 0.5f).Relative().Loops(FOREVER, Loop::Yoyo);
}

}  // namespace corallune
