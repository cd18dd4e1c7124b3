/*
 * Takes a level from the end of loading to the return to the map. `Wake` publishes the page as
 * `current` and finds the parts of the scene by name. `OnLoadingRemoved` works out the level's
 * number and calls `StartGame`, which preloads, tells the story and then brings in the UI.
 * `ShowLevelComplete` saves the progress and loads the map.
 */
#include "scenes/level/level_page.h"

#include "engine/render/particle_system.h"
#include "platform/module_manager.h"
#include "scenes/level/lock.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"

namespace corallune {

void LevelPage::Wake() {
    GamePageManager::Wake();
    current = this;
    levelfinishParticle = SceneObject::Named("Effects/leveldone").Need<ParticleSystem>();
    quanpingParticle = SceneObject::Named("Effects/tooldone_fullscreen").Need<ParticleSystem>();
    quanpingsmallParticle = SceneObject::Named("Effects/tool_small").Need<ParticleSystem>();
    m_ui = SceneObject::Named("/Canvas").Need<LevelUI>();
    m_view = SceneObject::Named("GameView").Need<LevelView>();
}

void LevelPage::OnLoadingRemoved() {
    ModuleManager::Instance().EnterModule("xxx", true);
    const std::string levelName = GetType().name.substr(0, GetType().name.find(':'));
    if (LogsItsName()) Log::Info("currentLevelName: {}", levelName);
    // A type named `Level3::LevelPageManager` gives "Level3" and so 3. Only the last character
    // counts, so it must be a digit.
    currentLevelIndex = levelName.back() - '0';
    StartGame();
}

void LevelPage::StartGame() {
    Lock();
    View().Object().SetActive(true);
    // The listener is added before `StartPreLoad`, so that a preload which ends at once is still
    // noticed.
    View().OnPreloaded.Add(this, [this] {
        Unlock();
        View().ShowStory({this, [this] { UI().Run(UI().ShowUI(0.7f)); }});
    });
    View().StartPreLoad();
}

Routine LevelPage::ShowLevelComplete() {
    UnlockManager& progress = UnlockManager::instance();
    const int nextStop = currentLevelIndex + 1;
    // Finishing level 3 opens stop 4. Replaying level 1 later gives 2, which is lower, so the
    // progress stays.
    if (progress.GetUnlockMapLevel() < nextStop) {
        (*sharedData)["UnlockedMap"] = nextStop;
        progress.SetMapLevel(nextStop);
    }
    progress.SaveLvCompleteCount();
    PlaySound("UI/all_done");
    levelfinishParticle->Play();
    Lock();
    co_await Seconds(2);
    Unlock();
    Loading::Create("MapPage", 0.5f);
}

void LevelPage::SparkleAt(Vec2 position) {
    quanpingsmallParticle->Object().SetPosition(position);
    quanpingsmallParticle->Play();
}

void LevelPage::ShineAt(Vec2 position) {
    SparkleAt(position);
    PlaySound("UI/Shiny");
}

}  // namespace corallune
