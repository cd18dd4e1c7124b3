/*
 * Plays Level1 one move at a time: each call finds the first thing that can be done now and does
 * it. The helpers return false when they have nothing to do, which passes the turn down the chain,
 * and true once they have spent the move. Nothing is remembered between moves; how far the level
 * has come is read from the scene.
 */
#include "engine/render/sprite_renderer.h"
#include "interaction/tools/base_tool.h"
#include "robot.h"
#include "scenes/level1/level_page_manager.h"
#include "shell/widgets/trigger_relays.h"

namespace corallune {
namespace {

/// Drags the first letter or piece that can be picked up to its place.
bool PlaceOne(Robot& robot, const std::vector<Ref<SceneObject>>& pieces) {
    for (const Ref<SceneObject>& piece : pieces) {
        if (!CanTouch(piece)) continue;
        const Vec2 place(piece->Need<TriggerObject>().cols.at(0)->Object().Position());
        robot.Wait(0.4);
        robot.Note(piece->name + " waits");
        robot.Drag(piece, place);
        return true;
    }
    return false;
}

bool FindBook(Robot& robot) {
    const SceneObject* shelved = SceneObject::Find("BooksToFind");
    if (!shelved) return false;
    // While the list is up no book is tapped, and the true keeps the later steps from starting.
    if (SceneObject::Find("BookList")) {
        robot.Wait(0.6);
        robot.Note("list");
        return true;
    }
    for (const Ref<SceneObject> book : shelved->Children()) {
        if (!CanTouch(book)) continue;
        robot.Note(book->name + " book waits");
        robot.Tap(book);
        robot.Wait(0.8);
        return true;
    }
    return false;
}

/// Takes a tool all over its book, until the step sends it home.
bool RubPage(Robot& robot, const Ref<BaseTool>& tool, const Ref<SceneObject>& book) {
    const Ref<UIDrag> drag = tool->drager();
    if (drag->IsReturning() || !CanTouch(&tool->Object())) return false;
    robot.Wait(0.4);
    robot.Note(tool->Name() + " waits");
    // A failed grab still ends the move: frames have passed, so the scene has to be looked at
    // afresh.
    if (!robot.Grab(&tool->Object())) return true;
    const double begun = Time::Now();
    const auto sentHome = [&] {
        // Runs at every check, but Note() takes a text only once per scene, so this marks one
        // moment, 1.5 s into the work.
        if (Time::Now() > begun + 1.5) robot.Note(tool->Name() + " at work");
        return !drag->isDragging();
    };
    robot.Rub(drag->triggerPos, Rect::Around(Vec2(book->Position()), {4, 3.4f}), sentHome, 0.45f);
    robot.Release();
    robot.Wait(1.2);
    robot.Note(tool->Name() + " done");
    return true;
}

const Player LEVEL("Level1", [](Robot& robot) {
    const Ref<Level1::GameViewController> view = FirstActive<Level1::GameViewController>();
    if (!view) return false;
    if (CanTouch(view->searchButton)) {
        robot.Wait(0.4);
        robot.Note("search button waits");
        return robot.Tap(view->searchButton);
    }
    if (view->chipAll->IsActive()) robot.Note("jigsaw done");
    // The order counts: the pencil is not picked up while a letter or a book can be dealt with,
    // and the last tool is used only until book3Style is fully opaque.
    return PlaceOne(robot, view->letters) || FindBook(robot) ||
           RubPage(robot, view->pencilTool->Get<BaseTool>(), view->book1) || PlaceOne(robot, view->chips) ||
           (view->book3Style->color.a < 1 && RubPage(robot, view->flashLightTool->Get<BaseTool>(), view->book3));
});

}  // namespace
}  // namespace corallune
