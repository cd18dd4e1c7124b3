#pragma once

#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace corallune {

/// The chrome that the levels and the ending have in common: the top buttons and the hand hint.
class PageUI : public Component {
public:
    static constexpr const char* SWISH = "UI/RopeSwing";

    Ref<RectTransform> btnHome, btnMoregame;
    Ref<SceneObject> handTip;

    /// Drops the top buttons in.
    Routine ShowTopUI();

    /// The hand goes from one point of the world to another, over and over.
    void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
    void HideHandTip();

private:
    Tween m_HandTipQue;
};

}  // namespace corallune
