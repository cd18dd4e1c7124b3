/*
 * Leads a level through its opening story, its steps and its ending. `ShowStory` reveals the
 * playing scene, and `SetToolDone` runs `CloseStep`, which celebrates a step, counts the finished
 * ones and then either unlocks the next tool or starts the ending. `PlayFinishStory` leads through
 * `OnGameDone` to the page's `SetLevelComplete`. The free functions at the end turn a glide home
 * and a rig's clip into something a routine can wait for.
 */
#include "scenes/level/level_view.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "scenes/level/level_page.h"
#include "shell/audio/audio_manager.h"

namespace corallune {
namespace {

// Both the size that `Describe` demands of `tools` and the count at which `CloseStep` ends the
// level.
constexpr int STEP_COUNT = 5;

/// Whether a child can begin: the first tool, or each when they aren't taken in order. The others are unlocked as
/// steps are done.
bool ToolsCanBegin(const LevelView& view) {
    const auto touchable = [](const Ref<UIToolCompleteCheck>& tool) { return tool && tool->touchEnable; };
    const auto first = view.tools.begin();
    // The test for an empty list comes first, because `first + 1` is valid only when there is a
    // first tool.
    return first != view.tools.end() &&
           std::all_of(first, view.useToolInOrder ? first + 1 : view.tools.end(), touchable);
}

// The levels that keep their steps in `tools`.
bool NeedToolsToBegin(std::string_view level) {
    return Needs::Add("scene", level,
                      {Need::Saying<LevelView>("GameView", "whose first tool can be touched", ToolsCanBegin)});
}
// The registrations run as this constant is initialised, and each one must return true for the
// next to be made.
[[maybe_unused]] const bool NEEDED =
    NeedToolsToBegin("Level2") && NeedToolsToBegin("Level3") && NeedToolsToBegin("Level5");

}  // namespace

void LevelView::Describe(Type<LevelView>& type) {
    type.Extends<BaseView>();
    type.Field("startStory", &LevelView::startStory).Required();
    // Which levels play the closing story and keep their steps in `tools` is up to each level's own table.
    type.Field("finishStory", &LevelView::finishStory);
    type.Field("gaming", &LevelView::gaming).Required();
    type.Field("tools", &LevelView::tools).Items(STEP_COUNT, STEP_COUNT);
    type.Field("useToolInOrder", &LevelView::useToolInOrder);
}

LevelPage& LevelView::Page() {
    return *LevelPage::current;
}

LevelUI& LevelView::UI() {
    return Page().UI();
}

SceneObject& LevelView::SlotOf(int step) const {
    return tools.at(step)->Object();
}

void LevelView::ShowStory(Callback<> callBack) {
    PlaySound("UI/RopeSwing");
    startStory->StartStory();
    startStory->OnStoryEnd.Add(this, [this, callBack = std::move(callBack)] {
        // The caller's callback goes first, so the UI is already on its way when the playing scene
        // appears and `OnPlayBegun` runs.
        callBack();
        ShowMainArmature();
        OnPlayBegun();
    });
}

void LevelView::ShowMainArmature() {
    gaming->SetLocalScale(1);
    gaming->SetActive(true);
}

void LevelView::SetToolDone(int step) {
    SetToolDone(SlotOf(step));
}

void LevelView::SetToolDone(SceneObject& t) {
    Run(CloseStep(t));
}

// The slot can't be touched for 1.8 s, and then the step is counted. The star sets out on its own
// at 1.5 s, waits 0.5 s and flies 0.5 s, so it is still in the air when the next tool is unlocked.
Routine LevelView::CloseStep(Ref<SceneObject> slot) {
    PlaySound("UI/shiny");
    if (auto* tool = slot->Get<CollisionTriggerTool>()) tool->SetDragEnable(false);
    const Ref<Image> image = slot->Get<Image>();
    if (image) image->raycastTarget = false;
    Page().quanpingParticle->Play();
    After(1.5f, [slot] { FlyStarTo(*slot); });

    co_await Seconds(1.8f);
    // Sent before the count below, which asks each check whether it is complete.
    slot->Send("OnComplete");
    if (image) image->raycastTarget = true;
    const auto complete = [](const Ref<UIToolCompleteCheck>& check) { return check->Complete(); };
    const int count = static_cast<int>(std::count_if(tools.begin(), tools.end(), complete));
    OnToolCompleted(count);
    if (count == STEP_COUNT) {
        Run(StartFinishStory());
    } else if (useToolInOrder) {
        // With tools done in order, the count is also the index of the next one: after 2 steps,
        // `tools[2]`, the third, is unlocked. At 5 there is no next, hence the branch above.
        tools.at(count)->SetTouchEnable(true);
    }
}

void LevelView::FlyStarTo(const SceneObject& slot) {
    PlaySound("UI/tool_done");
    const Ref<SceneObject> star = Template::Create("StarAnimImage");
    Move(star, slot.Position() + Vec3(0.2f, 0, 0), 0.5f).Delay(0.5f).OnComplete(star, [star] { star->Destroy(); });
}

void LevelView::Offer(BaseTool& tool, SceneObject& target) {
    // The target is held by a `Ref` because this outlives the call: it runs once now and again
    // after each glide of the tool. `canDrag` keeps the hand away when the tool can't be picked
    // up.
    const auto hint = [target = Ref<SceneObject>(target)](UIDrag& drag) {
        if (drag.canDrag()) UI().ShowHandTip(drag.Object().Position(), target->Position(), 0.7f);
    };
    hint(*tool.drager());
    tool.drager()->OnTweenOverAction.Add(this, hint);
}

Routine LevelView::PutToolsAway(float before, float after) {
    co_await Seconds(before);
    // The bar needs 0.4 s to swing out and isn't waited for, so `after` has to cover that time
    // too.
    UI().HideFirstBar();
    co_await Seconds(after);
}

void LevelView::PlayFinishStory() {
    // The level must have a `finishStory`, which `Describe` leaves optional.
    finishStory->SetEnabled(true);
    finishStory->Object().SetLocalScale(1);
    finishStory->StartStory();
    finishStory->OnStoryEnd.Add(this, &LevelView::OnGameDone);
}

void LevelView::OnGameDone() {
    Page().SetLevelComplete();
}

Done SentHome(UIDrag& drag) {
    return Done([&drag](const Callback<>& done) {
        // Listening starts before the glide, so even one that ends at once is noticed. The
        // listener belongs to the owner of `done`, and the event's arguments are ignored.
        drag.OnTweenOverAction.Add(done.GetOwner(), [done](auto&&...) { done(); });
        drag.BackPosition();
    });
}

Done Played(Rig2D::Armature& armature, std::string clip) {
    // The clip's name is moved into the closure, so the caller's string needn't last, but the
    // armature is held by reference and must.
    return Done(
        [&armature, clip = std::move(clip)](Callback<> done) { armature.PlayAnimation(clip, std::move(done), 0); });
}

}  // namespace corallune
