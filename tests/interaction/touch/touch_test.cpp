/*
 * Checks how presses turn into clicks, drags, turns and swipes, for sprites in the world and for
 * pictures on the canvas, by playing a finger against small scenes and reading the notes left in
 * the log. SpriteTouchTest runs one set of expectations for two components, and DispatcherTest has
 * objects that write down the messages they are sent. A press on the canvas is kept from what lies
 * behind it, so some scenes put a panel over part of the world.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "interaction/finger_fixture.h"
#include "interaction/touch/control_pad.h"
#include "interaction/touch/gestures.h"
#include "interaction/touch/sprite_layer_input_manager.h"

namespace corallune {
namespace {

using TouchTest = FingerFixture;

// The parameter is a component's name, spliced into the scene text as a key, so whatever is
// expected here must hold for both components.
class SpriteTouchTest : public FingerFixture, public testing::WithParamInterface<std::string> {};

TEST_P(SpriteTouchTest, AClickIsQuickUncoveredAndEndsOnTheCollider) {
    Load(R"(
    - {name: Lid, position: [1, 0, -1], BoxCollider: {size: 0.5}}
    - name: Book
      BoxCollider: {size: 3}
      )" + GetParam() +
             R"(:
        onDown: {call: Log.Note, with: down}
        onClick: {call: Log.Note, with: click}
        onUp: {call: Log.Note, with: up})",
         "\n    - {name: Panel, position: [-100, 0], Image: {}}");
    const auto hold = [&](int frames) {
        // The press itself takes the first frame, hence one less to step: a hold of 29 frames is a
        // click, one of 30 is not.
        Press({0, 0});
        Step(frames - 1);
        Release();
        return Heard();
    };
    EXPECT_THAT(hold(29), ElementsAre("down", "click", "up"));
    EXPECT_THAT(hold(30), ElementsAre("down", "up"));
    Drag({0, 0}, {3, 3}, 2);
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    Press({0, 0});
    LoseFocus();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    // At x = 1 the Lid is in front of the book, and at x = -1 the panel on the canvas covers it,
    // so neither tap reaches it.
    Tap({1, 0});
    Tap({-1, 0});
    EXPECT_THAT(Heard(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Twins, SpriteTouchTest, testing::Values("SpriteTouch", "SpriteTouchLock"));

class DispatcherTest : public FingerFixture {
protected:
    void SetUp() override {
        Load(R"(
    - {name: Dispatcher, SpriteLayerInputManager: {}}
    - {name: A, position: [-1, 0], BoxCollider: {}, Witness: {}}
    - {name: B, position: [1, 0], BoxCollider: {size: 2}, Witness: {}})",
             "\n    - {name: Panel, position: [100, 90], RectTransform: {size: 20}, Image: {}}");
    }

    // The point called panel also lies over B, which spans 0 to 2 and -1 to 1, so a press there
    // shows whether the canvas really holds it back.
    const Vec2 a{-1, 0}, b{1, 0}, nothing{0, 3}, panel{1, 0.9f};
};

TEST_F(DispatcherTest, TellsThePressedObjectAndTheOneUnderThePointer) {
    Tap(a);
    EXPECT_THAT(Heard(), ElementsAre("A.Down()", "A.Move(A)", "A.Click(A)", "A.Up(A)"));
    Drag(a, b, 1);
    // A note reads as receiver, message and the object under the pointer. Once the finger is over
    // B, both B and the pressed A are told, B first, and the release over B is no click for
    // either.
    EXPECT_THAT(Heard(), ElementsAre("A.Down()", "A.Move(A)", "B.Move(B)", "A.Move(B)", "B.Up(B)", "A.Up(B)"));
    Drag(nothing, a, 1);
    EXPECT_THAT(Heard(), ElementsAre("A.Move(A)", "A.Up(A)"));
    Press(a);
    Advance(0.6);
    Release();
    EXPECT_EQ(TimesHeard("A.Click(A)"), 0);
}

TEST_F(DispatcherTest, AReceiverGetsEverythingMissesIncluded) {
    Find<SpriteLayerInputManager>("Dispatcher").messageReceiver = ObjectAt("Log");
    Tap(nothing);
    Tap(b);
    EXPECT_THAT(Heard(), ElementsAre("Log.Move()", "Log.ClickNone()", "Log.Up()", "Log.Down()", "Log.Move(B)",
                                     "Log.Click(B)", "Log.Up(B)"));
}

TEST_F(DispatcherTest, TheUIStopsAPressButNotOneUnderWay) {
    Drag(panel, b, 1);
    EXPECT_THAT(Heard(), IsEmpty());
    Drag(b, panel, 1);
    EXPECT_EQ(Heard().back(), "B.Up(B)");

    // The release is lost among two fingers, and that must not open the UI to the next press.
    Press(b);
    Heard();
    Press(a, 1);
    Release();
    Release(1);
    Tap(panel);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TouchTest, AButtonSquashesSoundsAndFallsSilentWhenOutOfUse) {
    Load("", R"(
    - name: Play
      Image: {}
      Button: {}
      UITouchScale:
        baseScale: [-1, 1, 1]
        onTouchDown: {call: Log.Note, with: down}
        onTouchUp: {call: Log.Note, with: up}
        onTouchClick: {call: Log.Note, with: click})");
    SceneObject& play = ObjectAt("Play");
    play.SetLocalScale({-1, 1, 1});
    Press(play);
    Step(6);
    // The base scale is mirrored, and the squash of 0.14 changes its size and not its sign: -1
    // becomes -1.14 while 1 becomes 0.86.
    EXPECT_THAT(play.LocalScale(), IsClose(-1.14f, 0.86f));
    EXPECT_THAT(sounds, IsEmpty());
    Release();
    Advance(0.5);
    EXPECT_EQ(play.LocalScale(), Vec3(-1, 1, 1));

    play.Need<Button>().interactable = false;
    Tap(play);
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
    EXPECT_THAT(sounds, ElementsAre("UI/button_common"));
}

TEST_F(TouchTest, ACrankCountsNetClockwiseTurningAndThenLeaves) {
    Load("\n    - {name: Paint, SpriteRenderer: {}}", R"(
    - name: Crank
      RectTransform: {size: 300}
      Image: {}
      UIRotater:
        targetValue: 400
        paint: Paint
        onComplete: {call: Log.Note, with: complete}
        onEndDrag: {call: Log.Note, with: end})");
    const auto turn = [&](int from, int to, int step) {
        // The loop runs up to and including the last angle, and ends only if the span is a
        // multiple of step. Steps of 30 degrees stay well under half a turn, which keeps the
        // direction of a move plain.
        for (int angle = from + step; angle != to + step; angle += step) {
            MoveTo({std::cos(Radians(angle)), std::sin(Radians(angle))});
        }
    };
    Press({1, 0});
    turn(0, 90, 30);
    EXPECT_NEAR(Find<UIRotater>("Crank").value, -90, 0.1);
    turn(90, -300, -30);
    // The turns so far are 90 back and 390 forward, a net 300 of the 400 wanted, and the paint's
    // alpha shows that share: 0.75.
    EXPECT_NEAR(Find<SpriteRenderer>("Paint").color.a, 0.75, 0.01);
    turn(-300, -480, -30);
    Release();
    EXPECT_THAT(Heard(), IsEmpty());
    Advance(0.7);
    EXPECT_THAT(Heard(), ElementsAre("complete", "end"));
    EXPECT_THAT(ObjectAt("Crank").Position(), IsClose(2, 0));
}

TEST_F(TouchTest, ASwipeCountsInItsDirectionWithTiesGoingUp) {
    Load("",
         "\n    - {name: Pad, Image: {}, TouchSlider: {direction: right, distance: 30, onSlide: {call: Log.Note, with: "
         "slide}}}");
    const auto slides = [&](float x, float y) {
        Press(ScreenPoint{384, 492});
        MoveTo(ScreenPoint{384, 512});
        MoveTo(ScreenPoint{384 + x, 512 + y});
        Release();
        return !Heard().empty();
    };
    EXPECT_TRUE(slides(87, 50));
    // A last leg with equal parts counts as up, and one of exactly the set distance is too short.
    EXPECT_FALSE(slides(50, 50));
    EXPECT_FALSE(slides(30, 0));
    EXPECT_FALSE(slides(-80, 0));
}

TEST_F(TouchTest, SpritesAnswerAPressAndSettleAfterIt) {
    Load(R"(
    - {name: Eye, position: [-2, 0], EyeFollowMouse: {radiusX: 0.1, radiusY: 0.05}}
    - {name: Fruit, position: [2, 2], BoxCollider: {}, SpriteTouchScale: {}})");
    Press({2, 2});
    Advance(3);
    // The finger is far up and to the right, so the eye stops at its full radius on both axes: -2
    // + 0.1 and 0 + 0.05.
    EXPECT_THAT(ObjectAt("Eye").Position(), IsClose(-1.9f, 0.05f, 0.002f));
    EXPECT_THAT(ObjectAt("Fruit").LocalScale(), IsClose(1.1f, 1.1f));
    Release();
    Advance(1);
    EXPECT_THAT(ObjectAt("Eye").Position(), IsClose(-2, 0, 0.002f));
    EXPECT_EQ(ObjectAt("Fruit").LocalScale(), Vec3(1));
}

TEST_F(TouchTest, APadRepeatsTheButtonThatIsHeld) {
    Load("", R"(
    - {name: Pad, position: [200, 0], Image: {}, UIDrag: {}, ControlPad: {circleDrag: .}}
    - name: Left
      Image: {}
      UITouchScale: {onTouchDown: {call: Pad.TouchDown, with: .}, onTouchUp: {call: Pad.TouchUp, with: .}})");
    Find<ControlPad>("Pad").OnTouchDownHold = {&world, [](UITouchScale& button) { Record(button.Name()); }};
    Drag({0, 0}, {0.01f, 0}, 1);
    // Drag has let go by now, so these frames must add no further repeat.
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("Left", "Left"));
    Tap({2, 0});
    EXPECT_EQ(log.Count("(200.0, 0.0)"), 2);
}

}  // namespace
}  // namespace corallune
