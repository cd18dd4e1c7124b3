/*
 * Runs a popup in which the player uses hammer, salt and pepper in turn. Each tool's collision
 * trigger calls a hover handler, which works on the target's image; when that is done,
 * `HideAndShow` slides the tool out and the next one in. Hammering advances a little with each
 * call, while salt and pepper each play one scripted shake in `Season`. `m_seasoning` and the
 * input lock span that shake, and `Close` does nothing until `EndSeasoning` has cleared the flag.
 * After the pepper the popup closes itself.
 */
#include "scenes/level5/make_beef_popup.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/scene/needs.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level/handling.h"
#include "scenes/level/lock.h"
#include "scenes/level5/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/event_names.h"
#include "shell/events/messenger.h"

namespace corallune::Level5 {
namespace {

constexpr const char* POWDER_SOUND = "Sounds/LV5/flavor_powder";

// Each tool is handed on to the next when it reaches the beef, which its trigger tool says by calling the popup.
[[maybe_unused]] const bool NEEDED = Needs::Add(
    "template", "MakeBeefPopup",
    {Need::Calling<CollisionTriggerTool>("BeefHammerTool", &CollisionTriggerTool::onHoverCollisionsEvt, "OnTool1Hover"),
     Need::Calling<CollisionTriggerTool>("SaltTool", &CollisionTriggerTool::onHoverCollisionsEvt, "OnTool2Hover"),
     Need::Calling<CollisionTriggerTool>("PepperTool", &CollisionTriggerTool::onHoverCollisionsEvt, "OnTool3Hover")});

}  // namespace

REGISTER_COMPONENT(MakeBeefPopup);

void MakeBeefPopup::Describe(Type<MakeBeefPopup>& type) {
    type.Extends<BasePopUp>();
    type.Field("toolHammer", &MakeBeefPopup::toolHammer).Required();
    type.Field("toolSalt", &MakeBeefPopup::toolSalt).Required();
    type.Field("toolPepper", &MakeBeefPopup::toolPepper).Required();
    type.Field("beef", &MakeBeefPopup::beef).Required();
    type.Field("beefRect", &MakeBeefPopup::beefRect).Required();
    // `NEEDED` above has the tools' triggers call these names, so a handler renamed here must be
    // renamed there too.
    type.Handler("OnTool1Hover", &MakeBeefPopup::OnTool1Hover);
    type.Handler("OnTool2Hover", &MakeBeefPopup::OnTool2Hover);
    type.Handler("OnTool3Hover", &MakeBeefPopup::OnTool3Hover);
}

void MakeBeefPopup::Start() {
    checkViewLoaded = LevelPageManager::Instance->gameViewController;
    BasePopUp::Start();
}

void MakeBeefPopup::OnShow() {
    BasePopUp::OnShow();
    PlaySound("Vo/92");
    HideAndShow(nullptr, toolHammer, {});
}

// The two slides run side by side, and the old tool is switched off only after its own. With no
// next tool the method returns early, and `callBack` is dropped without being called.
void MakeBeefPopup::HideAndShow(Ref<RectTransform> nowTool, Ref<RectTransform> nextTool, Callback<> callBack) {
    if (nowTool) {
        MoveAnchoredX(nowTool, 500, 0.7f).Relative().OnComplete(nowTool, [nowTool] {
            nowTool->Object().SetActive(false);
        });
    }
    if (!nextTool) return;
    nextTool->Object().SetLocalScale(1);
    nextTool->Object().SetActive(true);
    // Caught on its way in, it would take that spot for its home.
    nextTool->Need<BaseTool>().SetDragEnable(false);
    // From where it waits, it slides in to the middle of the board.
    MoveAnchoredX(nextTool, 0, 0.7f)
        .OnComplete(nextTool, [nextTool] { nextTool->Need<BaseTool>().SetDragEnable(true); })
        .OnComplete(std::move(callBack));
}

void MakeBeefPopup::OnTool1Hover(Ref<CollisionTriggerTool> tool) {
    SceneObject& target = tool->currentCollider()->Object();
    // The sines of a running count add up to a bounded swing: the scale stays between about 0.003
    // below and 0.04 above where it began, however long the beating lasts.
    const float wobble = 0.02f * std::sin(static_cast<float>(_hoverCount++));
    target.Parent()->SetLocalScale(target.Parent()->LocalScale() + Vec3(wobble, wobble, 0));

    // Progress is the image's own alpha, so no counter is kept for it. At 0.005 a call, a target
    // that starts out clear takes about 200 calls.
    Color& marks = target.Need<Image>().color;
    const float beaten = marks.a + 0.005f;
    Messenger::DispatchEvent(EVENT_SET_PROGRESS, std::string("BeefHammerTool"), beaten);
    marks.a = std::min(beaten, 1.f);
    if (beaten < 1) return;

    // The hammer stays in the hand until the last of its targets is beaten.
    tool->RemoveCurrentCollider({this, [this, tool] { Run(PutHammerAway(tool)); }}, false);
    ShineOn(target);
}

Routine MakeBeefPopup::PutHammerAway(Ref<CollisionTriggerTool> tool) {
    co_await Retired(*tool);
    tool->StopSounds();
    HideAndShow(toolHammer, toolSalt, {});
}

Routine MakeBeefPopup::OnTool2Hover(Ref<CollisionTriggerTool> tool) {
    if (IsClosing()) co_return;
    co_await Season(tool, Vec3(0, 1.5f, 0));
    // Input comes back before the salt has gone home, but the pepper waits for that trip to end.
    EndSeasoning();
    co_await SentHome(*tool->drager());
    HideAndShow(toolSalt, toolPepper, {});
}

Routine MakeBeefPopup::OnTool3Hover(Ref<CollisionTriggerTool> tool) {
    if (IsClosing()) co_return;
    co_await Season(tool, Vec3(0.5f, 1.5f, 0));
    // Takes the place of the salt's `EndSeasoning`: input stays locked and the popup can't be
    // closed for two more seconds.
    Run(OnFinished());
    co_await SentHome(*tool->drager());
    HideAndShow(toolPepper, nullptr, {});
}

Routine MakeBeefPopup::Season(Ref<CollisionTriggerTool> tool, Vec3 offset) {
    Lock();
    m_seasoning = true;
    const Ref<Image> grains = tool->currentCollider()->Need<Image>();
    const Ref<ParticleSystem> powder = tool->Object().GetBelow<ParticleSystem>();
    tool->SetDragEnable(false);
    Move(tool, grains->Object().Position() + offset, 0.7f).Relative();
    co_await Rotate(tool, 90.f, 0.7f).Delay(0.5f);

    powder->Play();
    AudioManager::Instance().PlayMusic(POWDER_SOUND);
    // The fade lasts 4 seconds, as long as the two sideways sweeps of 2 seconds each, so the
    // grains are opaque by the time the powder stops.
    Fade(grains, 1, 4);
    MoveY(tool, -0.2f, 0.5f).Relative().Loops(FOREVER, Loop::Yoyo).Ease(Ease::InOutSine);
    co_await MoveX(tool, 1.5f, 2).Relative();
    co_await MoveX(tool, -1.5f, 2).Relative();

    powder->Stop();
    AudioManager::Instance().StopMusicByPath(POWDER_SOUND);
    // The bobbing loops forever, so it has to be stopped here or it would go on during the trip
    // home.
    StopTweens(tool->Object());
    ShineOn(grains->Object());
}

void MakeBeefPopup::EndSeasoning() {
    m_seasoning = false;
    Unlock();
}

Routine MakeBeefPopup::OnFinished() {
    _isFinished = true;
    co_await Seconds(2);
    // `Close` returns early while `m_seasoning` is set, so this has to come first.
    EndSeasoning();
    Close();
}

void MakeBeefPopup::Close() {
    // A finger that was already on the close button gets past the blocker, which would then stay for good.
    if (m_seasoning || IsClosing()) return;
    BasePopUp::Close();
    // A popup closed before the pepper is done hands nothing over.
    if (_isFinished) LevelPageManager::Instance->gameViewController->OnBeefMakeDone(*this);
}

}  // namespace corallune::Level5
