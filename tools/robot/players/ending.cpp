#include "robot.h"
#include "scenes/ending/level6_story.h"

namespace corallune {
namespace {

/// The lines are any story's, and the teaser only has to be watched.
const Player ENDING("Level6", [](Robot& robot) {
    const Ref<Level6Story> story = FirstActive<Level6Story>();
    if (!story || story->soundIndex == 0) return true;
    robot.Wait(1.3);
    if (story && story->nextText->ShownText() == story->nextText->GetText()) {
        robot.Note(fmt::format("teaser {}", story->soundIndex));
    }
    return true;
});

}  // namespace
}  // namespace corallune
