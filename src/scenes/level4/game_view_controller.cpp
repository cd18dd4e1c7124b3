/*
 * Binds the scene's objects and events to the controller and holds the movements that several
 * steps share. A step typically has a dropped tool placed on its target, does its own work, and
 * later has a used glass carried off on the tray. The lock taken while placing is not released
 * here, so the step that called must unlock.
 */
#include "scenes/level4/game_view_controller.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/tweezer_plate.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "scenes/level/hand_tip.h"
#include "scenes/level/level_page.h"
#include "scenes/level/lock.h"
#include "scenes/level4/handling.h"
#include "shell/audio/audio_manager.h"

// What the steps share. The steps themselves are in steps.cpp.
namespace corallune::Level4 {

using View = GameViewController;

REGISTER_COMPONENT(GameViewController);

void View::Describe(Type<View>& type) {
    type.Extends<LevelView>();
    type.Requires("finishStory");
    type.Requires("tools");
    type.Field("plate", &View::plate).Required();
    type.Field("progress", &View::progress).Required();
    type.Field("handClickTip", &View::handClickTip).Required();
    type.Field("handSpriteTip", &View::handSpriteTip).Required();
    type.Field("heater", &View::heater).Required();
    type.Field("glassSetPos", &View::glassSetPos).Required();
    type.Field("heaterButtonOn", &View::heaterButtonOn).Required();
    type.Field("heaterButtonOff", &View::heaterButtonOff).Required();
    type.Field("glassArmature", &View::glassArmature).Required();
    type.Field("glassSteam", &View::glassSteam).Required();
    type.Field("boxGroup", &View::boxGroup).Required();
    type.Field("boxAll", &View::boxAll).Required();
    type.Field("glassRedToolAnchor", &View::glassRedToolAnchor).Required();
    type.Field("glassRedToolArmature", &View::glassRedToolArmature).Required();
    type.Field("water1", &View::water1).Required();
    type.Field("water2", &View::water2).Required();
    type.Field("clock", &View::clock).Required();
    type.Field("boxBefore", &View::boxBefore).Required();
    type.Field("fragments", &View::fragments).Required();
    type.Field("heaterAudio", &View::heaterAudio).Required();
    type.Field("liquidAudio", &View::liquidAudio).Required();
    type.Field("clockAudio", &View::clockAudio).Required();
    type.Field("musicBox", &View::musicBox).Required();
    type.Field("musicBoxStand", &View::musicBoxStand).Required();
    // The first argument is the name a handler goes by outside C++, so a renamed method should
    // keep its string. OnGlassGameDone is not in the list because the powder popup calls it
    // directly.
    type.Handler("StartGame", &View::StartGame);
    type.Handler("OnGlassClick", &View::OnGlassClick);
    type.Handler("OnHeaterHover", &View::OnHeaterHover);
    type.Handler("OnGlassHover", &View::OnGlassHover);
    type.Handler("OnHeaterButtonClick", &View::OnHeaterButtonClick);
    type.Handler("OnBoxHover", &View::OnBoxHover);
    type.Handler("OnGlassRedHover", &View::OnGlassRedHover);
    type.Handler("OnHammerHover", &View::OnHammerHover);
    type.Handler("OnHammerHoverOut", &View::OnHammerHoverOut);
    type.Handler("OnDecorateToolClick", &View::OnDecorateToolClick);
    type.Handler("HideHandSpriteTip", &View::HideHandSpriteTip);
}

// The box moves under its stand before `gaming` is switched off, so that from then on the stand
// decides whether it shows.
Routine View::StartFinishStory() {
    co_await PutToolsAway(1, 1);
    musicBox->SetParent(musicBoxStand, Keep::Local);
    gaming->SetActive(false);
    PlayFinishStory();
    ShowAds();
}

// The old loop is stopped first, or two loops would pull the same hand in different directions.
void View::ShowHandSpriteTip(Vec3 startPos, Vec3 endPos, float during) {
    m_HandTipQue.Stop();
    m_HandTipQue = LoopHandTip<SpriteRenderer>(*handSpriteTip, startPos, endPos, during);
}

void View::HideHandSpriteTip() {
    m_HandTipQue.Stop();
    handSpriteTip->SetActive(false);
}

// The lock outlives the returned tween: OnHeaterHover, OnGlassHover and OnBoxHover each await it
// and unlock later. Only the target's x and y are passed on.
Tween View::Place(CollisionTriggerTool& tool, const SceneObject& target) {
    Lock();
    TakeOverWithoutTips(tool);
    return Move(tool, Vec2(target.Position()), 0.3f);
}

// The glass has to reach the tray's origin before the tray leaves, and being its child it then
// travels along. It is destroyed at the end, so a caller must not use the armature it passed in
// after awaiting this.
Routine View::CarryOff(Ref<Rig2D::Armature> glass) {
    glass->SetSortingLayerName("UI");
    glass->SetSortingOrder(2);
    glass->Object().SetParent(&plate->Object());
    co_await MoveLocal(glass, Vec3(0), 0.3f);
    co_await SlidOut(*plate);
    glass->Object().Destroy();
}

}  // namespace corallune::Level4
