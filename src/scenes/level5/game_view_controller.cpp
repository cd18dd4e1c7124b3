/*
 * Declares the view's scene fields and the handlers that the scene calls by name, and frames the
 * camp's play. ShowMainArmature opens it, OnToolCompleted answers a finished step with the
 * onlooker and the pan, and StartFinishStory clears the stage and hands over to the finish story.
 * The zoom moves and scales the container, not a camera.
 */
#include "scenes/level5/game_view_controller.h"

#include "engine/render/sprite_renderer.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level5/level_page_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level5 {
namespace {

// The onlooker cheers each step.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("dovran", {"cheer", "wave"});

}  // namespace

REGISTER_COMPONENT(LevelPageManager);
REGISTER_COMPONENT(GameViewController);

void GameViewController::Describe(Type<GameViewController>& type) {
    type.Extends<LevelView>();
    // Inherited from the base view, and used here without null checks.
    type.Requires("finishStory");
    type.Requires("tools");
    type.Field("maskBanner", &GameViewController::maskBanner).Required();
    type.Field("onlooker", &GameViewController::onlooker).Required();
    type.Field("container", &GameViewController::container).Required();
    type.Field("bottleBottom", &GameViewController::bottleBottom).Required();
    type.Field("bottleLight", &GameViewController::bottleLight).Required();
    type.Field("trashArmature", &GameViewController::trashArmature).Required();
    type.Field("trashEdge", &GameViewController::trashEdge).Required();
    type.Field("rubbishTarget", &GameViewController::rubbishTarget).Required();
    type.Field("litter", &GameViewController::litter).Required();
    // The count is compared after it has been raised, so a need of 0 would never be met and the
    // bin step would never end.
    type.Field("needRubbishCount", &GameViewController::needRubbishCount).AtLeast(1);
    type.Field("fireWood", &GameViewController::fireWood).Required();
    type.Field("fire", &GameViewController::fire).Required();
    type.Field("fireStoneTool", &GameViewController::fireStoneTool).Required();
    type.Field("progress", &GameViewController::progress).Required();
    type.Field("pan", &GameViewController::pan).Required();
    type.Field("beefDone", &GameViewController::beefDone).Required();
    type.Field("beef", &GameViewController::beef).Required();
    type.Field("clock", &GameViewController::clock).Required();
    type.Field("clockAudio", &GameViewController::clockAudio).Required();
    // The scene refers to handlers by these strings, and the check of the litter looks for
    // OnRubbishHover, so a rename must reach those places too.
    type.Handler("OnClapHover", &GameViewController::OnClapHover);
    type.Handler("OnTrashHover", &GameViewController::OnTrashHover);
    type.Handler("OnRubbishHover", &GameViewController::OnRubbishHover);
    type.Handler("OnHoeHover", &GameViewController::OnHoeHover);
    type.Handler("OnFireWoodHover", &GameViewController::OnFireWoodHover);
    type.Handler("OnFireStoneHover", &GameViewController::OnFireStoneHover);
    type.Handler("OnBeefClick", &GameViewController::OnBeefClick);
}

void GameViewController::ShowMainArmature() {
    LevelView::ShowMainArmature();
    maskBanner->SetActive(false);
    onlooker->Object().SetActive(true);
}

void GameViewController::OnToolCompleted(int count) {
    // By turns, since an armature doesn't repeat the clip that it was last asked for.
    onlooker->PlayAnimation(count % 2 == 1 ? "cheer" : "wave", 0.1f);
    // Compares a count with a slot: SUPPER is 4, and four finished steps mean that the four slots
    // before it are done. This holds as long as the steps are played in the order of the enum.
    if (count == SUPPER) pan->SetActive(true);
}

Routine GameViewController::StartFinishStory() {
    co_await PutToolsAway(1, 1);
    finishStory->SetEnabled(true);
    // Added before the story starts, so that its end can't be missed.
    finishStory->OnStoryEnd.Add(this, &LevelView::OnGameDone);
    // Lifts the beef towards the front before it spins. The spin takes 0.5 seconds and the scaling
    // below 0.75, so the wait covers both.
    MoveLocalZ(beef, -2, 0.1f).Relative();
    Rotate(beef, 360.f, 0.5f).Relative();
    co_await Sequence(beef).Then(Scale(beef, 1.1f, 0.25f)).Then(Scale(beef, 1.f, 0.25f)).Then(Scale(beef, 0.f, 0.25f));
    onlooker->Object().SetActive(false);
    finishStory->StartStory();
}

Routine GameViewController::ZoomInCamera(float delay, Callback<> callBack) {
    co_await Seconds(delay);
    // At scale 1.8 this offset brings the container's point (0.87, 0.62) to its parent's origin,
    // since 1.8 × 0.87 is about 1.57. Change the scale and the offset has to change with it.
    Zoom(1.8f, {-1.57f, -1.12f, 0}, callBack);
}

void GameViewController::ZoomOut(Callback<> callBack) {
    // Assumes that the container rests at scale 1 on its parent's origin.
    Zoom(1, Vec3(0), std::move(callBack));
}

void GameViewController::Zoom(float scale, Vec3 position, Callback<> callBack) {
    Scale(container, scale, 0.4f).Ease(Ease::OutQuart);
    // Both tweens last 0.4 seconds, so the callback on this one marks the end of the whole zoom.
    MoveLocal(container, position, 0.4f).Ease(Ease::OutQuart).OnComplete(std::move(callBack));
}

}  // namespace corallune::Level5
