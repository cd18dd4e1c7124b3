/*
 * Runs the ending page from the moment the loading cover is gone. The page locks itself, preloads
 * its view and plays the closing story; the story's end brings in the top buttons and also
 * completes the level, which saves the count and loads the map.
 */
#include "scenes/ending/finish_page_manager.h"

#include "engine/scene/template.h"
#include "platform/module_manager.h"
#include "scenes/level/lock.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"

namespace corallune {

REGISTER_COMPONENT(FinishUIController);
REGISTER_COMPONENT(FinishGameViewController);
REGISTER_COMPONENT(FinishPageManager);

void FinishUIController::Describe(Type<FinishUIController>& type) {
    type.Field("btnHome", &FinishUIController::btnHome).Required();
    type.Field("btnMoregame", &FinishUIController::btnMoregame).Required();
    type.Field("handTip", &FinishUIController::handTip).Required();
}

Routine FinishUIController::ShowUI(float delay) {
    co_await Seconds(delay);
    co_await ShowTopUI();
}

void FinishGameViewController::Describe(Type<FinishGameViewController>& type) {
    type.Extends<BaseView>();
    type.Field("story", &FinishGameViewController::story).Required();
    type.Handler("ShowMagicParticle", &FinishGameViewController::ShowMagicParticle);
}

void FinishGameViewController::ShowStory(Callback<> callBack) {
    // Holds a copy of `callBack`, since it runs 0.1 seconds later, when the caller's argument may
    // be gone.
    const auto begin = [this, callBack] {
        PlaySound(PageUI::SWISH);
        story->StartStory();
        story->OnStoryEnd.Add(callBack);
        story->OnStoryEnd.Add(this, &FinishGameViewController::OnGameDone);
    };
    Run(DelayCallBack(0.1f, {this, begin}));
}

void FinishGameViewController::OnGameDone() {
    FinishPageManager::Instance->SetLevelComplete();
}

void FinishGameViewController::ShowMagicParticle() {
    // When the template can't be created, the effect is simply left out.
    if (SceneObject* magic = Template::Create("MagicParticle")) magic->SetActive(true);
}

void FinishPageManager::Describe(Type<FinishPageManager>& type) {
    type.Extends<GamePageManager>();
    type.Field("uiController", &FinishPageManager::uiController).Required();
    type.Field("gameViewController", &FinishPageManager::gameViewController).Required();
}

void FinishPageManager::Wake() {
    GamePageManager::Wake();
    // `FinishGameViewController::OnGameDone` reaches the page through this, so it must be set
    // before the story ends.
    Instance = this;
}

void FinishPageManager::OnLoadingRemoved() {
    // `EnterModule` has an empty body, so its arguments change nothing here, but `Instance`
    // creates the service if there is none yet.
    ModuleManager::Instance().EnterModule("xxx", true);
    StartFinish();
}

void FinishPageManager::StartFinish() {
    Lock();
    gameViewController->Object().SetActive(true);
    // Added before `StartPreLoad`, so that a preload which finishes at once is not missed. The
    // lock taken above is released only here.
    gameViewController->OnPreloaded.Add(this, [this] {
        Unlock();
        gameViewController->ShowStory({this, [this] { uiController->Run(uiController->ShowUI(2)); }});
    });
    gameViewController->StartPreLoad();
}

Routine FinishPageManager::ShowLevelComplete() {
    Lock();
    // Saved before the wait, so that leaving during that second doesn't lose the completed level.
    UnlockManager::instance().SaveLvCompleteCount();
    co_await Seconds(1);
    Unlock();
    Loading::Create("MapPage", 0);
}

}  // namespace corallune
