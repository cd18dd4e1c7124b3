#pragma once

#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace corallune {

/// A level's chrome, on its canvas: the top buttons, the tool bar, the choice bar and the hand hint.
class LevelUI : public Component {
public:
    /// The choice bar's icon sets: panels with a toggle group, whose children are toggles.
    std::vector<Ref<RectTransform>> SecondIcons;

    /// Found by name when it wakes.
    Ref<RectTransform> btnHome, btnMoregame, firstBar, secondBar;
    Ref<SceneObject> handTip;

    static void Describe(Type<LevelUI>& type);

    /// Brings in the tool bar and then the top buttons.
    virtual Routine ShowUI(float delay);
    void ShowFirstBar();
    void HideFirstBar();

    /// Swaps the tool bar for the choice bar, showing one icon set.
    virtual void ShowSecondBar(int index);
    void ShowSecondBar(RectTransform& bar);
    void ClearSecondBarContent();
    void HideSecondBar();

    /// The hand goes from one point of the world to another, over and over.
    void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
    void HideHandTip();

protected:
    void Wake() override;

    /// The two halves of `ShowUI`. The first holds input; without a delay it starts inside the call.
    Routine BringInToolBar(std::optional<float> delay);
    Routine ShowTopUI();

    /// When the choice bar closes on the first icon set: as it starts to, and when the tool bar is back.
    virtual void OnChoiceClosing() {}
    virtual void OnChoiceClosed() {}

private:
    /// Slides a bar with its swish, in place of whatever it was doing.
    static Tween Swing(RectTransform& bar, float x, Ease ease, float delay);
    static Tween SwingIn(RectTransform& bar, float delay);
    void SwingFirstBarOut(float delay);
    void ClearChoice();

    Ref<RectTransform> m_SecondContent;
    Tween m_HandTipQue;
    bool m_closingChoice = false;
};

}  // namespace corallune
