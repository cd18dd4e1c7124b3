/*
 * Opens the level's popups by name, one at a time, and gives the page its finger hint. The popup
 * templates are registered with the controllers they must hold.
 */
#include "scenes/level4/level_page_manager.h"

#include "engine/scene/needs.h"
#include "scenes/level4/box_decorate_popup.h"
#include "scenes/level4/glass_game_popup.h"
#include "shell/audio/audio_manager.h"

namespace corallune::Level4 {
namespace {

// The popups that the level opens by name, each played by its own controller.
[[maybe_unused]] const bool NEEDED = Needs::Add("template", "GlassGamePopup", {Need::Holding<GlassGamePopup>("/")}) &&
                                     Needs::Add("template", "BoxDecoratePopup", {Need::Holding<BoxDecoratePopup>("/")});

}  // namespace

REGISTER_COMPONENT(GameUIController);
REGISTER_COMPONENT(LevelPageManager);

void GameUIController::ShowSecondBar(int index) {
    // Only the first bar has a spoken line.
    if (index == 0) PlaySound("Vo/69");
    LevelUI::ShowSecondBar(index);
}

void GameUIController::ShowPopup(std::string_view name, SceneObject& startPos) {
    // A request made while a popup is open is dropped, not queued.
    if (!HasPopup()) m_popup = BasePopUp::Show(name, &startPos);
}

void LevelPageManager::Wake() {
    LevelPageOf::Wake();
    // The base goes first, because `uiController` must be set by now.
    fingerTip = uiController->Object().Child("FingerUITip");
}

}  // namespace corallune::Level4
