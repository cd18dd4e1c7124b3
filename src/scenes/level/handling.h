#pragma once

#include "engine/time/routine.h"

/// What the steps of several levels do with their tools and props.
namespace corallune {

class BaseTool;
class RectTransform;
class SceneObject;

/// Takes a tool out of the child's hand. It stays where it is, for the step to move.
void TakeOver(BaseTool& tool);
/// After `TakeOver`: the tool glides home and can be picked up again.
void GiveBack(BaseTool& tool);
/// Ends a tool's work: it can't be picked up any more, and goes home. Done when it is there.
Done Retired(BaseTool& tool);

/// The small burst with its chime, as when a piece of work is done.
void ShineOn(const SceneObject& spot);

/// Slides `clock` in, calls `onStart`, and plays its rig's `clip`, which turns the dial once round, while `ticking` is
/// active.
Routine RunClock(Ref<RectTransform> clock, Ref<SceneObject> ticking, Callback<> onStart, const char* clip);
/// Slides it out again and switches it off.
Routine PutClockAway(Ref<RectTransform> clock);

}  // namespace corallune
