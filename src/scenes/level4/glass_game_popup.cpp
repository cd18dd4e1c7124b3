/*
 * Runs the game of pouring three powders and stirring them. Each pour fills the next ruler and the
 * next slot of `powders`, the third brings out the stick, and stirring fades the powders, shows
 * the water and sends the glass away on the tray. `powderCount` links these stages, while
 * `m_pouring` goes together with the input lock. The level is told on closing, and only if
 * `isFinished` is set, so leaving early does not complete the step.
 */
#include "scenes/level4/glass_game_popup.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level/lock.h"
#include "scenes/level4/handling.h"
#include "scenes/level4/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level4 {
namespace {

constexpr const char* STIRRING = "stir";

// The variable exists for the call that initializes it, which registers the clip during static
// initialization.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("level4/stick", {STIRRING});

}  // namespace

REGISTER_COMPONENT(GlassGamePopup);

void GlassGamePopup::Describe(Type<GlassGamePopup>& type) {
    type.Extends<BasePopUp>();
    type.Field("boTool", &GlassGamePopup::boTool).Required();
    type.Field("water", &GlassGamePopup::water).Required();
    type.Field("toolParticle", &GlassGamePopup::toolParticle).Required();
    type.Field("glass", &GlassGamePopup::glass).Required();
    type.Field("plate", &GlassGamePopup::plate).Required();
    type.Field("rulers", &GlassGamePopup::rulers).Required();
    type.Handler("OnPowderHover", &GlassGamePopup::OnPowderHover);
    type.Handler("OnBoHover", &GlassGamePopup::OnBoHover);
}

void GlassGamePopup::OnShow() {
    BasePopUp::OnShow();
    PlaySound("Vo/54");
}

// `powderCount` goes from -1 to 2, so a value above 1 means that all three powders are in and a
// further one is ignored.
Routine GlassGamePopup::OnPowderHover(Ref<CollisionTriggerTool> tool) {
    // The blocker does not stop a second finger that is already dragging.
    if (powderCount > 1 || m_pouring || IsClosing()) co_return;
    // This is set before the first wait, so a second powder that arrives during the pour is turned
    // away.
    m_pouring = true;
    Lock();
    TakeOverWithoutTips(*tool);
    const Ref<Image> bowl = tool->Need<Image>();
    const Ref<SceneObject> mouth = tool->currentCollider()->Object(), heap = tool->Object().Child(0);
    // The count rises only after the pour: the first powder finds -1 and takes ruler 0, the third
    // finds 1 and takes ruler 2.
    rulers.at(powderCount + 1)->sprite = bowl->sprite;
    co_await Move(tool, mouth->Child(0).Position(), 0.5f);

    heap->SetActive(true);
    // The heap leaves the tool for the glass, so it survives when the faded bowl is destroyed.
    heap->SetParent(mouth);
    RotateLocal(tool, -20.f, 0.5f).Relative();
    co_await Move(heap, mouth->Position(), 0.5f);

    MoveLocalX(tool, -70, 0.7f).Relative();
    Fade(bowl, 0, 0.7f).OnComplete(tool, [tool] { tool->Object().Destroy(); });
    PlaySound("Sounds/LV4/pour_solid");
    co_await MoveLocalY(heap, -130, 0.7f);

    BurstAt(*heap);
    // OnBoHover later fades these out, and needs all three slots filled. The stick appears only
    // when the count reaches 2, which ensures that.
    powders.at(++powderCount) = heap->Need<ParticleSystem>();
    if (powderCount == 2) ShowBo();
    m_pouring = false;
    Unlock();
}

void GlassGamePopup::ShowBo() {
    boTool->Object().SetActive(true);
    // Picked up on its way, it would take that spot for its home.
    const Ref<Image> grip = boTool->Need<Image>();
    grip->raycastTarget = false;
    MoveAnchoredX(boTool, 210, 0.7f).OnComplete(grip, [grip] { grip->raycastTarget = true; });
}

Routine GlassGamePopup::OnBoHover(Ref<CollisionTriggerTool> tool) {
    TakeOverWithoutTips(*tool);
    const Ref<Rig2D::Armature> stick = boTool->Object().Child(0).Need<Rig2D::Armature>();
    const Ref<SceneObject> mouth = tool->currentCollider()->Object();
    stick->SetSortingOrder(2);
    // The offset is measured from the trigger point, not from the stick's own position, and ends
    // 0.15 left of the mouth. With the mouth at x = 2 and the trigger point at x = 1, the stick
    // moves by 0.85.
    const Vec3 way = mouth->Position() - tool->TriggerPoint() - Vec3(0.15f, 0, 0);
    co_await Move(boTool, way, 0.3f).Relative();
    boTool->Object().SetParent(mouth);
    co_await MoveLocalY(boTool, -25, 0.7f);

    for (const Ref<ParticleSystem>& powder : powders) {
        TweenField(powder, &ParticleSystem::startColor, Color::Clear(), 1.5f);
    }
    // Neither fade is awaited; both run while the stick stirs.
    Fade(water, 1, 2.5f);
    co_await Played(*stick, STIRRING);

    BurstAt(boTool->Object());
    co_await MoveAnchoredX(boTool, 630, 2);
    co_await SlidIn(*plate);
    // The glass joins the tray only once the tray is in, and so leaves with it in FinishAnimate.
    glass->SetParent(&plate->Object());
    co_await FinishAnimate();
}

Routine GlassGamePopup::FinishAnimate() {
    co_await Seconds(0.1f);
    co_await SlidOut(*plate);
    // OnClose reads this flag, so it must be set before closing.
    isFinished = true;
    Close();
}

void GlassGamePopup::BurstAt(const SceneObject& spot) {
    toolParticle->Object().SetPosition(spot.Position());
    toolParticle->Play();
    PlaySound("UI/Shiny");
}

// A pour that is stopped halfway never gets to its own Unlock, so its lock is given back here. The
// exchange clears the flag as it reads it, and a pour that has ended is not unlocked twice.
void GlassGamePopup::OnClose() {
    StopRoutines();
    if (std::exchange(m_pouring, false)) Unlock();
    BasePopUp::OnClose();
    if (isFinished) LevelPageManager::Instance->gameViewController->OnGlassGameDone();
}

}  // namespace corallune::Level4
