/*
 * Ties the level's game view and its interface into one page, and lets the interface act when a
 * choice closes.
 */
#pragma once

#include "scenes/level/level_page.h"
#include "scenes/level2/game_view_controller.h"

namespace corallune::Level2 {

class GameUIController : public LevelUI {
protected:
    void OnChoiceClosed() override;
};

class LevelPageManager : public LevelPageOf<GameViewController, GameUIController> {};

}  // namespace corallune::Level2
