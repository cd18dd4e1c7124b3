#include "scenes/level4/level_page_manager.h"

#include "shell/audio/audio_manager.h"

namespace corallune::Level4 {

REGISTER_COMPONENT(GameUIController);
REGISTER_COMPONENT(LevelPageManager);

void GameUIController::ShowSecondBar(int index) {
    if (index == 0) PlaySound("Vo/69");
    LevelUI::ShowSecondBar(index);
}

void GameUIController::ShowPopup(std::string_view name, SceneObject& startPos) {
    if (!HasPopup()) m_popup = BasePopUp::Show(name, &startPos);
}

void LevelPageManager::Wake() {
    LevelPageOf::Wake();
    fingerTip = uiController->Object().Child("FingerUITip");
}

}  // namespace corallune::Level4
