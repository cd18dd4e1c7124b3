/*
 * Sets the map page going once loading is over: the view controller animates the map while the UI
 * controller drops in the buttons, and a request for a rating may open at the same time.
 */
#include "scenes/map/map_page_manager.h"

#include "scenes/map/map_page_view_controller.h"
#include "scenes/map/map_ui_controller.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/rate_us_pop_up.h"

namespace corallune {
namespace {

/// After every third finished level, until the player has rated.
bool IsTimeToAskForRating() {
    const UnlockManager& progress = UnlockManager::instance();
    const int count = progress.GetLvCompleteCount();
    // Zero is divisible by 3 too, so a player who has finished nothing is ruled out separately.
    // With the count still at 3, each load of the map asks again.
    return count > 0 && count % 3 == 0 && !progress.GetRateused();
}

}  // namespace

REGISTER_COMPONENT(MapPageManager);

void MapPageManager::Describe(Type<MapPageManager>& type) {
    type.Extends<GamePageManager>();
    type.Field("viewController", &MapPageManager::viewController).Required();
    type.Field("uiController", &MapPageManager::uiController).Required();
}

void MapPageManager::Wake() {
    GamePageManager::Wake();
    Instance = this;
}

void MapPageManager::Init() {
    viewController->Init();
}

void MapPageManager::OnLoadingRemoved() {
    viewController->Run(viewController->ShowAnim());
    uiController->Run(uiController->ShowUI());
    if (IsTimeToAskForRating()) BasePopUp::Show<RateUsPopUp>("RateUsPopUp");
}

}  // namespace corallune
