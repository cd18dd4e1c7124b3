/*
 * Taps the story bar's next button in any scene once it can be touched, noting first the line that
 * the tap may replace.
 */
#include "interaction/touch/ui_touch_scale.h"
#include "robot.h"
#include "scenes/story/bottom_text.h"

namespace corallune {
namespace {

const Player STORY(Player::ANY_SCENE, [](Robot& robot) {
    const BottomText* bar = FirstActive<BottomText>();
    if (!bar || !bar->btnNext || !CanTouch(&bar->btnNext->Object())) return false;
    robot.Note(bar->bottomText->GetText());
    return robot.Tap(&bar->btnNext->Object());
});

}  // namespace
}  // namespace corallune
