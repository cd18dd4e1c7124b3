/*
 * Joins the library's view and its UI controller into one level page, and turns name logging on.
 */
#pragma once

#include "scenes/level/level_page.h"
#include "scenes/level1/game_ui_controller.h"
#include "scenes/level1/game_view_controller.h"

namespace corallune::Level1 {

class LevelPageManager : public LevelPageOf<GameViewController, GameUIController> {
protected:
    bool LogsItsName() const override { return true; }
};

}  // namespace corallune::Level1
