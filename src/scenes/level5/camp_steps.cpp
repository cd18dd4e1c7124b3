/*
 * Plays the camp's steps: fireflies into the jar, rubbish into the bin, weeds under the hoe, the
 * fire, and supper. A hover handler typically holds the input with Lock, waits for its tweens and
 * lets go with Unlock, so a new early return between the two would leave the level locked. Two
 * steps span a pair of handlers: OnTrashHover frees the litter that OnRubbishHover counts, and
 * OnFireWoodHover brings out the stone whose strokes OnFireStoneHover adds up. Supper runs from
 * OnBeefClick through the popup to OnBeefMakeDone and Cook. SetToolDone reports the end of a step
 * by its slot.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/time/tween_components.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/drag/sprite_drag.h"
#include "interaction/drag/sprite_drag_hover_listener.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "scenes/level/handling.h"
#include "scenes/level/lock.h"
#include "scenes/level5/level_page_manager.h"
#include "scenes/level5/make_beef_popup.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level5 {
namespace {

// Shared by the registration below and the calls that play the clips, so the two can't name
// different clips.
constexpr const char *OPENING = "open", *COOKING = "cook";

// The value is unused; the constant exists so that its initializer registers the clips.
[[maybe_unused]] const bool PLAYED =
    Rig2D::PlayedClips::Add("camp_bin", {OPENING}) && Rig2D::PlayedClips::Add("camp_clock", {COOKING});

// A piece of rubbish is dragged to the bin, and shows where it lies until it is found.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "camp/Rubbish", {Need::Holding<SpriteDrag>("/"), Need::Named("Marker")}) &&
    // The hoe finds the weeds by their colliders, and pulls them out with their tweens; the jar finds the fireflies by
    // their colliders.
    Needs::Add(
        "template", "camp/Weed",
        {Need::Holding<BoxCollider>("Target"), Need::Holding<PathTween>("/"), Need::Holding<PresetTween>("/")}) &&
    Needs::Add("template", "camp/Firefly", {Need::Holding<Collider>("Target")}) &&
    // The bin step ends when every piece of litter has been dropped into the bin and said so.
    Needs::Add("scene", "Level5",
               {Need::EachSaying<SpriteDragHoverListener>(
                   "Litter", "that names a target and calls OnRubbishHover when dropped in",
                   [](const SpriteDragHoverListener& listener) {
                       // Both halves matter: a piece that failed either would never raise
                       // rubbishCount, and the bin step would wait for it forever.
                       return !listener.specifiedTargets.empty() &&
                              listener.callBack.OnDropInEvent.Calls("OnRubbishHover");
                   })});

/// Brings the tool's trigger point to `point`.
Tween Reach(BaseTool& tool, const SceneObject& point, float seconds) {
    // Moves by the gap between the points, since the trigger point may lie away from the tool's
    // origin. With the trigger at (1, 2) and the point at (5, 3) the tool shifts by (4, 1). Vec2
    // leaves depth out of the shift.
    return Move(tool, Vec2(point.Position() - tool.TriggerPoint()), seconds).Relative();
}

// The marker is the first child by convention; a target without children is left as it is.
void HideMarker(const SceneObject& target) {
    if (target.ChildCount() > 0) target.Child(0).SetActive(false);
}

}  // namespace

Routine GameViewController::OnClapHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    const Ref<SceneObject> target = tool->currentCollider()->Object();
    const Ref<SceneObject> glowworm = target->Parent();
    // Otherwise the path would go on moving the firefly while the tool reaches for it and carries
    // it.
    glowworm->Need<PathTween>().Pause();
    TakeOver(*tool);
    HideMarker(*target);
    co_await Reach(*tool, *glowworm, 0.3f);
    // As a child of the tool it rides along to the jar without a tween of its own.
    glowworm->SetParent(&tool->Object());
    co_await Reach(*tool, *bottleBottom, 0.7f);

    // exchange hands back the old value, so the line is spoken for the first catch alone.
    if (!std::exchange(firstClap, true)) PlaySound("Vo/88");
    bottleLight->color.a += 0.2f;
    ShineOn(*bottleBottom);
    // Leaves the tool before GiveBack, so that it stays in the jar. Taking the sign of the scale
    // keeps a mirrored firefly mirrored: -0.4 becomes -1, not 1.
    glowworm->SetParent(bottleBottom);
    // Down to the jar's own scale, so that it fits inside.
    Scale(glowworm, glm::sign(glowworm->LocalScale()), 0.3f);
    // The end of the step is left to the callback; this handler doesn't report it for a single
    // catch.
    tool->RemoveCurrentCollider({this, [this] { SetToolDone(FIREFLIES); }}, true);
    GiveBack(*tool);
    Unlock();
}

// Swaps the dragged bin for its armature and frees the litter. The tool is not given back here: it
// stays shrunk until OnRubbishHover has counted the last piece and sends it home.
Routine GameViewController::OnTrashHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    TakeOver(*tool);
    co_await Move(tool, tool->currentCollider()->Object().Position(), 0.3f);
    tool->Object().SetLocalScale(0);
    trashArmature->Object().SetActive(true);
    // The empty callback is deliberate: placing the bin doesn't finish the step, the last piece of
    // rubbish does.
    tool->RemoveCurrentCollider({}, true);
    co_await Played(*trashArmature, OPENING);

    // The pieces become draggable after the lid has opened, and their markers show up with them.
    for (const SceneObject* piece : litter->Children()) {
        piece->Need<SpriteDrag>().SetEnabled(true);
        piece->Child(0).SetActive(true);
    }
    UI().ShowHandTip(rubbishTarget->Position(), trashEdge->Position(), 0.5f);
    Unlock();
}

Routine GameViewController::OnRubbishHover(Ref<SceneObject> rubbish) {
    if (rubbishCount == 0) UI().HideHandTip();
    // Settled before the first wait, and by equality, so that one drop alone can be the last. With
    // six needed, the sixth drop turns 5 into 6.
    const bool isLast = ++rubbishCount == needRubbishCount;
    Lock();
    // With collider and drag off, the piece can't be picked up again in mid-jump.
    rubbish->Need<BoxCollider>().SetEnabled(false);
    rubbish->Need<SpriteDrag>().SetEnabled(false);
    // The release has already started it on its way back to the grass.
    StopTweens(rubbish);
    HideMarker(*rubbish);
    rubbish->SetParent(trashEdge);
    rubbish->SetLocalPosition(Vec3(Vec2(rubbish->LocalPosition()), trashEdge->LocalPosition().z));
    // The jump and the shrinking both last 0.7 seconds, so waiting for the second covers both.
    JumpLocal(rubbish, Vec3(0), 1, 1, 0.7f);
    co_await Scale(rubbish, 0.3f, 0.7f);

    ShineOn(*trashEdge);
    rubbish->SetActive(false);
    Unlock();
    // Earlier pieces end here, with the input already free for the next drag.
    if (!isLast) co_return;
    SlotOf(BIN).SetLocalScale(1);
    trashArmature->Object().SetActive(false);
    co_await SentHome(tools.at(BIN)->Need<UIDrag>());
    SetToolDone(BIN);
}

Routine GameViewController::OnHoeHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    TakeOver(*tool);
    const Ref<SceneObject> target = tool->currentCollider()->Object();
    const Ref<SceneObject> grass = target->Parent();
    grass->Need<SpriteRenderer>().sortingLayer = "UI";
    grass->Need<SpriteRenderer>().sortingOrder = 1;
    co_await Reach(*tool, *target, 0.3f);

    HideMarker(*target);
    // Timed to the swing below: strokes of 0.2 seconds there and back reach 45 degrees at 0.2, 0.6
    // and 1 second.
    for (const float delay : {0.2f, 0.6f, 1.f}) PlaySound("Sounds/LV5/hoe", delay);
    // Six strokes of 0.2 seconds make 1.2, so the weed comes out as the swing ends. It is
    // scheduled before the wait so that it runs alongside.
    After(1.2f, [grass] {
        grass->Need<PathTween>().Play();
        grass->Need<PresetTween>().Play();
    });
    // An even number of yoyo loops brings the hoe back to the angle it started from.
    co_await Rotate(tool, 45.f, 0.2f).Loops(6, Loop::Yoyo);

    ShineOn(tool->Object());
    GiveBack(*tool);
    Unlock();
    tool->RemoveCurrentCollider({this, [this] { SetToolDone(HOE); }}, true);
}

// Lays the wood and brings out the fire stone. It doesn't call SetToolDone, because the step goes
// on until OnFireStoneHover has lit the fire.
Routine GameViewController::OnFireWoodHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    TakeOver(*tool);
    tool->Object().SetLocalScale(0);
    fireWood->SetActive(true);
    co_await Move(tool, tool->currentCollider()->Object().Position(), 0.3f);
    co_await SentHome(*tool->drager());

    // Starts from nothing, so that the stone grows in to 0.8 once it is active.
    fireStoneTool->Object().SetLocalScale(0);
    fireStoneTool->Object().SetActive(true);
    Scale(tool, 0.f, 0.5f);
    co_await Scale(fireStoneTool, 0.8f, 0.5f);
    UI().ShowHandTip(fireStoneTool->Object().Position(), fireWood->Position(), 0.5f);
    progress->Object().SetActive(true);
    Unlock();
}

Routine GameViewController::OnFireStoneHover(Ref<CollisionTriggerTool> tool) {
    // The fire is lit before the first wait below, so later calls stop here and can't finish the
    // step twice.
    if (fire->IsActiveSelf()) co_return;
    // A call adds a hundredth, so it takes about a hundred of them to light the fire. The progress
    // is kept when the rubbing pauses.
    fireProgress += 0.01f;
    progress->setProgress("FireStoneTool", fireProgress);
    if (fireProgress < 1) co_return;

    progress->hideProgress();
    progress->Object().SetActive(false);
    Lock();
    tool->SetDragEnable(false);
    fire->SetActive(true);
    co_await SentHome(*tool->drager());
    Scale(tool, 0.f, 0.5f).OnComplete(tool, [tool] { tool->Object().SetActive(false); });
    // Runs as long as the stone's shrinking, so both are over when the step is reported.
    co_await Scale(tools.at(FIRE), 1.f, 0.5f);
    SetToolDone(FIRE);
    Unlock();
}

void GameViewController::OnBeefClick(SceneObject& tool) {
    // A second tap while the popup is up must not open another.
    if (m_beefPopup) return;
    m_beefPopup = LevelPageManager::Instance->uiController->ShowMakeBeefPopup(tool);
    // A damaged popup has refused the level, which is on its way out.
    if (!m_beefPopup) return;
    // Switched off, the slot doesn't beckon from behind the popup.
    tools.at(SUPPER)->SetTouchEnable(false);
    m_beefPopup->onCloseEvent.Add(this, [this] { tools.at(SUPPER)->SetTouchEnable(true); });
}

void GameViewController::OnBeefMakeDone(MakeBeefPopup& controller) {
    controller.beefRect->Object().SetActive(false);
    controller.beef->SetActive(true);
    // Moved out of the popup before that goes away. Cook then runs on this controller, not on the
    // popup.
    controller.beef->SetParent(beefDone);
    Run(Cook(controller.beef));
}

// Expects the raw beef to be a child of beefDone already: the jump goes to that parent's origin,
// and hiding the parent later hides the beef.
Routine GameViewController::Cook(Ref<SceneObject> jumpBeef) {
    Lock();
    Scale(jumpBeef, 0.5f, 1);
    co_await JumpLocal(jumpBeef, Vec3(0), 2, 1, 1);
    for (SpriteRenderer* renderer : jumpBeef->GetAllBelow<SpriteRenderer>()) {
        renderer->sortingLayer = "Default";
        renderer->sortingOrder = 0;
    }
    ShineOn(*beefDone);

    co_await Seconds(0.5f);
    // Fades the cooked beef in over the raw one. The raw one vanishes with beefDone after the full
    // five seconds, so that there is no gap between them.
    const Callback<> brown(this, [this] {
        Fade(beef, 1, 5).Ease(Ease::Linear).OnComplete(beefDone, [this] { beefDone->SetLocalScale(0); });
    });
    co_await RunClock(clock, clockAudio, brown, COOKING);
    // Not waited for, so the step is reported while the clock is still leaving.
    Run(PutClockAway(clock));
    SetToolDone(SUPPER);
    Unlock();
}

}  // namespace corallune::Level5
