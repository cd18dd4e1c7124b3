/*
 * Plays two other parts of Level5, each with a player that returns false while its own part is not
 * on, so that their order doesn't matter.
 */
#include "robot.h"
#include "scenes/level5/hidden_select_ui.h"
#include "scenes/level5/level_start_story.h"

namespace corallune {
namespace {

const Player RIVER("Level5", [](Robot& robot) {
    const auto* story = FirstActive<Level5::LevelStartStory>();
    if (!story) return false;
    // Without the mark nothing is tapped, but the move is still taken.
    if (!story->nextMark->IsActive()) return true;
    const Ref<SceneObject> stone = story->objectOrderList.front();
    // With outScreenPlace set and a placeNum of 5, this is stone 2.
    const std::string step = fmt::format("stone {}", story->outScreenPlace ? story->placeNum - 3 : 1);
    robot.Wait(0.5);
    robot.Note(step);
    robot.Tap(stone);
    return true;
});

const Player HERBS("Level5", [](Robot& robot) {
    const Ref<HiddenSelectUI> search = FirstActive<HiddenSelectUI>();
    if (!search || search->targetHiddContentList.empty()) return false;
    const Ref<SceneObject> herb = search->targetHiddContentList.back();
    if (!CanTouch(herb)) return true;
    robot.Note(fmt::format("{} herbs to find", search->targetHiddContentList.size()));
    // Only the last herb gets the hint, which is noted only if its button could be tapped.
    if (search->targetHiddContentList.size() == 1 && robot.Tap(&search->btnPrompt->Object())) {
        robot.Wait(0.4);
        robot.Note("a hint");
    }
    robot.Tap(herb);
    robot.Wait(1.5);
    return true;
});

}  // namespace
}  // namespace corallune
