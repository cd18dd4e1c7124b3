/*
 * Holds short moves that level steps put together: taking a tool over and then giving it back or
 * retiring it, and bringing a clock in and sending it off. The waits rest on `SentHome` and
 * `Played`, and the burst on the current `LevelPage`.
 */
#include "scenes/level/handling.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/tools/base_tool.h"
#include "scenes/level/level_page.h"
#include "scenes/level/level_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/armature.h"

namespace corallune {
namespace {

constexpr float CLOCK_SLIDE_SECONDS = 0.7f, CLOCK_GONE_X = 600;

}  // namespace

void TakeOver(BaseTool& tool) {
    tool.SetDragEnable(false);
    tool.drager()->releaseAutoBack = false;
}

void GiveBack(BaseTool& tool) {
    tool.SetDragEnable(true);
    // Undoes both settings of `TakeOver`, and then starts the glide itself.
    tool.drager()->releaseAutoBack = true;
    tool.drager()->BackPosition();
}

Done Retired(BaseTool& tool) {
    tool.SetDragEnable(false);
    return SentHome(*tool.drager());
}

void ShineOn(const SceneObject& spot) {
    LevelPage::current->ShineAt(spot.Position());
}

// `clip` is first read after the slide, so its text must outlive the call, as a literal does. The
// clock stays in view until `PutClockAway`.
Routine RunClock(Ref<RectTransform> clock, Ref<SceneObject> ticking, Callback<> onStart, const char* clip) {
    clock->Object().SetActive(true);
    co_await MoveAnchoredX(clock, 0, CLOCK_SLIDE_SECONDS);
    onStart();
    ticking->SetActive(true);
    co_await Played(clock->Object().Child(0).Need<Rig2D::Armature>(), clip);
    ticking->SetActive(false);
}

Routine PutClockAway(Ref<RectTransform> clock) {
    PlaySound("UI/RopeSwing");
    co_await MoveAnchoredX(clock, CLOCK_GONE_X, CLOCK_SLIDE_SECONDS);
    // Only after the slide, or the clock would vanish on the spot.
    clock->Object().SetActive(false);
}

}  // namespace corallune
