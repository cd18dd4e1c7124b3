#pragma once

#include "scenes/level/level_page.h"
#include "scenes/level3/game_view_controller.h"

namespace corallune::Level3 {

class GameUIController : public LevelUI {
public:
    /// The tapping hand over the jewels, which the scene shows and hides.
    Ref<SceneObject> handClickTip;

    /// The tool bar comes at once, whatever the delay.
    Routine ShowUI(float delay) override;
    using LevelUI::ShowSecondBar;
    void ShowSecondBar(int index) override;

protected:
    void Wake() override;
    void OnChoiceClosing() override;
};

class LevelPageManager : public LevelPageOf<GameViewController, GameUIController> {
protected:
    bool LogsItsName() const override { return true; }
};

}  // namespace corallune::Level3
