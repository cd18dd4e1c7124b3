#pragma once

#include "scenes/level/page_ui.h"

namespace corallune {

/// A level's chrome, on its canvas: the top buttons, the tool bar, the choice bar and the hand hint.
class LevelUI : public PageUI {
public:
    /// The choice bar's icon sets: panels with a toggle group, whose children are toggles.
    std::vector<Ref<RectTransform>> SecondIcons;

    /// Found by name when it wakes, as are the buttons and the hand.
    Ref<RectTransform> firstBar, secondBar;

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

protected:
    void Wake() override;

    /// The first half of `ShowUI`. It holds input; without a delay it starts inside the call.
    Routine BringInToolBar(std::optional<float> delay);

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
    bool m_closingChoice = false;
};

}  // namespace corallune
