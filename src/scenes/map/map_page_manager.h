#pragma once

#include "shell/pages/game_page_manager.h"

namespace corallune {

class MapPageViewController;
class MapUIController;

/// The island, from which every level and the ending are chosen.
class MapPageManager : public GamePageManager {
public:
    static inline Ref<MapPageManager> Instance;

    Ref<MapPageViewController> viewController;
    Ref<MapUIController> uiController;

    static void Describe(Type<MapPageManager>& type);

protected:
    void Wake() override;
    void Init() override;
    void OnLoadingRemoved() override;
};

}  // namespace corallune
