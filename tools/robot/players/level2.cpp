/*
 * Plays Level2 by what the scene has on offer. A tool comes first, and Use() rubs it where it is
 * needed; without one, the player looks for the buttons and tips of the other steps. The true at
 * the end keeps the move even when all it can do is wait.
 */
#include "interaction/tools/collision_trigger_tool.h"
#include "robot.h"
#include "scenes/level2/level_page_manager.h"

namespace corallune {
namespace {

/// Rubs the tool's next target; the soap and the shower, which have none, go all over her face.
void Use(Robot& robot, const Ref<BaseTool>& tool) {
    const auto* targeted = tool->Get<CollisionTriggerTool>();
    const Ref<Collider> target = targeted ? targeted->RemainingTargets().at(0) : nullptr;
    // Put together now, because the tool and its target may be gone by the time the last note is
    // written.
    const std::string step = target ? tool->Name() + " to " + target->Name() : tool->Name();
    robot.Wait(0.6);
    robot.Note(step);
    if (!robot.Grab(&tool->Object())) return;

    const Vec2 middle((target ? target->Object() : SceneObject::Named("Sereth")).Position());
    // Doubled below, so a target gets {0.8, 0.6} and the face {3.8, 4.2}.
    const Vec2 reach = target ? Vec2(0.4f, 0.3f) : Vec2(1.9f, 2.1f);
    const double begun = Time::Now();
    robot.Rub(
        tool->drager()->triggerPos, Rect::Around(middle, reach * 2.f),
        [&] {
            if (Time::Now() > begun + (target ? 1 : 3)) robot.Note(step + " at work");
            // A target that was there at the start and has gone ends the rubbing; without targets,
            // it lasts until the tool can't be dragged.
            return !tool || !tool->drager()->canDrag() || (targeted && !target);
        },
        target ? 0.3f : 0.7f);
    robot.Release();
    robot.Wait(0.9);
    robot.Note(step + " done");
}

const Player LEVEL("Level2", [](Robot& robot) {
    for (BaseTool* tool : SceneObject::FindAll<BaseTool>()) {
        if (!IsOffered(*tool)) continue;
        Use(robot, tool);
        return true;
    }
    if (CanTouch(SceneObject::Find("CloseBtn"))) {
        robot.Note("style chosen");
        robot.Tap("CloseBtn");
        robot.Wait(2.2);
        robot.Note("style painted");
    } else if (CanTouch(SceneObject::Find("Rainbow"))) {
        robot.Wait(1);
        robot.Note("styles");
        robot.Tap("Rainbow");
    } else if (SceneObject::Find("HandClickTip")) {
        robot.Note("stencil");
        robot.Tap("Retina");
    } else if (Level2::LevelPageManager::Instance->gameViewController->serethArmature->animIndex() == 2) {
        robot.Wait(2);
        robot.Note("finale");
    }
    return true;
});

}  // namespace
}  // namespace corallune
