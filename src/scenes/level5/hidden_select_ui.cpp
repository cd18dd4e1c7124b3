/*
 * Runs a search for hidden things. Start copies the icons and the things into two parallel lists,
 * where an index means the same find in both. A tap goes through OnClick to ClickDone, which ticks
 * the icon, sends the thing off and erases the pair; when none is left it raises OnAllFinished and
 * dismisses the panel. The hint button picks from the same lists and then rests, timed by Update.
 */
#include "scenes/level5/hidden_select_ui.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/needs.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/touch/ui_touch_scale.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/game_page_manager.h"
#include "shell/particles/particle_2d_system.h"
#include "shell/widgets/displays.h"

namespace corallune {
namespace {

/// What shows that an icon's herb has been found.
constexpr std::string_view TICK = "Tick";
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "level5/HerbIcon", {Need::Named(TICK)}) &&
    // The herbs of the glade, each found by a tap on its collider and shown found by its next frame.
    Needs::Add(
        "template", "level5/FinishStory",
        {Need::EachHolding<Collider>("HerbGame/Herbs"), Need::EachHolding<DisplaySpriteFrames>("HerbGame/Herbs")});

}  // namespace

REGISTER_COMPONENT(HiddenContent);
REGISTER_COMPONENT(HiddenSelectUI);

void HiddenContent::Describe(Type<HiddenContent>& type) {
    type.Field("hiddenContent", &HiddenContent::hiddenContent);
}

void HiddenSelectUI::Describe(Type<HiddenSelectUI>& type) {
    type.Field("btnPrompt", &HiddenSelectUI::btnPrompt).Required();
    type.Field("promptInterval", &HiddenSelectUI::promptInterval);
    type.Field("hiddContent", &HiddenSelectUI::hiddContent).Required();
    type.Field("targetHiddContent", &HiddenSelectUI::targetHiddContent).Required();
    type.Field("hintParticle", &HiddenSelectUI::hintParticle).Required();
    type.Field("countText", &HiddenSelectUI::countText).Required();
    type.Field("totalText", &HiddenSelectUI::totalText).Required();
    type.Handler("OnClick", &HiddenSelectUI::OnClick);
    type.Handler("OnClickNone", &HiddenSelectUI::OnClickNone);
}

void HiddenSelectUI::Start() {
    btnPrompt->Need<UITouchScale>().onTouchClick.Add(this, &HiddenSelectUI::OnPromptClick);
    hiddContentList.assign(hiddContent->Children().begin(), hiddContent->Children().end());
    // An explicit list takes precedence over the children. Either way its order must match that of
    // the icons.
    if (const auto* listed = targetHiddContent->Get<HiddenContent>()) {
        targetHiddContentList = listed->hiddenContent;
    } else {
        targetHiddContentList.assign(targetHiddContent->Children().begin(), targetHiddContent->Children().end());
    }
    // Fixed here, because the list shrinks with each find and the counter is worked out from the
    // difference.
    _totalCount = static_cast<int>(targetHiddContentList.size());
    totalText->SetText(std::to_string(_totalCount));
}

void HiddenSelectUI::Update() {
    // raycastTarget doubles as the "ready" flag, so time is counted only while the button rests.
    // With an interval of 5 it wakes on the first frame past five seconds.
    if (btnPrompt->raycastTarget) return;
    _promptTimeDelta += Time::Delta();
    if (_promptTimeDelta <= promptInterval) return;
    btnPrompt->raycastTarget = true;
    btnPrompt->color = Color();
    _promptTimeDelta = 0;
}

void HiddenSelectUI::OnPromptClick() {
    btnPrompt->raycastTarget = false;
    btnPrompt->color = {0.5f, 0.5f, 0.5f, 1};
    PlaySound("Sounds/LV5/hint");
    OnPrompt();
}

void HiddenSelectUI::OnPrompt() {
    // The button can still be tapped while the finished panel waits to leave, and then there is
    // nothing to pick.
    if (hiddContentList.empty()) return;
    PromptAnimation(*targetHiddContentList.at(Random::Range(0, static_cast<int>(hiddContentList.size()))), false);
}

void HiddenSelectUI::PromptAnimation(SceneObject& target, bool disable) {
    const Sequence steps = Sequence(target).Then(Scale(target, 1.2f, 0.25f)).Then(Scale(target, 1, 0.25f));
    // With disable the target is gone after three quarters of a second, so callers must drop it
    // from the lists by then.
    if (disable) steps.Then(Scale(target, 0, 0.25f)).OnComplete(&target, [&target] { target.Destroy(); });
    hintParticle->Object().SetPosition(target.Position());
    hintParticle->Play();
}

void HiddenSelectUI::OnClick(const TouchEvent& evt) {
    const auto found = std::find(targetHiddContentList.begin(), targetHiddContentList.end(), evt.pointerOnObject);
    // A thing found earlier is no longer in the list, so a second tap while it shrinks is ignored.
    if (!evt.pointerOnObject || found == targetHiddContentList.end()) return;
    SceneObject& thing = **found;
    Log::Info("OnClick {}", thing.name);
    int index = static_cast<int>(found - targetHiddContentList.begin());
    // Without an explicit list the thing is taken out of its parent at once, which keeps the
    // positions of its remaining siblings in line with the lists after ClickDone has erased the
    // entry.
    if (!targetHiddContent->Get<HiddenContent>()) {
        index = DisplaySceneObjects::GetIndexInParent(thing);
        thing.Need<Collider>().Destroy();
        thing.SetParent(nullptr);
    }
    ClickDone(index);
    PlaySound("Sounds/LV5/correct");
    GamePageManager::gamePageInstance->PlayRandomSoundImmediately();
}

void HiddenSelectUI::OnClickNone(const TouchEvent&) {
    Log::Info("OnClickNone ");
    PlaySound("Sounds/LV5/wrong");
}

// Takes an index that is valid in both lists. The animations are started first, since the erasing
// below shifts the later entries down by one.
void HiddenSelectUI::ClickDone(int index) {
    Scale(hiddContentList.at(index)->Child(TICK), 1, 0.5f);
    SceneObject& thing = *targetHiddContentList.at(index);
    // Steps on to the picture that shows the thing found.
    ++thing.Need<DisplaySpriteFrames>().displayIndex;
    MoveLocalZ(thing, -2, 0.1f).Relative();
    Rotate(thing, 360.f, 0.5f).Relative();
    PromptAnimation(thing, true);

    // The same index must go from both lists, or later finds would tick the wrong icons.
    hiddContentList.erase(hiddContentList.begin() + index);
    targetHiddContentList.erase(targetHiddContentList.begin() + index);
    // With six things and four left after the erasing, it reads 2.
    countText->SetText(std::to_string(_totalCount - static_cast<int>(targetHiddContentList.size())));
    GamePageManager::gamePageInstance->HideFingerTip();
    if (!targetHiddContentList.empty()) return;
    // Raised before the panel goes, while listeners can still reach it.
    OnAllFinished();
    Dismiss(1);
}

void HiddenSelectUI::Dismiss(float delay) {
    PlaySound("UI/button_common");
    // The panel destroys itself after the delay and 0.4 seconds of shrinking.
    Scale(Object(), 0, 0.4f).Delay(delay).Ease(Ease::InQuad).OnComplete(this, [this] { Object().Destroy(); });
}

}  // namespace corallune
