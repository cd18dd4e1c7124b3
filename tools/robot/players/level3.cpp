/*
 * Plays Level3: Work() rubs the first tool on offer at its first remaining target until it can't
 * be dragged, and with no tool on offer the player picks a jewel, closes the choice or lets the
 * move pass.
 */
#include "interaction/tools/collision_trigger_tool.h"
#include "robot.h"

namespace corallune {
namespace {

/// Rubs the stone with a tool, or brings a part of the crown to its place.
void Work(Robot& robot, const Ref<CollisionTriggerTool>& tool) {
    const std::string name = tool->Name();
    robot.Wait(0.7);
    robot.Note(name + " waits");
    if (tool->RemainingTargets().empty() || !robot.Grab(&tool->Object())) return;

    const Vec2 target(tool->RemainingTargets().front()->Object().Position());
    const double begun = Time::Now();
    robot.Rub(tool->drager()->triggerPos, Rect::Around(target, {2, 1}), [&] {
        // Counts stretches of 1.7 s: 4 s in, beat is 2. Only beats 1 to 4 are noted, so a rub that
        // goes on for longer no longer counts as progress.
        const auto beat = static_cast<int>((Time::Now() - begun) / 1.7);
        if (beat > 0 && beat < 5) robot.Note(name + " at work " + std::to_string(beat));
        return !tool->drager()->canDrag();
    });
    robot.Release();
    robot.Wait(0.9);
    robot.Note(name + " done");
}

const Player LEVEL("Level3", [](Robot& robot) {
    for (CollisionTriggerTool* tool : SceneObject::FindAll<CollisionTriggerTool>()) {
        if (!IsOffered(*tool)) continue;
        Work(robot, tool);
        return true;
    }
    // Asked first, so that the jewel is not tapped again once the choice can be closed.
    if (CanTouch(SceneObject::Find("CloseBtn"))) {
        robot.Wait(0.5);
        robot.Note("jewel chosen");
        robot.Tap("CloseBtn");
    } else if (CanTouch(SceneObject::Find("Jewel2"))) {
        robot.Wait(1);
        robot.Note("jewels");
        robot.Tap("Jewel2");
    }
    return true;
});

}  // namespace
}  // namespace corallune
