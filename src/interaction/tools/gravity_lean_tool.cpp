/*
 * Turns an object to a set angle, either while the device is tilted the right way or by itself
 * after a manual trigger. `begin` shows the hint and opens the tilt mode; `manualTrigger` closes
 * it and starts the faster turn. `Update` picks the mode, and `Turn` makes the step and ends both
 * modes on arrival.
 */
#include "interaction/tools/gravity_lean_tool.h"

#include "engine/input/input.h"
#include "interaction/touch/sprite_touch.h"
#include "shell/events/messenger.h"

namespace corallune {

REGISTER_COMPONENT(GravityLeanTool);

void GravityLeanTool::Describe(Type<GravityLeanTool>& type) {
    type.Field("endEulerAngles", &GravityLeanTool::endEulerAngles);
    type.Field("target", &GravityLeanTool::target);
    type.Field("enableSpriteTouchTrigger", &GravityLeanTool::enableSpriteTouchTrigger);
    type.Field("onFinished", &GravityLeanTool::onFinished);
    type.Handler("begin", &GravityLeanTool::begin);
    type.Handler("end", &GravityLeanTool::end);
    type.Handler("manualTrigger", &GravityLeanTool::manualTrigger);
}

void GravityLeanTool::Start() {
    if (!target) target = Object();
}

void GravityLeanTool::begin() {
    Messenger::DispatchEvent(EVENT_SHOW_LEAN, Object().Position(), endEulerAngles < 0);
    _enableRotate = true;
    auto* touch = Get<SpriteTouch>();
    if (!enableSpriteTouchTrigger || !touch) return;
    touch->onDown.Add(this, &GravityLeanTool::manualTrigger);
    touch->SetEnabled(true);
}

void GravityLeanTool::end() {
    if (auto* touch = Get<SpriteTouch>()) touch->onDown.Remove(this);
    _enableRotate = false;
    Messenger::DispatchEvent(EVENT_HIDE_LEAN);
}

void GravityLeanTool::manualTrigger() {
    // `Update` looks at the tilt mode first, so that must be off for the manual turn to run.
    end();
    _isManualTrigger = true;
}

void GravityLeanTool::Update() {
    if (_enableRotate) {
        const float direction = endEulerAngles < 0 ? -1 : 1;
        // A negative end angle needs a tilt above 0.1, a positive one a tilt below -0.1. Without
        // enough tilt the speed is 0 and the object stays where it is.
        const bool tilted = endEulerAngles != 0 && Input::Tilt() * -direction > 0.1f;
        Turn(direction, tilted ? 80 : 0, 1);
    } else if (_isManualTrigger) {
        const float ahead = WrapDegrees(endEulerAngles) - WrapDegrees(target->LocalAngle());
        Turn(ahead > 0 && ahead < 180 ? 1 : -1, 300, 2);
    }
}

void GravityLeanTool::Turn(float direction, float degreesPerSecond, float tolerance) {
    const float angle = target->LocalAngle();
    const float step = degreesPerSecond * Time::Delta();
    // Stops a long step from jumping past the goal. At 300 degrees a second, a frame of 1/60
    // second moves 5 degrees, more than the 4 that a tolerance of 2 spans.
    const bool arrives = step >= WrapDegrees(direction * (endEulerAngles - angle));
    target->SetLocalAngle(WrapDegrees(arrives ? endEulerAngles : angle + direction * step));
    if (std::abs(DeltaDegrees(target->LocalAngle(), endEulerAngles)) >= tolerance) return;
    _isManualTrigger = false;
    end();
    // Raised last, so a listener that calls `begin` again is not undone by `end`.
    onFinished();
}

}  // namespace corallune
