/*
 * Plays the start story in three rows: a line on the bank, the river crossing, and a line at the
 * camp. PlayRow sets the stage for a row and starts its speech or the river game. Skip passes over
 * the crossing alone when that is running, and OnStoryFinish clears up whatever the story has left
 * going.
 */
#include "scenes/level5/level_start_story.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/touch/sprite_touch.h"
#include "scenes/level5/level_page_manager.h"
#include "shell/popups/dialog.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level5 {
namespace {

// A stone of the river is stepped on by a tap (`OnPlaceClick`).
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "level5/Stone", {Need::Holding<SpriteTouch>("/"), Need::Holding<SpriteRenderer>("/")});
// They walk to the river in the start story.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("river_bank", {"walk"});

}  // namespace

REGISTER_COMPONENT(LevelStartStory);

void LevelStartStory::Describe(Type<LevelStartStory>& type) {
    type.Extends<LevelStoryBase>();
    type.Field("lv5_1", &LevelStartStory::lv5_1).Required();
    type.Field("lv5_2", &LevelStartStory::lv5_2).Required();
    type.Field("gaming", &LevelStartStory::gaming).Required();
    type.Field("river", &LevelStartStory::river).Required();
    type.Field("player", &LevelStartStory::player).Required();
    type.Field("playerArmature", &LevelStartStory::playerArmature).Required();
    type.Field("places", &LevelStartStory::places).Required();
    type.Field("ecalp", &LevelStartStory::ecalp).Required();
    type.Field("water1", &LevelStartStory::water1).Required();
    type.Field("water4", &LevelStartStory::water4).Required();
    type.Field("handClickTip", &LevelStartStory::handClickTip).Required();
    type.Field("nextMark", &LevelStartStory::nextMark).Required();
    type.Field("placeBlock", &LevelStartStory::placeBlock).Required();
    type.Field("riverLife", &LevelStartStory::riverLife).Required();
    type.Field("lifeBar", &LevelStartStory::lifeBar).Required();
    type.Field("lifeText", &LevelStartStory::lifeText).Required();
    type.Field("lifeTime", &LevelStartStory::lifeTime).Range(1, 3600);
    type.Handler("OnPlaceClick", &LevelStartStory::OnPlaceClick);
    type.Handler("ClickRiver", &LevelStartStory::ClickRiver);
}

Routine LevelStartStory::PlayRow(int row) {
    if (row == 0) {
        // On the controller, so that the home button comes also when the story is skipped at once.
        GameUIController& ui = *LevelPageManager::Instance->uiController;
        ui.Run(ui.ShowTopUI());
        Show(*lv5_1);
        co_await MoveLocalX(lv5_1, -3.5f, 0.7f);
        PlayStory(*lv5_1);
    } else if (row == 1) {
        // Active first, since the bar slides in further down, after she has walked off.
        riverLife->Object().SetActive(true);
        lv5_1->PlayAnimation("walk", 0.1f);
        co_await MoveLocalX(lv5_1, 2, 0.7f);
        Hide(*lv5_1);
        MoveAnchoredX(riverLife, 70, 0.4f).Ease(Ease::OutBack);
        co_await StartRiverGame();
    } else if (row == 2) {
        // Hides the story's object without destroying it, as this routine and the last line still
        // run on it. The camp and the friends lie outside it and stay visible.
        Object().SetLocalScale(0);
        Show(*lv5_2);
        gaming->SetLocalScale(1);
        gaming->SetActive(true);
        PlayStory(*lv5_2, 2);
    }
}

void LevelStartStory::Skip() {
    // The crossing is row 1: skipping there goes on to the line at the camp, while in the other
    // rows the base class decides.
    index == 1 ? ContinueDialogue() : LevelStoryBase::Skip();
}

// May come in the middle of a try, when the story is skipped. The try and its dialog are therefore
// ended first, so that neither acts on a story that is being taken down.
void LevelStartStory::OnStoryFinish() {
    EndTry();
    if (m_dialog) m_dialog->Withdraw();
    riverLife->Object().SetActive(false);
    LevelStoryBase::OnStoryFinish();
    Object().Destroy();
    // Hidden separately, because it isn't part of the object destroyed above.
    Hide(*lv5_2);
}

}  // namespace corallune::Level5
