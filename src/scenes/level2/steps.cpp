/*
 * Runs the treatment tool by tool, from the rinse through the eye drops and the retina to the
 * comb. The rubbing handlers take a little alpha off their target at each hover report and go on
 * only when none is left, while the longer scenes run between Lock and Unlock so that nothing else
 * can start. Where a step needs a second tool, the first tool's handler swaps it in and the second
 * tool's handler reports the step done. The counts for the two eyes live in the controller and
 * carry over from one call to the next.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/foam_clean_tool.h"
#include "interaction/touch/sprite_touch.h"
#include "scenes/level/handling.h"
#include "scenes/level/level_page.h"
#include "scenes/level/lock.h"
#include "scenes/level2/game_view_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"
#include "shell/rig/slot.h"

namespace corallune::Level2 {
namespace {

constexpr float MOVE_SECONDS = 0.3f;
constexpr int EYES = 2;
constexpr const char *POURING = "pour", *SQUEEZING = "squeeze", *LETTING_GO = "let-go";

// The rinse's "soaked" wets the paint (the scene's onEvent), which the next tool works on.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::AddEvents("level2/rinse", POURING, {"soaked"}) &&
                                     Rig2D::PlayedClips::Add("level2/dropper", {SQUEEZING, LETTING_GO});

/// Done when the one that grows is at its full size.
Tween SwapTools(SceneObject& from, SceneObject& to) {
    // This tween is not waited for, so both tools change size together. The new one is set to
    // nothing before it is switched on, or it would show at its old size first.
    Scale(from, 0.f, MOVE_SECONDS);
    to.SetLocalScale(0);
    to.SetActive(true);
    return Scale(to, 1.f, MOVE_SECONDS);
}

/// Rubs a little off the tool's target, and returns the share that is left.
float FadeHit(const CollisionTriggerTool& tool, float amount) {
    // The target hangs below the slot that holds the paint. The subtraction yields the new alpha,
    // which can end slightly below 0, so callers test for "not above 0" and not for equality.
    return tool.currentCollider()->Object().Parent()->Need<Rig2D::Slot>().color.a -= amount;
}

}  // namespace

// The shine comes first, because it needs the current collider that the next call removes.
void GameViewController::FinishTarget(CollisionTriggerTool& tool) {
    ShineOn(tool.currentCollider()->Object());
    tool.RemoveCurrentCollider({}, true);
}

// Ends a step whose last tool stands in for the step's own one: the tool goes home, then the
// slot's own tool grows back in its place. The step is reported done only after both moves and
// after the lock is released.
Routine GameViewController::HandBack(Ref<BaseTool> tool, Step step) {
    Lock();
    progress->hideProgress();
    tool->SetDragEnable(false);
    React("delight");
    co_await SentHome(*tool->drager());
    co_await SwapTools(tool->Object(), SlotOf(step));
    Unlock();
    SetToolDone(step);
}

Routine GameViewController::OnWaterHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    TakeOver(*tool);
    co_await Move(tool, Vec2(tool->currentCollider()->Object().Position()), MOVE_SECONDS);

    // Hidden by its scale and not switched off, so the tool stays active through the pouring and
    // only needs its scale back afterwards.
    tool->Object().SetLocalScale(0);
    makeUp->SetActive(false);
    makeUpAnime->Object().SetActive(true);
    PlaySound("Sounds/LV2/drop", 0.5f);
    PlaySound("Sounds/LV2/drop", 1);
    React("soaked");
    co_await Played(*makeUpAnime, POURING);

    makeUpAnime->Object().SetActive(false);
    // The wipeable paint takes the place of the plain picture while nothing is shown there, and is
    // switched on only once it is in position.
    cosmeticTool->Object().SetPosition(Vec2(makeUp->Position()));
    cosmeticTool->Object().SetActive(true);
    tool->Object().SetLocalScale(1);
    FinishTarget(*tool);
    co_await SentHome(*tool->drager());

    // Touch is allowed only now, when the rinse is back home, so the wiping can't begin during the
    // pouring.
    cosmeticTool->SetTouchEnable(true);
    Offer(*cosmeticTool, *cosmeticTipTarget);
    Say("Vo/wash_wipe");
    Unlock();
}

// Runs for each report while the child wipes. A paint at alpha 0.4 drops to 0.39 and the bar shows
// 0.61; from full alpha it takes about 100 reports.
Routine GameViewController::OnCosmeticHover(Ref<CollisionTriggerTool> tool) {
    const float left = FadeHit(*tool, 0.01f);
    progress->setProgress("CosmeticTool", 1 - left);
    if (left > 0) co_return;

    Lock();
    progress->hideProgress();
    FinishTarget(*tool);
    React("delight");
    tool->SetDragEnable(false);
    tool->drager()->BackPosition();
    // The wiping tool has no slot to return to, so it slides out sideways for a second and is then
    // destroyed.
    co_await MoveAnchoredX(tool->Need<RectTransform>(), 600, 1);
    tool->Object().Destroy();
    // OnWaterHover leaves the step open, because the rinse and the wiping together make up this
    // one step.
    SetToolDone(WATER);
    Unlock();
}

// The foam is only half of the soap step: the shower grows in the foam's place, and
// OnSprinkComplete reports the step through HandBack.
Routine GameViewController::OnSoapComplete(Ref<FoamTool> tool) {
    Lock();
    progress->hideProgress();
    ShineOn(*cosmeticTipTarget);
    co_await Retired(*tool);
    co_await SwapTools(tool->Object(), sprinkTool->Object());
    Unlock();
    React("idle");
    Offer(*sprinkTool, *cosmeticTipTarget);
    Say("Vo/wash_shower");
}

Routine GameViewController::OnSprinkComplete(Ref<FoamCleanTool> tool) {
    ShineOn(*cosmeticTipTarget);
    co_await HandBack(tool, SOAP);
}

// Treats one eye for each call. The children of the eye are used by position: 0 is where the
// dropper goes, 1 is the tear and 2 the soreness. They are looked up before FinishTarget takes
// away the collider that leads to them.
Routine GameViewController::OnEyeDropHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    TakeOver(*tool);
    const Ref<Rig2D::Armature> dropper = tool->Object().Child(0).Need<Rig2D::Armature>();
    const SceneObject& eye = *tool->currentCollider()->Object().Parent();
    const Ref<SceneObject> tear = eye.Child(1), soreness = eye.Child(2);
    co_await Move(tool, Vec2(eye.Child(0).Position()), MOVE_SECONDS);

    PlaySound("Sounds/LV2/drop");
    co_await Played(*dropper, SQUEEZING);
    // The soreness goes between the squeeze and the release, and the tear comes only when the
    // dropper has let go.
    soreness->SetActive(false);
    React("still");
    co_await Played(*dropper, LETTING_GO);
    FinishTarget(*tool);
    tear->SetActive(true);
    React("idle");

    // The first eye brings the count to 1, so the dropper is given back for the other one. The
    // second brings it to 2, and the paper takes the dropper's place within the same step.
    if (++eyeDropCount < EYES) {
        GiveBack(*tool);
        Unlock();
        co_return;
    }
    co_await SentHome(*tool->drager());
    co_await SwapTools(tool->Object(), paperTool->Object());
    Unlock();
    Offer(*paperTool, *cosmeticTipTarget);
    Say("Vo/wash_tissue");
}

Routine GameViewController::OnPaperHover(Ref<CollisionTriggerTool> tool) {
    tearProgress += 0.005f;
    const float left = FadeHit(*tool, 0.01f);
    progress->setProgress("PaperTool", tearProgress);
    if (left > 0) co_return;

    FinishTarget(*tool);
    // After the first eye the tool stays in the child's hand, with no lock, so that the rubbing
    // can go straight on to the other.
    if (++tearCount < EYES) co_return;
    Hush();
    Page().PlayRandomSoundImmediately();
    co_await HandBack(tool, DROPS);
}

Routine GameViewController::OnRetinaHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    // The target goes before the first wait, so that the tool can't report it again on its way.
    // The position to move to comes from the retina's renderer, which does not depend on that
    // target.
    tool->RemoveCurrentCollider({}, true);
    TakeOver(*tool);
    co_await Move(tool, Vec2(retinaSpriteRenderer->Object().Position()), MOVE_SECONDS);

    // The tool vanishes and the renderer shows its used picture in the same place, so it seems to
    // have been laid down. The step stays open until a choice is made and the rod has done its
    // work.
    tool->Object().SetLocalScale(0);
    retinaSpriteRenderer->sprite = tool->tool_used_sprite;
    retinaSpriteRenderer->Object().SetActive(true);
    UI().ShowSecondBar(0);
    Say("Vo/wash_choose");
    Unlock();
}

// Shows the chosen item's picture at once, as a preview that can change until the choice is
// confirmed. The picture is taken from the image on the item's second child.
void GameViewController::OnRetinaSelect(SceneObject& selectRetina) {
    // An item also reports being switched off, when another is chosen.
    if (!selectRetina.Need<Toggle>().IsOn()) return;
    retinaSpriteRenderer->sprite = selectRetina.Child(1).Need<Image>().sprite;
}

// The lock taken here is released at the end of RetinaAnimate, so the two must stay paired.
void GameViewController::OnRetinaConfirm() {
    Lock();
    Run(RetinaAnimate());
}

Routine GameViewController::RetinaAnimate() {
    mix->SetActive(true);
    React("still");
    co_await Seconds(2);
    mix->SetActive(false);
    React("idle");
    // The retina can be pressed only from here on, after the two seconds of mixing, and the
    // tapping hand is put on it to show that.
    retinaSpriteRenderer->Need<SpriteTouch>().SetEnabled(true);
    handClickTip->SetPosition(Vec2(retinaSpriteRenderer->Object().Position()));
    handClickTip->SetActive(true);
    Say("Vo/wash_press");
    Unlock();
}

Routine GameViewController::OnRetinaClick() {
    Lock();
    Say("Vo/101");
    React("say");
    const Ref<SceneObject> stencil = retinaSpriteRenderer->Object(), slot = SlotOf(STYLE);
    ShineOn(*stencil);
    handClickTip->SetActive(false);
    stencil->SetActive(false);
    // The chosen picture is copied to what she wears, since the stencil that showed it has just
    // been switched off.
    wornStyle->sprite = retinaSpriteRenderer->sprite;

    // Given its full size again so that it can be seen going home; SwapTools then shrinks it to
    // make room for the rod.
    slot->SetLocalScale(1);
    co_await SentHome(slot->Need<UIDrag>());
    co_await SwapTools(*slot, rodTool->Object());
    Offer(*rodTool, *stencil);
    Unlock();
}

// As with the paper, the bar grows by half of what the target loses, here 0.01 against 0.02: about
// 50 reports clear one eye and 100 fill the bar.
Routine GameViewController::OnRodHover(Ref<CollisionTriggerTool> tool) {
    rodProgress += 0.01f;
    const float left = FadeHit(*tool, 0.02f);
    progress->setProgress("RodTool", rodProgress);
    if (left > 0) co_return;

    FinishTarget(*tool);
    if (++rodCount < EYES) co_return;
    Hush();
    Page().PlayRandomSoundImmediately();
    // HandBack brings the step's own tool back into the slot in place of the rod, which is
    // switched off only after that swap.
    co_await HandBack(tool, STYLE);
    tool->Object().SetActive(false);
}

// Fades the slowest of the rubbing steps, about 200 reports from full alpha. No other tool was
// swapped in for this step, so the comb is retired directly and not through HandBack.
Routine GameViewController::OnCombHover(Ref<CollisionTriggerTool> tool) {
    const float left = FadeHit(*tool, 0.005f);
    progress->setProgress("CombTool", 1 - left);
    if (left > 0) co_return;

    Lock();
    progress->hideProgress();
    FinishTarget(*tool);
    Say("Vo/32");
    React("say");
    co_await Retired(*tool);
    SetToolDone(COMB);
    Unlock();
}

}  // namespace corallune::Level2
