/*
 * Carries the level from the powders through warming, pouring, hammering and decorating. Drops and
 * taps start the handlers, which animate the scene, bring in what the next action needs and mark a
 * step with SetToolDone when its work is over. Routines that must not be disturbed hold the input
 * lock and pair each Lock or Place with one Unlock. Warming and hammering keep their progress in
 * the controller, so hammering can be broken off and resumed.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/drag/sprite_drag.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/paint/render_texture_painter.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "interaction/touch/sprite_touch.h"
#include "scenes/level/lock.h"
#include "scenes/level4/box_decorate_popup.h"
#include "scenes/level4/handling.h"
#include "scenes/level4/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level4 {
namespace {

constexpr const char *WARMING = "warm", *EMPTYING = "pour", *HAMMER_STILL = "still", *HAMMER_KNOCKING = "knock";
constexpr const char* TICKING = "tick";

[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("level4/glass", {WARMING, EMPTYING}) &&
                                     Rig2D::PlayedClips::Add("level4/hammer", {HAMMER_STILL, HAMMER_KNOCKING}) &&
                                     Rig2D::PlayedClips::Add("level4/clock", {TICKING});
// Measured in units of `hammerProgress`, which gains 0.02 per physics step: 4 / 0.02 is about 200
// steps of hovering.
constexpr float HAMMER_WORK = 4;
/// Of the hammer's slot: the child that makes the noise.
constexpr int KNOCKS = 3;
// The heater is switched on by a tap on its switch, which waits turned off until the glass is in place.
[[maybe_unused]] const bool NEEDED =
    Needs::Add(Scenes::ASSET_KIND, "Level4", {Need::Holding<SpriteTouch>("SwitchOff")});

}  // namespace

using View = GameViewController;

// Opening the popup does not complete the step; the popup reports back through OnGlassGameDone.
void View::OnGlassClick() {
    LevelPageManager::Instance->uiController->ShowGlassGamePopup(SlotOf(GLASS));
}

Routine View::OnHeaterHover(Ref<CollisionTriggerTool> tool) {
    co_await Place(*tool, *heater);
    // The tool is shrunk, not destroyed, because StartHeater scales the slot back to 1 and sends
    // it home.
    tool->Object().SetLocalScale(0);
    heater->SetActive(true);
    ShineOn(*heater);
    co_await SlidIn(*plate);
    UI().ShowHandTip(plate->Object().Position(), heater->Position(), 0.5f);
    Unlock();
}

Routine View::OnGlassHover(Ref<CollisionTriggerTool> tool) {
    co_await Place(*tool, *glassSetPos);
    ShineOn(*glassSetPos);
    glassArmature->Object().SetActive(true);
    // `glassArmature` now stands in for the dragged glass, so the tool is no longer needed.
    tool->Object().Destroy();
    Unlock();
    co_await SlidOut(*plate);
    handClickTip->SetPosition(Vec2(heaterButtonOff->Position()));
    handClickTip->SetActive(true);
    // Input is already free while the tray leaves, but the switch reacts only from here on, when
    // the hint points at it.
    heaterButtonOff->Need<SpriteTouch>().SetEnabled(true);
}

void View::OnHeaterButtonClick() {
    PlaySound("Sounds/LV4/button");
    handClickTip->SetActive(false);
    // The tapped switch disappears along with its SpriteTouch, so it cannot start the warming a
    // second time.
    heaterButtonOff->SetActive(false);
    heaterButtonOn->SetActive(true);
    glassSteam->Play();
    progress->showProgress("HeaterTool");
    Run(StartHeater());
}

Routine View::StartHeater() {
    Lock();
    heaterAudio->SetActive(true);
    glassRedToolArmature->PlayAnimation(WARMING);
    glassArmature->PlayAnimation(WARMING);
    // The progress counts seconds, and a quarter of it fills the bar: 2 seconds give 0.5. The last
    // frame can overshoot, as from 3.99 to 4.01, which passes 1.0025 to the bar.
    while (heaterProgress < 4) {
        heaterProgress += Time::Delta();
        progress->setProgress("HeaterTool", heaterProgress * 0.25f);
        co_await Seconds(Time::Delta());
    }
    glassSteam->Pause();
    heaterAudio->SetActive(false);
    co_await SlidIn(*plate);
    co_await CarryOff(glassArmature);

    // The slot regains its size just as the heater in the room is hidden, so the one seems to turn
    // into the other before it goes home.
    SlotOf(HEATER).SetLocalScale(1);
    heater->SetActive(false);
    co_await SentHome(SlotOf(HEATER).Need<UIDrag>());
    SetToolDone(HEATER);
    Unlock();
}

Routine View::OnBoxHover(Ref<CollisionTriggerTool> tool) {
    co_await Place(*tool, *boxAll);
    tool->Object().SetLocalScale(0);
    boxGroup->SetActive(true);
    ShineOn(*boxAll);
    plate->Object().SetActive(true);
    // The red glass is put at the tray's origin before the tray slides in, so the two arrive
    // together.
    glassRedToolAnchor->SetParent(&plate->Object());
    glassRedToolAnchor->SetLocalPosition(Vec3(0));
    glassRedToolAnchor->SetLocalScale(1);
    co_await SlidIn(*plate);
    ShowHandSpriteTip(plate->Object().Position(), boxAll->Position(), 0.5f);
    Unlock();
}

Routine View::OnGlassRedHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    TakeOverWithoutTips(*tool);
    // Both references are taken before the tool is destroyed. The glass then moves out from under
    // the tool, or it would be destroyed too.
    const Ref<SceneObject> glass = tool->Object().Child(0), target = tool->currentCollider()->Object();
    glass->SetParent(target->Parent());
    // Without its glass it would lie unseen over the box, and keep its target switched on.
    tool->Object().Destroy();
    glassRedToolArmature->SetSortingLayerName("Default");
    glassRedToolArmature->SetSortingOrder(0);
    co_await Move(glass, target->Child(0).Position(), 0.3f);
    co_await RotateLocal(glass, 93.f, 0.3f);
    // This lock ends here because WaterAnimate takes and releases its own.
    Unlock();
    co_await WaterAnimate();
}

Routine View::WaterAnimate() {
    Lock();
    progress->showProgress("GlassRedTool");
    liquidAudio->SetActive(true);
    glassRedToolArmature->PlayAnimation(EMPTYING);
    water1->Play();
    co_await Seconds(1);
    water2->Play();
    co_await Seconds(0.7f);
    // After a lead of 1.7 seconds this loop counts 2 more, with the bar at half of `poured`. The
    // first stream starts at 0 and stops at about 2.7 seconds; the second starts at 1 and stops at
    // about 3.4.
    for (float poured = 0; poured < 2;) {
        if (poured > 1) water1->Stop();
        if (poured > 1.7f) water2->Stop();
        poured += Time::Delta();
        progress->setProgress("GlassRedTool", poured * 0.5f);
        co_await Seconds(Time::Delta());
    }
    liquidAudio->SetActive(false);
    ShineOn(glassRedToolArmature->Object());
    progress->hideProgress();
    co_await RotateLocal(glassRedToolArmature, 0.f, 0.3f);
    co_await CarryOff(glassRedToolArmature);

    // The box stays on the table, so only a twinkle flies back to the bar.
    const Ref<SceneObject> slot = SlotOf(BOX);
    slot->SetLocalScale(1);
    slot->Child(0).SetActive(false);
    slot->Child(1).SetActive(true);
    co_await SentHome(slot->Need<UIDrag>());
    // Input is free again while the clock runs, but the step counts as done only after the clock
    // has been put away.
    Unlock();
    slot->Child(1).SetActive(false);
    PlaySound("UI/RopeSwing");
    // The fade is handed to RunClock as a callback and not started here. It takes the old look off
    // the box evenly over 5 seconds.
    const Callback<> set(this, [this] { Fade(boxBefore, 0, 5).Ease(Ease::Linear); });
    co_await RunClock(clock, clockAudio, set, TICKING);
    co_await PutClockAway(clock);
    SetToolDone(BOX);
}

void View::OnHammerHover(CollisionTriggerTool& tool) {
    // Ignores a hover that is already being served, one after the work is complete, and one whose
    // tool is finished.
    if (hammering || hammerProgress >= HAMMER_WORK || tool.Need<UIToolCompleteCheck>().Complete()) return;
    hammering = true;
    // After a hover-out the last routine lives on until the next physics step, and then simply carries on.
    if (!m_hammerWork) m_hammerWork = Run(HammerAnimate());
}

Routine View::HammerAnimate() {
    SwingHammer(true);
    while (hammering) {
        co_await NextPhysicsStep();
        hammerProgress += 0.02f;
        progress->setProgress("HammerTool", hammerProgress * 0.25f);
        // The crust changes when progress passes 1, 2 and 3, showing children 1, 2 and 3 in turn.
        // The first change releases fragments 0 and 1 together, the next two release 2 and 3, and
        // the finish releases 4, so `fragments` needs at least five entries.
        if (lastBoxIndex < 3 && hammerProgress > static_cast<float>(lastBoxIndex + 1)) {
            ShowNextBox();
            if (lastBoxIndex == 1) fragments.at(0)->SetActive(true);
            fragments.at(lastBoxIndex)->SetActive(true);
        } else if (hammerProgress >= HAMMER_WORK) {
            co_await FinishHammering();
            co_return;
        }
    }
    // Reached only when the hover ends early. `hammerProgress` and `lastBoxIndex` stay as they
    // are, and the next hover goes on from there.
    SwingHammer(false);
}

Routine View::FinishHammering() {
    fragments.at(4)->SetActive(true);
    Lock();
    ShineOn(*boxAll);
    // By now `lastBoxIndex` is 3, so this removes the last piece of crust and leaves the box bare.
    boxGroup->Child(lastBoxIndex).SetActive(false);
    // This must come before the next line, since SwingHammer still uses the child that is
    // destroyed there.
    SwingHammer(false);
    SlotOf(HAMMER).Child(KNOCKS).Destroy();
    SlotOf(HAMMER).Need<CollisionTriggerTool>().SetEnabled(false);
    co_await SentHome(SlotOf(HAMMER).Need<UIDrag>());
    SetToolDone(HAMMER);
    Unlock();
}

// The caller makes sure that the index is below 3, since the step up happens before the next child
// is looked up.
void View::ShowNextBox() {
    boxGroup->Child(lastBoxIndex).SetActive(false);
    boxGroup->Child(++lastBoxIndex).SetActive(true);
}

void View::SwingHammer(bool swinging) {
    SlotOf(HAMMER).Child(0).Need<Rig2D::Armature>().PlayAnimation(swinging ? HAMMER_KNOCKING : HAMMER_STILL);
    SlotOf(HAMMER).Child(KNOCKS).SetActive(swinging);
}

void View::OnDecorateToolClick() {
    GameUIController& ui = *LevelPageManager::Instance->uiController;
    // ShowPopup would refuse a second popup anyway, but the voice line would already have played.
    if (ui.HasPopup()) return;
    PlaySound("Vo/57");
    ui.ShowBoxDecoratePopup(SlotOf(DECORATE));
}

void View::OnBoxDecorateDone(BoxDecoratePopup& boxDecorate) {
    // The level works on a copy, so the changes below leave the popup's own box as it is.
    SceneObject& box = boxDecorate.mainBody->Copy(musicBox);
    box.SetLocalScale(1);
    box.SetLocalPosition(Vec3(0));
    auto& painter = box.Child("PaintCanvas").Need<RenderTexturePainter>();
    painter.SetEnabled(true);
    // The stickers keep the places the child gave them and can no longer be dragged.
    for (SpriteDrag* drag : box.Child("StickersContainer").GetAllBelow<SpriteDrag>(true)) drag->SetEnabled(false);
    // It stands in the room now, beneath the closing popup and the caption bar.
    painter.SetSortingLayerName("Default");
    for (Renderer* renderer : box.GetAllBelow<Renderer>(true)) renderer->sortingLayer = "Default";
    ShineOn(box);
    SetToolDone(DECORATE);
}

}  // namespace corallune::Level4
