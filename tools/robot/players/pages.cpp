/*
 * Gets from the home page to the wanted stop on the map, with a player for each page; the two that
 * tap return false until their target is ready.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "robot.h"
#include "scenes/home/home_page_manager.h"
#include "scenes/map/map_page_manager.h"
#include "scenes/map/map_page_view_controller.h"
#include "scenes/story_page/summary_display_ui.h"

namespace corallune {
namespace {

const Player HOME("HomePage", [](Robot& robot) {
    const HomePageManager* page = FirstActive<HomePageManager>();
    if (!page) return false;
    if (page->cryAudio->IsActive()) robot.Note("the song stops");
    if (!page->btnPlay->Need<Button>().IsEnabled()) return false;
    robot.Note("play");
    return robot.Tap(&page->btnPlay->Object());
});

/// It only listens.
const Player STORY_PAGE("StoryPage", [](Robot& robot) {
    const SummaryDisplayUI* book = FirstActive<SummaryDisplayUI>();
    const Text* words = book ? book->Object().GetBelow<Text>() : nullptr;
    // Noted only once the whole line is shown, so that each line counts once as progress and its
    // picture has all the words.
    if (words && !words->GetText().empty() && words->ShownText() == words->GetText()) robot.Note(words->GetText());
    return true;
});

const Player MAP("MapPage", [](Robot& robot) {
    const Ref<MapPageManager> page = MapPageManager::Instance;
    if (!page || !page->fingerTip->IsActive()) return false;
    // Stops count from 1 and children from 0: stop 3 is Child(2).
    const SceneObject& stop = page->viewController->roadLvs->Child(robot.WantedStop() - 1);
    if (!CanTouch(&stop)) return false;
    robot.Note(fmt::format("stop {}", robot.WantedStop()));
    return robot.Tap(&stop);
});

}  // namespace
}  // namespace corallune
