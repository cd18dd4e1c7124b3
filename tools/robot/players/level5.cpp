/*
 * Plays the camp of Level5. An open beef popup comes first, then the tools in their slots, then
 * the litter and at last the fire stone, and the first step that can act takes the move. While the
 * onlooker is not there, the player returns false and leaves the move to the others of this scene.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "interaction/drag/sprite_drag.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "robot.h"
#include "scenes/level5/level_page_manager.h"
#include "scenes/level5/make_beef_popup.h"

namespace corallune {
namespace {

/// Takes the tool to its next target, and rubs there if that is not enough. False when it can't be picked up.
bool Use(Robot& robot, const Ref<CollisionTriggerTool>& tool) {
    const Ref<UIDrag> drag = tool->drager();
    // All refusals come before the first wait, so after a false no frame has run and the caller's
    // pointers and references still hold.
    if (!drag->canDrag() || drag->IsReturning() || tool->RemainingTargets().empty() || !CanTouch(&tool->Object())) {
        return false;
    }
    const Ref<Collider> target = tool->RemainingTargets().front();
    // The number of targets left makes the text new for each target, so each one counts as
    // progress: "X 2", then "X 1".
    const std::string step = tool->Name() + " " + std::to_string(tool->RemainingTargets().size());
    // The game has taken the tool out of the hand, or the tool itself is gone.
    const auto taken = [&] { return !drag || !drag->isDragging(); };
    robot.Wait(0.5);
    robot.Note(step);
    if (!drag || !robot.Grab(&tool->Object())) return true;
    // Carried there first, then rubbed, then rubbed again after a pause, each only while the tool
    // is still in the hand.
    if (!taken()) robot.Carry(drag->triggerPos, target->Bounds().Center(), taken);
    if (!taken()) robot.Rub(drag->triggerPos, target->Bounds(), taken, 0.3f, 0.8);
    robot.Wait(0.6);
    robot.Note(step + " at work");
    if (!taken()) robot.Rub(drag->triggerPos, target->Bounds(), taken, 0.3f, 10);
    // The tool may still be held here; Play() releases it after the move.
    return true;
}

bool PrepareBeef(Robot& robot, const Level5::MakeBeefPopup& popup) {
    for (CollisionTriggerTool* tool : popup.Object().GetAllBelow<CollisionTriggerTool>()) {
        if (Use(robot, tool)) return true;
        // Reached only when Use() refused the tool, so this just records how it lies.
        if (tool->Name() != "BeefHammerTool" && tool->Object().Angle() > 89) robot.Note(tool->Name() + " tipped");
    }
    return true;
}

bool ClearLitter(Robot& robot, const Level5::GameViewController& view) {
    for (SceneObject* piece : view.litter->Children()) {
        if (!piece->Need<SpriteDrag>().IsEnabled() || !CanTouch(piece)) continue;
        robot.Note("rubbish " + std::to_string(view.rubbishCount));
        return robot.Drag(piece, view.trashEdge->Position());
    }
    return false;
}

const Player CAMP("Level5", [](Robot& robot) {
    if (const auto* popup = FirstActive<Level5::MakeBeefPopup>()) return PrepareBeef(robot, *popup);
    const Ref<Level5::GameViewController> view = FirstActive<Level5::GameViewController>();
    if (!view || !view->onlooker || !view->onlooker->Object().IsActive()) return false;
    if (view->clockAudio->IsActive() && view->beef->color.a > 0.6f) robot.Note("cooking");

    for (const Ref<UIToolCompleteCheck>& slot : view->tools) {
        if (!slot->touchEnable) continue;
        if (auto* tool = slot->Get<CollisionTriggerTool>()) {
            // A tool that can't be used now doesn't end the move: the next slot gets its turn.
            if (Use(robot, tool)) return true;
        } else if (CanTouch(&slot->Object())) {
            robot.Wait(0.8);
            robot.Note("supper");
            return robot.Tap(&slot->Object());
        }
    }
    return ClearLitter(robot, *view) || Use(robot, view->fireStoneTool->Get<CollisionTriggerTool>());
});

}  // namespace
}  // namespace corallune
