/*
 * Registers the level's page components, and takes the closing of the choice bar as the
 * confirmation of the chosen retina.
 */
#include "scenes/level2/level_page_manager.h"

namespace corallune::Level2 {

REGISTER_COMPONENT(GameUIController);
REGISTER_COMPONENT(LevelPageManager);

void GameUIController::OnChoiceClosed() {
    LevelPageManager::Instance->gameViewController->OnRetinaConfirm();
}

}  // namespace corallune::Level2
