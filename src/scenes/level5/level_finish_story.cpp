/*
 * Plays the finish story in three rows: the meal, the herb search and the closing line. Row 0
 * swaps the camp for the glade, row 1 turns on the taps and waits for the search panel, and row 2
 * turns them off again. The panel's OnAllFinished leads to Skip, which in row 1 carries the
 * dialogue on.
 */
#include "scenes/level5/level_finish_story.h"

#include "engine/scene/needs.h"
#include "scenes/level5/hidden_select_ui.h"
#include "scenes/level5/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level5 {
namespace {

// Dovran eats in the finish story.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("camp_friends", {"eat"});
// The herb game hears its taps through the input manager of `herbGame`.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "level5/FinishStory", {Need::Holding<SpriteLayerInputManager>("HerbGame")});

}  // namespace

REGISTER_COMPONENT(LevelFinishStory);

void LevelFinishStory::Describe(Type<LevelFinishStory>& type) {
    type.Extends<LevelStoryBase>();
    type.Field("lv5_2", &LevelFinishStory::lv5_2).Required();
    type.Field("gaming", &LevelFinishStory::gaming).Required();
    type.Field("herbGame", &LevelFinishStory::herbGame).Required();
    type.Field("hiddenUI", &LevelFinishStory::hiddenUI).Required();
}

Routine LevelFinishStory::PlayRow(int row) {
    auto& dispatcher = herbGame->Need<SpriteLayerInputManager>();
    if (row == 0) {
        herbGame->SetActive(true);
        Show(*lv5_2);
        for (const float delay : {1.f, 3.f}) PlaySound("Sounds/LV5/eat", delay);
        co_await Played(*lv5_2, "eat");
        // Out of sight at once, before it is destroyed; the story's own object then takes the
        // stage.
        gaming->SetLocalScale(0);
        gaming->Destroy();
        Object().SetLocalScale(1);
        PlayStory(*lv5_2);
    } else if (row == 1) {
        dispatcher.SetEnabled(true);
        Hide(*lv5_2);
        // On the controller, since skipping the story would stop it with its blocker up.
        GameUIController& ui = *LevelPageManager::Instance->uiController;
        ui.Run(ui.ShowBottomUI(0));
        hiddenUI->OnAllFinished.Add(this, &LevelFinishStory::Skip);
    } else if (row == 2) {
        // Leaves the panel time to go: it waits 1 second and shrinks for 0.4.
        co_await Seconds(2);
        dispatcher.SetEnabled(false);
        Show(*lv5_2);
        PlayStory(*lv5_2);
    }
}

void LevelFinishStory::Skip() {
    // In the search a skip leads to the last line, not to the end of the story.
    index == 1 ? ContinueDialogue() : LevelStoryBase::Skip();
}

}  // namespace corallune::Level5
