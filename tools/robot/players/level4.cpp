/*
 * Plays Level4 from what the scene shows. The decorating popup comes first, then a tool on offer,
 * then a slot that wants a click, and last the switch, the clock and the song; one call deals with
 * one of these. Decorate() keeps no state either: the pencils, the pattern and the number of
 * stickers tell it which part comes next.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "robot.h"
#include "scenes/level4/box_decorate_popup.h"
#include "scenes/level4/glass_game_popup.h"

namespace corallune {
namespace {

/// Works the first tool on offer at its target, until the game takes it out of the hand.
bool UseATool(Robot& robot) {
    for (const Ref<CollisionTriggerTool> tool : SceneObject::FindAll<CollisionTriggerTool>()) {
        if (!IsOffered(*tool)) continue;
        const std::string name = tool->Name();
        const Vec2 target = tool->RemainingTargets().at(0)->Bounds().Center();
        robot.Wait(0.8);
        robot.Note(name);
        // The tool may vanish during the wait, which is why its name and target were copied before
        // it. The move counts as spent all the same.
        if (!tool || !robot.Grab(&tool->Object())) return true;
        const double begun = Time::Now();
        robot.Rub(tool->drager()->triggerPos, Rect::Around(target, {0.6f, 0.4f}), [&] {
            if (Time::Now() > begun + 2.2) robot.Note(name + " at work");
            return !tool || !tool->drager()->isDragging();
        });
        robot.Release();
        robot.Wait(1.6);
        robot.Note(name + " used");
        return true;
    }
    return false;
}

// Draws a heart in one stroke, 1.2 to each side of `middle`. The curve's own height runs from -17
// to about 12, and the + 2 brings it nearer the centre before all is scaled by 0.075.
void DrawHeart(Robot& robot, Vec2 middle) {
    const auto point = [middle](float t) {
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        return middle + Vec2(16 * std::pow(std::sin(t), 3.f), y + 2) * 0.075f;
    };
    robot.Press(point(0));
    // Goes just past a full turn of about 6.28: the last step, near 6.3, closes the heart.
    for (float t = 0; t < 6.4f; t += 0.15f) robot.MoveTo(point(t));
    robot.Release();
}

/// Draws, picks a pattern and places three stickers. The bar on show tells how far it has come.
void Decorate(Robot& robot, const Ref<Level4::BoxDecoratePopup>& popup) {
    constexpr Vec2 SPOTS[] = {{-1.4f, 0.6f}, {1.85f, 0.5f}, {1.5f, -1.2f}};
    if (!CanTouch(SceneObject::Find("DoneBtn"))) return;
    robot.Wait(1.2);
    // Frames ran in the wait, so the popup may have closed or gone since the player found it.
    if (!popup || popup->IsClosing()) return;
    const Vec2 middle(popup->mainBody->Position());
    // Counted before anything is tapped, as it chooses both the sticker and its spot: with 1
    // placed, Sticker_3 is tried first and goes to SPOTS[1].
    const int stickers = popup->stickerContainer->ChildCount();
    if (popup->pencilIcons->Object().IsActive()) {
        robot.Note("pencils");
        DrawHeart(robot, middle);
        robot.Note("drawn");
        robot.Tap("PatternTab");
    } else if (!popup->pattern->sprite) {
        robot.Note("patterns");
        // The second, or any other that is offered.
        bool tapped = robot.Tap("Pattern_2");
        for (int number = 1; !tapped && number <= 12; ++number) tapped = robot.Tap("Pattern_" + std::to_string(number));
        // With no pattern to tap, the tab is tapped instead and the next move tries again.
        if (!tapped) robot.Tap("PatternTab");
    } else if (stickers < 3) {
        // The next of the second, third and fourth, or any other that is offered.
        bool tapped = robot.Tap("Sticker_" + std::to_string(stickers + 2));
        for (int number = 1; !tapped && number <= 30; ++number) tapped = robot.Tap("Sticker_" + std::to_string(number));
        if (!tapped) {
            robot.Tap("StickerTab");
            return;
        }
        robot.Wait(0.5);
        robot.Press(middle);
        robot.MoveTo(middle + SPOTS[stickers]);
        // The finger is still down here; Play() releases it after the move, which lets go of the
        // sticker.
        robot.Wait(0.3);
    } else {
        robot.Note("decorated");
        robot.Tap("DoneBtn");
        robot.Wait(2);
        robot.Note("box on the table");
    }
}

const Player LEVEL("Level4", [](Robot& robot) {
    if (auto* popup = FirstActive<Level4::BoxDecoratePopup>()) {
        Decorate(robot, popup);
        return true;
    }
    // While the glass game is up, a move without a usable tool just passes.
    if (UseATool(robot) || FirstActive<Level4::GlassGamePopup>()) return true;
    for (const Ref<UIToolCompleteCheck> slot : SceneObject::FindAll<UIToolCompleteCheck>()) {
        if (!slot->clickTool || !slot->touchEnable || !CanTouch(&slot->Object())) continue;
        robot.Wait(0.8);
        robot.Note(slot->Name());
        robot.Tap(&slot->Object());
        return true;
    }
    if (SceneObject::Find("FingerUITip")) {
        robot.Note("switch");
        robot.Tap("SwitchOff");
        robot.Wait(2.5);
        robot.Note("warming");
    } else if (SceneObject::Find("ClockAudio")) {
        robot.Wait(2);
        robot.Note("clock");
    } else if (SceneObject::Find("Song")) {
        robot.Wait(2);
        robot.Note("song");
    }
    return true;
});

}  // namespace
}  // namespace corallune
