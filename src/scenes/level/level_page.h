#pragma once

#include "scenes/level/level_ui.h"
#include "scenes/level/level_view.h"
#include "shell/pages/game_page_manager.h"

namespace corallune {

/// The root of a level: it enters the level once the overlay is gone, and records its completion.
class LevelPage : public GamePageManager {
public:
    static inline Ref<LevelPage> current;

    int currentLevelIndex = 0;

    LevelUI& UI() const { return *m_ui; }
    LevelView& View() const { return *m_view; }

    void StartGame();
    void SetLevelComplete() { Run(ShowLevelComplete()); }
    Routine ShowLevelComplete();

    /// The small burst, at a point of the world.
    void SparkleAt(Vec2 position);
    /// The same with its chime, as when a piece of work is done.
    void ShineAt(Vec2 position);

protected:
    void Wake() override;
    void Init() override {}
    void OnLoadingRemoved() override;
    virtual bool LogsItsName() const { return false; }

private:
    Ref<LevelUI> m_ui;
    Ref<LevelView> m_view;
};

/// Base of each level's `LevelPageManager`, through which that level's classes reach each other.
template <class LevelsView, class LevelsUI>
class LevelPageOf : public LevelPage {
public:
    static inline Ref<LevelPageOf> Instance;

    Ref<LevelsUI> uiController;
    Ref<LevelsView> gameViewController;

protected:
    void Wake() override {
        LevelPage::Wake();
        Instance = this;
        uiController = dynamic_cast<LevelsUI&>(UI());
        gameViewController = dynamic_cast<LevelsView&>(View());
    }
};

}  // namespace corallune
