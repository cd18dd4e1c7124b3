#pragma once

#include "engine/audio/audio_source.h"
#include "engine/time/ease.h"
#include "shell/effects/effect.h"

namespace corallune {

/// Slides its target (without one, its own object) in to a place on the screen, and out again. When it starts it
/// works out both places and puts the target at the one that it comes from.
class UIEffect : public Effect {
public:
    /// Where it comes from; `Center` is the world's origin.
    enum class AppearDirection { None, Left, Right, Center, Up };
    /// The point of the screen that it goes to; `None` and `CURRENT` are where the scene placed it.
    // clang-format off
    enum class TargetType {
        None, CURRENT, CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT
    };
    // clang-format on
    enum class DisAppearType { None, AppearPoint, OppositeAppearPoint };

    struct UIEffectCallBack {
        SceneEvent<> onDidShow;
        SceneEvent<> onDidDisappear;

        static void Describe(Type<UIEffectCallBack>& type);
    };

    UIEffectCallBack callBack;
    AppearDirection appearDirection = AppearDirection::None;
    /// In world units.
    float appearOffset = 1;
    TargetType targetType = TargetType::None;
    /// Multiplied by the local x scale of the object's parent.
    Vec2 targetOffset;
    float tweenTime = 0.5f;
    /// Overshoots by a tenth of the way and settles back. Only then is `easeShow` used.
    bool showMoveBackEffect = false;
    Ease easeShow = Ease::InBack;

    DisAppearType disAppearType = DisAppearType::AppearPoint;
    float tweenTimeDisappear = 0.5f;
    Ease easeDisappear = Ease::Default;
    /// Whether the target's active state becomes `disappearActive` once it has left.
    bool disAppearAffterEffect = true;
    bool disappearActive = false;

    Asset<AudioClip> showSound;
    Asset<AudioClip> disappearSound;

    static void Describe(Type<UIEffect>& type);

    void show() override;
    void disAppear() override;

protected:
    void Start() override;

    Vec3 targetPos() const { return m_targetPos; }
    Vec3 appearPos() const { return m_appearPos; }

private:
    Vec2 AnchorPoint() const;
    Vec3 getTargetPosition() const;
    Vec3 getAppearPosition(Vec3 target) const;
    Vec3 getDisAppearPosition() const;
    void onDidShow() { callBack.onDidShow(); }
    void onDidDisappear() { callBack.onDidDisappear(); }

    Vec3 m_targetPos;
    Vec3 m_appearPos;
};

ENUM_NAMES(UIEffect::AppearDirection, None, Left, Right, Center, Up);
ENUM_NAMES(UIEffect::TargetType, None, CURRENT, CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT,
           BOTTOM_RIGHT);
ENUM_NAMES(UIEffect::DisAppearType, None, AppearPoint, OppositeAppearPoint);

}  // namespace corallune
