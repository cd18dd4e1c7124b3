/*
 * Moves a level's tool bar and choice bar in and out, so that one makes room for the other. Slides
 * go through `Swing`, which drops whatever the bar was doing, and delays put the two bars in
 * sequence. `ShowSecondBar` borrows an icon set into the scroll content, where it stays after
 * `HideSecondBar` until the next set replaces it. Input is locked during these swaps, and the
 * completion of a tween gives the lock back, so that tween must not be cut short.
 */
#include "scenes/level/level_ui.h"

#include <algorithm>

#include "engine/scene/needs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "scenes/level/lock.h"
#include "shell/audio/audio_manager.h"

namespace corallune {
namespace {

constexpr float BAR_SHOWN_X = 85, FIRST_BAR_HIDDEN_X = -90, SECOND_BAR_HIDDEN_X = -120;
constexpr float ICON_SLIDE = 200;
// Child 0 of the tool bar doesn't slide on its own; children 1 to 6 do.
constexpr int LAST_SLIDING_ICON = 6;
// The sets of choices that the second bar shows, which `ClearChoice` empties through their groups.
[[maybe_unused]] const bool NEEDED =
    // The tool bar's second row is closed by its button alone.
    Needs::Add("template", "level/Canvas", {Need::Calling<Button>("CloseBtn", &Button::onClick, "HideSecondBar")}) &&
    Needs::Add(Scenes::ASSET_KIND, "Level2", {Need::Holding<ToggleGroup>("Styles")}) &&
    Needs::Add(Scenes::ASSET_KIND, "Level3", {Need::Holding<ToggleGroup>("Jewels")});

}  // namespace

void LevelUI::Describe(Type<LevelUI>& type) {
    type.Field("SecondIcons", &LevelUI::SecondIcons);
    type.Handler("ShowFirstBar", &LevelUI::ShowFirstBar);
    type.Handler("HideFirstBar", &LevelUI::HideFirstBar);
    // The cast picks the overload that takes an index, as the name alone is ambiguous.
    type.Handler("ShowSecondBar", static_cast<void (LevelUI::*)(int)>(&LevelUI::ShowSecondBar));
    type.Handler("HideSecondBar", &LevelUI::HideSecondBar);
    type.Handler("HideHandTip", &LevelUI::HideHandTip);
}

void LevelUI::Wake() {
    btnHome = SceneObject::Named("HomeBtn").Need<RectTransform>();
    btnMoregame = SceneObject::Named("MoreBtnInGame").Need<RectTransform>();
    firstBar = SceneObject::Named("FirstBar").Need<RectTransform>();
    secondBar = Object().Child("Left_Anchor/SecondBar").Need<RectTransform>();
    m_SecondContent = secondBar->Object().Child("ScrollBar/Viewport/Content").Get<RectTransform>();
    handTip = Object().Child("HandUITip");

    // Both bars and the icon sets start switched off, and are switched on by the methods that show
    // them.
    firstBar->Object().SetActive(false);
    secondBar->Object().SetActive(false);
    for (const Ref<RectTransform>& set : SecondIcons) set->Object().SetActive(false);
}

Routine LevelUI::ShowUI(float delay) {
    co_await BringInToolBar(delay);
    co_await ShowTopUI();
}

Routine LevelUI::BringInToolBar(std::optional<float> delay) {
    Lock();
    if (delay) co_await Seconds(*delay);
    SceneObject& bar = firstBar->Object();
    bar.SetActive(true);
    // A bar with 4 children slides icons 1 to 3; one with 10 stops at 6.
    const int lastIcon = std::min(LAST_SLIDING_ICON, bar.ChildCount() - 1);
    for (int i = 1; i <= lastIcon; ++i) {
        auto& icon = bar.Child(i).Need<RectTransform>();
        // Each icon is set back by the same distance that the relative move below adds, so it ends
        // where the scene placed it.
        icon.SetAnchoredX(icon.AnchoredPosition().x - ICON_SLIDE);
    }
    co_await Seconds(0.4f);
    co_await SwingIn(*firstBar, 0);
    co_await Seconds(0.05f);
    for (int i = 1; i <= lastIcon; ++i) {
        MoveAnchoredX(bar.Child(i), ICON_SLIDE, 0.25f).Relative().Ease(Ease::OutBack);
        PlaySound("UI/button_common");
        co_await Seconds(0.1f);
    }
    // The last icon set off 0.1 s ago and still has 0.15 s to go.
    Unlock();
}

Tween LevelUI::Swing(RectTransform& bar, float x, Ease ease, float delay) {
    // Stopping the old tween also drops its completion. Otherwise a bar called back while it
    // swings out would still be switched off at the end.
    StopTweens(bar);
    PlaySound(SWISH, delay);
    return MoveAnchoredX(bar, x, 0.4f).Ease(ease).Delay(delay);
}

Tween LevelUI::SwingIn(RectTransform& bar, float delay) {
    bar.Object().SetActive(true);
    return Swing(bar, BAR_SHOWN_X, Ease::OutBack, delay);
}

void LevelUI::SwingFirstBarOut(float delay) {
    Swing(*firstBar, FIRST_BAR_HIDDEN_X, Ease::InBack, delay).OnComplete(this, [this] {
        firstBar->Object().SetActive(false);
    });
}

void LevelUI::ShowFirstBar() {
    SwingIn(*firstBar, 0.9f);
}

void LevelUI::HideFirstBar() {
    SwingFirstBarOut(0);
}

void LevelUI::ShowSecondBar(int index) {
    // `at` throws for an index outside `SecondIcons`.
    ShowSecondBar(*SecondIcons.at(index));
}

void LevelUI::ShowSecondBar(RectTransform& bar) {
    Lock();
    // The content holds one set at a time, since `HideSecondBar` and the clearing look at its
    // first child. Clearing also switches the old set off, so it must come before `bar` is
    // switched on, which may be the same set.
    ClearSecondBarContent();
    // The tool bar leaves from 0.4 s to 0.8 s, the choice bar arrives from 1 s to 1.4 s, and then
    // the icons slide for 0.75 s with input already free.
    SwingFirstBarOut(0.4f);
    SwingIn(*secondBar, 1).OnComplete(this, Unlock);

    bar.Object().SetActive(true);
    bar.Object().SetParent(&m_SecondContent->Object());
    bar.Object().SetLocalScale(1);
    // The content takes the height of the set, so that the scroll range fits it. A set 400 high
    // starts at y = 200 and slides to 0.
    m_SecondContent->SetHeight(bar.Height());
    m_SecondContent->SetAnchoredPosition({0, 0});
    bar.SetAnchoredPosition({0, bar.Height() / 2});
    StopTweens(bar);
    MoveAnchoredY(bar, 0, 0.75f).Ease(Ease::InOutSine).Delay(1.4f);
}

void LevelUI::ClearSecondBarContent() {
    if (m_SecondContent->Object().ChildCount() == 0) return;
    SceneObject& set = m_SecondContent->Object().Child(0);
    set.SetParent(&Object());
    // Parked far off and inactive under this object, ready to be borrowed again.
    set.Need<RectTransform>().SetAnchoredPosition({2000, 2000});
    set.SetActive(false);
}

void LevelUI::HideSecondBar() {
    // A second call would cut the tween that gives the first one's lock back.
    if (std::exchange(m_closingChoice, true)) return;
    const std::vector<SceneObject*>& shown = m_SecondContent->Object().Children();
    // Decided now and captured by value, so both hooks go by the set that was showing when the
    // closing began.
    const bool confirms = !shown.empty() && !SecondIcons.empty() && shown.front() == &SecondIcons.front()->Object();
    Lock();
    Swing(*secondBar, SECOND_BAR_HIDDEN_X, Ease::InBack, 0.4f).OnComplete(this, [this] {
        ClearChoice();
        secondBar->Object().SetActive(false);
        secondBar->Object().Child("CloseBtn").SetActive(false);
    });
    SwingIn(*firstBar, 0.9f).OnComplete(this, [this, confirms] {
        // The flag and the lock are released before the hook, so `OnChoiceClosed` may open the
        // choice bar again.
        m_closingChoice = false;
        Unlock();
        if (confirms) OnChoiceClosed();
    });
    if (confirms) OnChoiceClosing();
}

void LevelUI::ClearChoice() {
    for (SceneObject* set : m_SecondContent->Object().Children()) {
        auto& group = set->Need<ToggleGroup>();
        // The group otherwise keeps one toggle on, so it has to allow none while they are all
        // cleared.
        group.allowSwitchOff = true;
        for (Toggle* toggle : set->GetAllBelow<Toggle>(true)) toggle->SetOn(false);
        group.allowSwitchOff = false;
    }
}

}  // namespace corallune
