/*
 * Checks the drag of a canvas object, which leaves its parent while it is held and must find its
 * way back to the same place among its siblings. LoadToy puts the toy into a tray beside another
 * one, so that a lost parent or order shows up, and ExpectHome compares the whole resting pose.
 * Fingers and the shared log come from the finger fixture. Several tests interrupt a drag or a
 * return on purpose, since the remembered home has to survive that.
 */
#include "interaction/drag/ui_drag.h"

#include "engine/ui/canvas_group.h"
#include "interaction/finger_fixture.h"

namespace corallune {
namespace {

class UIDragTest : public FingerFixture {
protected:
    /// The toy rests at (-2, -3), the first of two in a tray.
    void LoadToy(const std::string& fields, const std::string& world = "") {
        // One world unit is 100 canvas units here, so the tray's -300 and the toy's -200 give (-2,
        // -3). The fields go inside the braces of UIDrag.
        Load(world, R"(
    - name: Tray
      position: [0, -300]
      children:
        - {name: Toy, position: [-200, 0], Image: {}, Witness: {}, UIDrag: {)" +
                        fields + R"(}}
        - {name: Other, position: [200, 0], Image: {}})");
        toy = ObjectAt("Toy");
        drag = Find<UIDrag>("Toy");
    }

    // An index of 0 matters as much as the parent: a toy that was merely appended to the tray
    // again would come after Other.
    void ExpectHome() {
        ASSERT_TRUE(toy);
        EXPECT_EQ(toy->Parent()->name, "Tray");
        EXPECT_EQ(toy->SiblingIndex(), 0);
        EXPECT_THAT(toy->Position(), IsClose(-2, -3));
        EXPECT_NEAR(toy->Position().z, 0, 1e-4);
        EXPECT_THAT(toy->LocalScale(), IsClose(1, 1, 1e-4));
        EXPECT_NEAR(DeltaDegrees(0, toy->LocalAngle()), 0, 1e-3);
    }

    Ref<SceneObject> toy;
    Ref<UIDrag> drag;
};

TEST_F(UIDragTest, FollowsWithAFadingLagAndStaysWhereItIsDropped) {
    LoadToy("dragOffsetZ: -1");
    // The comma operator records the question and then answers yes.
    drag->DragValidCheckEvent.Add(drag, [](const PointerEvent&) { return Record("asked"), true; });
    drag->OnPrevBeginDragAction.Add(drag, Note("prev"));
    drag->OnBeginDragAction.Add(drag, Note("begin"));
    drag->OnDragAction.Add(drag, Note("step"));
    drag->OnEndDragAction.Add(drag, Note("end"));

    // Pressed 0.2 to the right of the centre. That grip is kept, so a finger at 1.2 later holds
    // the toy at 1.
    Press({-1.8f, -3});
    // The check runs twice before the drag begins, so its handlers should not count on a single
    // call. Unlike SpriteDrag, the drag starts within the press.
    EXPECT_THAT(Heard(), ElementsAre("asked", "asked", "prev", "begin", "step"));
    EXPECT_EQ(toy->Parent()->name, "Canvas");
    MoveTo({-0.8f, -3});
    // The finger has moved by 1 and the toy by 0.32. After the 70 frames below the lag is gone,
    // and a single move brings the toy all the way.
    EXPECT_NEAR(toy->Position().x, -2 + 0.32f, 1e-3);
    Step(70);
    MoveTo({1.2f, 2});
    EXPECT_THAT(toy->Position(), IsClose(1, 2, 1e-3));
    EXPECT_NEAR(toy->Position().z, -1, 1e-4);

    Release();
    // Two moves make two steps; the 70 frames with a resting finger make none.
    EXPECT_THAT(Heard(), ElementsAre("step", "step", "end"));
    EXPECT_EQ(toy->Parent()->name, "Tray");
    EXPECT_EQ(toy->SiblingIndex(), 0);
    EXPECT_THAT(toy->Position(), IsClose(1, 2));
    EXPECT_NEAR(toy->Position().z, 0, 1e-4);
}

// Rows that are not tweened leave the numbers at zero, and they are not read for those.
struct Return {
    const char* effect;
    bool tweened, destroys;
    /// Half-way through the return. Back in the tray, it waits behind the other toy until it is home.
    float x, scale, alpha;
    bool inTray = false;
};

class UIDragReturn : public UIDragTest, public testing::WithParamInterface<Return> {};

TEST_P(UIDragReturn, RunsItsCourse) {
    const Return& expected = GetParam();
    LoadToy(
        fmt::format("releaseAutoBack: true, backDuring: 1, dragChangeScale: 2, dragChangeRotate: 30, "
                    "dragOffsetZ: -1, backEffect: {}",
                    expected.effect));
    drag->OnTweenStartAction.Add(&world, Note("start"));
    drag->OnEndDragAction.Add(&world, Note("end"));
    drag->OnTweenOverAction.Add(&world, Note("over"));
    drag->OnTweenOverActionOnce.Add(&world, Note("once"));
    Press(*toy);
    Carry({2, 1});
    Release();
    Advance(0.5);
    if (expected.tweened) {
        // Counts without emptying the log, so the full sequence can still be compared below.
        EXPECT_EQ(TimesHeard("over"), 0);
        EXPECT_NEAR(toy->Position().x, expected.x, 0.1);
        EXPECT_NEAR(toy->LocalScale().x, expected.scale, 0.05);
        // Without a CanvasGroup nothing fades the toy, which counts as an alpha of 1.
        EXPECT_NEAR(toy->Get<CanvasGroup>() ? toy->Get<CanvasGroup>()->alpha : 1, expected.alpha, 0.05);
        EXPECT_EQ(toy->Parent()->name, expected.inTray ? "Tray" : "Canvas");
        // Last in either parent: index 1 of the two in the tray, or the end of the canvas's
        // children.
        EXPECT_EQ(toy->SiblingIndex(), expected.inTray ? 1 : toy->Parent()->ChildCount() - 1);
        // A grab during the return must change nothing: the log below has no second "start" or
        // "end".
        Drag(*toy, {0, 4}, 3);
        Advance(0.6);
    }
    // Here "over" is told for every effect, even those that do not tween or that destroy the toy.
    EXPECT_THAT(Heard(), ElementsAre("start", "end", "over", "once"));
    ASSERT_EQ(!toy, expected.destroys);
    if (!toy) return;
    ExpectHome();

    Drag(*toy, {1, 1}, 3);
    Advance(1.1);
    // The same drag again, now without "once", whose handler was used up the first time.
    EXPECT_THAT(Heard(), ElementsAre("start", "end", "over"));
    ExpectHome();
}

INSTANTIATE_TEST_SUITE_P(Effects, UIDragReturn,
                         testing::Values(Return{"None", false, false}, Return{"Immediately", false, false},
                                         Return{"TweenPosition", true, false, 0, 1.5f, 1, true},
                                         Return{"TweenScale", true, false, -2, 0.5f, 1, true},
                                         Return{"ScaleDestroy", true, true, 2, 1, 1},
                                         Return{"FadeOutDestroy", true, true, 2, 1, 0.5f},
                                         Return{"Destroy", false, true}),
                         [](const auto& info) { return info.param.effect; });

TEST_F(UIDragTest, TellsWhatLiesUnderItFrontFirstAndThenItself) {
    // Back is listed before Front, so the expected order can only come from depth. TooDeep lies at
    // z 101 and OtherLayer on another layer; neither may be reported.
    LoadToy("sendHoverEvent: true", R"(
    - {name: Back, position: [1, 1, 2], BoxCollider: {}, Witness: {}}
    - {name: Front, position: [1, 1, 1], BoxCollider: {}, Witness: {}}
    - {name: TooDeep, position: [1, 1, 101], BoxCollider: {}, Witness: {}}
    - {name: OtherLayer, layer: UI, position: [1, 1], BoxCollider: {}, Witness: {}})");
    Tap(*toy);
    // With nothing below it the toy hears HoverOut, and the tap sends no Drop.
    EXPECT_THAT(Heard(), ElementsAre("Toy.HoverOut()"));

    Press(*toy);
    Carry({1, 1});
    Heard();
    // Five frames with a resting finger send no hover message; the small move after them sends one
    // round.
    Step(5);
    MoveTo({1.1f, 1});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Front.Hover(Toy)", "Back.Hover(Toy)", "Toy.Hover([Front][Back])",
                                     "Front.Drop(Toy)", "Back.Drop(Toy)", "Toy.Drop([Front][Back])"));
}

TEST_F(UIDragTest, TriggerShapesReachAsFarAsTheirSize) {
    // Near is 0.9 above the toy and Aside 1.9 to its right. A radius of 1 therefore reaches Near
    // alone, and a range of [2, 0.1] reaches Aside alone: its 2 counts to each side, not as the
    // full width. Turned by 90 degrees, the range points at Near.
    LoadToy("sendHoverEvent: true, triggerRadius: 1, triggerRange: [2, 0.1]", R"(
    - {name: Near, position: [-2, -2.1], BoxCollider: {size: 0.1}}
    - {name: Aside, position: [-0.1, -3], BoxCollider: {size: 0.1}})");
    const auto hoverWith = [&](UIDrag::TriggerType shape, float angle) {
        drag->triggerType = shape;
        toy->SetLocalAngle(angle);
        Tap(*toy);
        // Takes the first message and drops the rest with the temporary list. It needs at least
        // one message, as front() on an empty vector is undefined.
        return Heard().front();
    };
    EXPECT_EQ(hoverWith(UIDrag::TriggerType::Point, 0), "Toy.HoverOut()");
    EXPECT_EQ(hoverWith(UIDrag::TriggerType::Circle, 0), "Toy.Hover([Near])");
    EXPECT_EQ(hoverWith(UIDrag::TriggerType::Range, 0), "Toy.Hover([Aside])");
    EXPECT_EQ(hoverWith(UIDrag::TriggerType::Range, 90), "Toy.Hover([Near])");
}

TEST_F(UIDragTest, ARefusedPressNeverDragsAndTheLastAnswerCounts) {
    LoadToy("");
    bool allowed = false;
    // The two handlers always contradict each other, so the result shows whose answer is taken.
    // During the press it is the second one's no.
    drag->DragValidCheckEvent.Add(drag, [&](const PointerEvent&) { return !allowed; });
    drag->DragValidCheckEvent.Add(drag, [&](const PointerEvent&) { return allowed; });
    Press(*toy);
    // Comes too late for this press: the refusal holds until the finger goes down again.
    allowed = true;
    Carry({1, 1});
    Release();
    ExpectHome();

    // Half the screen height of 1024. The toy follows to (0, -1) and stays there when the finger
    // goes on to (0, 3).
    drag->MoveValidCheckEvent.Add(drag, [](const PointerEvent& event) { return event.position.y < 512; });
    Press(*toy);
    Carry({0, -1});
    Carry({0, 3});
    EXPECT_THAT(toy->Position(), IsClose(0, -1));
}

TEST_F(UIDragTest, CanWaitForTheFingerToMove) {
    LoadToy("dragOnPointerDown: false, isDragOriginPoint: true, dragOffset: [0, 50]");
    Press({-1.7f, -3});
    // A move of 0.05 is too small to start the drag.
    MoveTo({-1.65f, -3});
    EXPECT_FALSE(drag->isDragging());
    Carry({1, 1});
    // The toy's origin goes to the finger, forgetting the grip 0.3 beside it, and 50 canvas units
    // of offset add 0.5 to y.
    EXPECT_THAT(toy->Position(), IsClose(1, 1.5));
}

TEST_F(UIDragTest, ALevelCanFreezeItAndSendItHomeLater) {
    LoadToy("releaseAutoBack: true, backEffect: TweenPosition, dragChangeScale: 1.5, dragOffsetZ: -1");
    drag->OnEndDragAction.Add(drag, Note("end"));
    drag->OnTweenOverAction.Add(drag, Note("over"));
    Press(*toy);
    MoveTo({1, 1}, 5);
    drag->SetCanDrag(false);
    // Nothing may write to a frozen toy, and a scale of 0 would show it at once.
    toy->SetLocalScale(0);
    const Vec3 frozen = toy->Position();
    Carry({3, 3});
    Release();
    EXPECT_EQ(toy->Position(), frozen);
    EXPECT_EQ(toy->LocalScale(), Vec3(0));
    EXPECT_THAT(Heard(), IsEmpty());

    drag->BackPosition();
    Advance(0.2);
    // Called during the return that the first call began. It tells "end" again, but "over" comes
    // once, for the return that finishes.
    drag->BackPosition();
    Advance(1);
    EXPECT_THAT(Heard(), ElementsAre("end", "end", "over"));
    ExpectHome();
}

TEST_F(UIDragTest, NeverLosesItsHome) {
    LoadToy("backEffect: TweenPosition, dragChangeScale: 1.5, dragChangeRotate: 20, dragOffsetZ: -1");
    // With no drag before it, there must already be a home to go back to.
    drag->BackPosition();
    Advance(0.6);
    ExpectHome();

    // A press may come before the scale and turn of the previous tap have worn off; a half-changed
    // pose must not be taken for the home.
    for (int tap = 0; tap < 8; ++tap) {
        Press(*toy);
        Step(6);
        Release();
    }
    Advance(0.3);
    ExpectHome();

    // Cut off in mid-drag, then picked up again from there.
    drag->releaseAutoBack = true;
    Press(*toy);
    Carry({1, 1});
    drag->SetEnabled(false);
    Release();
    drag->SetEnabled(true);
    // Picked up at (1, 1), where it was cut off, yet it has to return to the tray.
    Drag(*toy, {2, 2});
    Advance(0.6);
    ExpectHome();

    // Its return is stopped by somebody else.
    Drag(*toy, {2, 2});
    // The return will now never report its end, so the drag must not wait for that before it
    // accepts a press.
    StopTweens(toy);
    Press(*toy);
    EXPECT_TRUE(drag->isDragging());
}

TEST_F(UIDragTest, ASecondFingerNeitherStealsNorDropsIt) {
    LoadToy("releaseAutoBack: true");
    Press(*toy);
    Carry({1, 1});
    // The second finger goes down right on the toy, moves away and lifts, all while the first one
    // holds it.
    Drag({1, 1}, {-2, 4}, 10, 1);
    EXPECT_TRUE(drag->isDragging());
    EXPECT_THAT(toy->Position(), IsClose(1, 1));
    Release();
    ExpectHome();
}

TEST_F(UIDragTest, LostFocusReleasesItWithoutAPointer) {
    LoadToy("");
    // The event is null when no finger was lifted, so a handler has to check it.
    drag->OnEndDragAction.Add(drag, [](UIDrag&, const PointerEvent* event) { Record(event ? "lifted" : "lost"); });
    Press(*toy);
    Carry({1, 1});
    LoseFocus();
    EXPECT_EQ(toy->Parent()->name, "Tray");
    Drag(*toy, {2, 2});
    EXPECT_THAT(Heard(), ElementsAre("lost", "lifted"));
}

}  // namespace
}  // namespace corallune
