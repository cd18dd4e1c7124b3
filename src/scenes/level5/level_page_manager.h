/*
 * Ties the level's view and its UI controller together as one page.
 */
#pragma once

#include "scenes/level/level_page.h"
#include "scenes/level5/game_ui_controller.h"
#include "scenes/level5/game_view_controller.h"

namespace corallune::Level5 {

class LevelPageManager : public LevelPageOf<GameViewController, GameUIController> {};

}  // namespace corallune::Level5
