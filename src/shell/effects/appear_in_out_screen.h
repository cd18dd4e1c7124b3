#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/time/ease.h"

namespace corallune {

/// Slides its object's sprite in to rest just inside the left or right edge of the screen, and out past that edge.
class AppearInOutScreen : public Component {
public:
    enum class AppearType { Left, Right };

    struct EventCallBack {
        SceneEvent<> OnShowBegin, OnShowEnd, OnHideBegin, OnHideEnd;

        static void Describe(Type<EventCallBack>& type);
    };

    EventCallBack eventCallBack;
    bool autoShow = false;
    float autoShowDelay = 0;
    AppearType appearType = AppearType::Left;
    float appearOffsetX = 0;
    float showTime = 0.5f;
    Ease appearEase = Ease::OutBack;
    /// Pulses once it has arrived.
    bool appearIndicate = false;
    float hideTime = 0.5f;
    Ease disappearEase = Ease::InBack;
    /// The object's active state once it has left.
    bool disappearActive = true;
    Asset<AudioClip> showSound;
    Asset<AudioClip> disappearSound;

    static void Describe(Type<AppearInOutScreen>& type);

    /// From `show` until the move of `hide` has ended; `show` is ignored during that time, and `hide` outside it.
    bool isShowing() const { return m_isShowing; }
    bool isShowEnd() const { return m_isShowEnd; }

    void show();
    void hide();
    void hide(bool active);

protected:
    void Start() override;

private:
    void indicateAnimation();

    bool m_isShowing = false;
    bool m_isShowEnd = false;
    float hideX = 0;
    float desinationX = 0;
    float spriteWidth = 0;
};

ENUM_NAMES(AppearInOutScreen::AppearType, Left, Right);

}  // namespace corallune
