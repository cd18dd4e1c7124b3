#include "scenes/level3/level_page_manager.h"

#include "shell/audio/audio_manager.h"

namespace corallune::Level3 {
namespace {

constexpr const char* CHOOSE_A_JEWEL = "Vo/42";

}  // namespace

REGISTER_COMPONENT(GameUIController);
REGISTER_COMPONENT(LevelPageManager);

void GameUIController::Wake() {
    LevelUI::Wake();
    handClickTip = Object().Child("HandClickTip");
}

Routine GameUIController::ShowUI(float /*delay*/) {
    co_await BringInToolBar(std::nullopt);
    co_await ShowTopUI();
}

void GameUIController::ShowSecondBar(int index) {
    if (index == 0) PlaySound(CHOOSE_A_JEWEL);
    LevelUI::ShowSecondBar(index);
}

void GameUIController::OnChoiceClosing() {
    // A quick child would hear the praise over the end of the instruction.
    AudioManager::Instance().StopSoundEffect(CHOOSE_A_JEWEL);
    LevelPageManager::Instance->gameViewController->OnJewelryConfirm();
}

}  // namespace corallune::Level3
