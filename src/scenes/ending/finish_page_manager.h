#pragma once

#include "scenes/ending/level6_story.h"
#include "scenes/level/page_ui.h"
#include "shell/pages/base_view.h"
#include "shell/pages/game_page_manager.h"

namespace corallune {

class FinishUIController : public PageUI {
public:
    static void Describe(Type<FinishUIController>& type);

    Routine ShowUI(float delay);
};

class FinishGameViewController : public BaseView {
public:
    Ref<Level6Story> story;

    static void Describe(Type<FinishGameViewController>& type);

    /// Plays the closing story, then calls `callBack` and leaves the scene.
    void ShowStory(Callback<> callBack);
    void OnGameDone();
    void ShowMagicParticle();
};

/// The page of the ending, the map's sixth stop. It counts as a completed level, and opens no further stop.
class FinishPageManager : public GamePageManager {
public:
    static inline Ref<FinishPageManager> Instance;

    Ref<FinishUIController> uiController;
    Ref<FinishGameViewController> gameViewController;

    static void Describe(Type<FinishPageManager>& type);

    void StartFinish();
    void SetLevelComplete() { Run(ShowLevelComplete()); }
    Routine ShowLevelComplete();

protected:
    void Wake() override;
    void Init() override {}
    void OnLoadingRemoved() override;
};

}  // namespace corallune
