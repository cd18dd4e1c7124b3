/*
 * Checks how an object in the world is picked up, carried, dropped and sent home, for SpriteDrag
 * and its slimmer relative SpriteDragNew. LoadToy builds one toy from a text of components,
 * simulated fingers move it, and the events and messages it causes gather in the log shared with
 * the finger fixture. Reading that log empties it, so each expectation covers what happened since
 * the previous reading. ExpectDown then confirms that nothing of the lifted state has stayed
 * behind.
 */
#include "interaction/drag/sprite_drag.h"

#include "engine/render/sprite_renderer.h"
#include "interaction/drag/sprite_drag_hover_listener.h"
#include "interaction/finger_fixture.h"
#include "shell/widgets/input_util.h"

namespace corallune {
namespace {

class SpriteDragTest : public FingerFixture {
protected:
    /// The toy rests at (-2, -3).
    void LoadToy(const std::string& components, const std::string& world = "", const std::string& canvas = "") {
        // The components are spliced into the toy's own braces, so they are written as "Name:
        // {...}" entries, while the world text adds further list items after the toy.
        Load("\n    - {name: Toy, position: [-2, -3], SpriteRenderer: {sortingOrder: 3}, BoxCollider: {}, " +
                 components + "}" + world,
             canvas);
        toy = ObjectAt("Toy");
        drag = toy->Get<SpriteDrag>();
        picture = toy->Get<SpriteRenderer>();
    }

    // Checks the place together with all that LIFTED changes: depth, sorting layer and sorting
    // order. The ASSERT leaves this helper alone, so a test goes on after a missing toy.
    void ExpectDown(float x, float y) {
        ASSERT_TRUE(toy);
        EXPECT_THAT(toy->Position(), IsClose(x, y));
        EXPECT_EQ(toy->Position().z, 0);
        EXPECT_THAT(toy->LocalScale(), IsClose(1, 1, 1e-4));
        EXPECT_EQ(picture->sortingLayer, "Default");
        EXPECT_EQ(picture->sortingOrder, 3);
    }

    // Has no braces of its own, so a format string wraps it as {{{}}}. With the toy's order of 3,
    // a change of 10 gives 13 while it is held.
    static constexpr char LIFTED[] = "dragOffsetZ: -1, dragSortLayerName: UI, dragChangeOrder: 10";
    Ref<SceneObject> toy;
    Ref<SpriteDrag> drag;
    Ref<SpriteRenderer> picture;
};

TEST_F(SpriteDragTest, BeginsInTheFrameAfterThePressAndIsPutDownAsItWas) {
    LoadToy(fmt::format("SpriteDrag: {{{}, isDragOriginPoint: true, dragOffset: [-0.25, 0.25]}}", LIFTED));
    drag->OnPrevBeginDragAction.Add(drag, Note("prev"));
    drag->OnBeginDragAction.Add(drag, Note("begin"));
    drag->OnDragAction.Add(drag, Note("step"));
    drag->OnEndDragAction.Add(drag, Note("end"));
    Tap(*toy);
    Press(*toy);
    // Covers the tap as well: neither a tap nor the frame of the press raises an event.
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    EXPECT_THAT(Heard(), ElementsAre("prev", "begin", "step"));
    // The first frame covers 31% of the way to the offset: -2 - 0.25 * 0.31 = -2.0775.
    EXPECT_NEAR(toy->Position().x, -2 - 0.25f * 0.31f, 1e-4);
    EXPECT_EQ(toy->Position().z, -1);
    EXPECT_EQ(picture->sortingLayer, "UI");
    EXPECT_EQ(picture->sortingOrder, 13);

    Carry({1, 1});
    Release();
    EXPECT_EQ(TimesHeard("end"), 1);
    // The toy's origin goes to the finger plus the offset: 1 - 0.25 = 0.75 and 1 + 0.25 = 1.25.
    ExpectDown(0.75f, 1.25f);
}

// One row for each back effect. Rows that are not tweened leave the numbers at zero, and the test
// reads them only when tweened is true.
struct Return {
    const char* effect;
    bool tweened, destroys;
    /// Half-way through the return.
    float x, z, scale, alpha;
};

class SpriteDragReturn : public SpriteDragTest, public testing::WithParamInterface<std::tuple<bool, Return>> {
protected:
    // A template, because the two drag components are passed as their own types; all it needs is
    // that both offer these three events.
    template <class Drag>
    void Listen(Drag& to) {
        to.OnTweenStartAction.Add(&world, Note("start"));
        to.OnEndDragAction.Add(&world, Note("end"));
        to.OnTweenBackAction.Add(&world, Note("back"));
    }
};

TEST_P(SpriteDragReturn, RunsItsCourse) {
    const auto [slim, expected] = GetParam();
    LoadToy(fmt::format("{}: {{{}, releaseAutoBack: true, backDuring: 1, dragChangeScale: 2, backEffect: {}}}",
                        slim ? "SpriteDragNew" : "SpriteDrag", LIFTED, expected.effect));
    // Only the chosen branch is evaluated, so neither component is touched when the toy was loaded
    // with the other.
    slim ? Listen(toy->Need<SpriteDragNew>()) : Listen(*drag);
    Press(*toy);
    Step();
    Carry({2, 1});
    Release();
    // Half of backDuring. TweenPosition is then midway between 2 and -2, at 0, with its scale
    // midway between 2 and 1, at 1.5.
    Advance(0.5);
    // The end of the drag is told when the finger lifts, not when the toy is home. Effects without
    // a tween never tell "back".
    EXPECT_THAT(Heard(), ElementsAre("start", "end"));
    if (expected.tweened) {
        EXPECT_NEAR(toy->Position().x, expected.x, 0.1);
        EXPECT_EQ(toy->Position().z, expected.z);
        EXPECT_NEAR(toy->LocalScale().x, expected.scale, 0.05);
        EXPECT_NEAR(picture->color.a, expected.alpha, 0.05);
        // Tries to grab the toy during its return. The log must then hold "back" alone, with no
        // second "start" or "end", and 0.5 + 0.6 seconds exceed the full second of the return.
        Drag(*toy, {0, 4}, 3);
        Advance(0.6);
        EXPECT_THAT(Heard(), ElementsAre("back"));
    }
    // The reference turns null once the toy is destroyed, so the test has to leave before the
    // checks that use it.
    ASSERT_EQ(!toy, expected.destroys);
    if (!toy) return;
    ExpectDown(-2, -3);
    Drag(*toy, {1, 1});
    EXPECT_EQ(TimesHeard("end"), 1);
}

// Two components times seven effects make 14 cases.
INSTANTIATE_TEST_SUITE_P(
    Effects, SpriteDragReturn,
    testing::Combine(testing::Bool(), testing::Values(Return{"None", false, false}, Return{"Immediately", false, false},
                                                      Return{"TweenPosition", true, false, 0, -1, 1.5f, 1},
                                                      Return{"TweenScale", true, false, -2, 0, 0.5f, 1},
                                                      Return{"ScaleDestroy", true, true, 2, -1, 1, 1},
                                                      Return{"FadeOutDestroy", true, true, 2, -1, 1, 0.5f},
                                                      Return{"Destroy", false, true})),
    [](const auto& info) {
        // Test names must be unique within a suite, so the suffix tells the two runs of an effect
        // apart.
        return std::get<1>(info.param).effect + std::string(std::get<0>(info.param) ? "Slim" : "");
    });

TEST_F(SpriteDragTest, WhatLiesInFrontRefusesThePressUnlessItIsToldOtherwise) {
    // Both obstacles overlap the toy, 0.4 to either side of its centre. The lid covers x from -2.5
    // to -2.3 and lies nearer at z -1; the panel's -160 canvas units are -1.6 in the world.
    LoadToy("SpriteDrag: {}", "\n    - {name: Lid, position: [-2.4, -3, -1], BoxCollider: {size: 0.2}}",
            "\n    - {name: Panel, position: [-160, -300], RectTransform: {size: 20}, Image: {}}");
    // Releases before it returns, so that one attempt cannot influence the next.
    const auto picksUp = [&](float x) {
        Press({x, -3});
        Step();
        const bool dragging = drag->isDragging();
        Release();
        return dragging;
    };
    EXPECT_FALSE(picksUp(-2.4f));
    EXPECT_FALSE(picksUp(-1.6f));
    drag->dragIgnoreTop = drag->dragCheckUI = false;
    EXPECT_TRUE(picksUp(-2.4f));
    EXPECT_TRUE(picksUp(-1.6f));
    drag->touchEnable = false;
    EXPECT_FALSE(picksUp(-2));
}

TEST_F(SpriteDragTest, AVetoIsAskedAgainWhileTheFingerStays) {
    LoadToy("SpriteDrag: {}");
    int asked = 0;
    // Says no twice and yes the third time. The count must stay at 3 during the remaining frames:
    // once granted, the question is not repeated.
    drag->DragValidCheckEvent.Add(drag, [&] { return ++asked == 3; });
    Press(*toy);
    Step(2);
    EXPECT_FALSE(drag->canDrag());
    Step(5);
    EXPECT_TRUE(drag->isDragging());
    EXPECT_EQ(asked, 3);
}

TEST_F(SpriteDragTest, HoverAndDropMessages) {
    LoadToy("Witness: {}, SpriteDrag: {sendHoverEvent: true}", R"(
    - {name: Top, position: [1, 1, -2], BoxCollider: {}, Witness: {}}
    - {name: Under, position: [1, 1, -1], BoxCollider: {}, Witness: {}})");
    Press(*toy);
    Step();
    // The toy's own collider is among its hits, so it is told of itself even over empty ground.
    EXPECT_THAT(Heard(), ElementsAre("Toy.HoverOut()", "Toy.Hover([Toy])"));
    Carry({1, 1});
    // Throws away what was said on the way, so that the next Step contributes exactly one frame of
    // hovering.
    Heard();
    Step();
    // Hovering has reached only the topmost object. With this flag off the drop goes on to Under
    // as well, front first: z -2 comes before z -1.
    drag->dropIgnoreBottom = false;
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Top.Hover(Toy)", "Toy.Hover([Top][Under][Toy])", "Top.Drop(Toy)",
                                     "Under.Drop(Toy)", "Toy.Drop([Top][Under][Toy])"));

    toy->SetPosition(Vec2(-2, -3));
    // With this mask not even the toy's own collider is hit: the hover becomes HoverOut and the
    // drop carries an empty list.
    drag->dropRayCastMask = {0};
    Drag(*toy, {-2, -2}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Toy.HoverOut()", "Toy.Drop()"));
}

TEST_F(SpriteDragTest, TheSlimDragSaysLessAndAlwaysHeedsTheOverlay) {
    LoadToy("Witness: {}, SpriteDragNew: {sendHoverEvent: true, dragCheckUI: false}");
    Press(*toy);
    Step();
    // Set before the release, so the drop hits nothing. SpriteDrag would still send "Toy.Drop()"
    // here, but the slim one stays silent, as it did about HoverOut.
    toy->Need<SpriteDragNew>().dropRayCastMask = {0};
    Release();
    // Blocks the drag although dragCheckUI is false, a setting that lets SpriteDrag through.
    InputUtil::isOnUI = true;
    Drag(*toy, {1, 1});
    EXPECT_THAT(Heard(), ElementsAre("Toy.Hover([Toy])"));
}

TEST_F(SpriteDragTest, ASecondFingerFreezesItButCannotStrandIt) {
    LoadToy(fmt::format("SpriteDrag: {{{}}}", LIFTED));
    Press(*toy);
    Step();
    Carry({0, 0});
    Press({3, 3}, 1);
    Carry({1, 1});
    // The first finger has moved on to (1, 1), but the toy waits at (0, 0) for as long as the
    // second one is down.
    EXPECT_THAT(toy->Position(), IsClose(0, 0));
    Release(1);
    Carry({1, 1});
    EXPECT_THAT(toy->Position(), IsClose(1, 1));

    // Now the first finger lifts while the second is still down. The toy must be put down all the
    // same, and a later drag over empty ground must not move it.
    Press({3, 3}, 1);
    Release();
    Release(1);
    Drag({-3, 4}, {-3, 2});
    ExpectDown(1, 1);
}

TEST_F(SpriteDragTest, LostFocusEndsTheDragOnce) {
    LoadToy(fmt::format("SpriteDrag: {{{}, releaseAutoBack: true, backEffect: TweenPosition}}", LIFTED));
    drag->OnEndDragAction.Add(drag, Note("end"));
    drag->OnTweenBackActionOnce.Add(drag, Note("once"));
    for (int round = 0; round < 2; ++round) {
        Press(*toy);
        Carry({1, 1});
        LoseFocus();
        // The drag is already over here, so asking for the way back must not raise a second "end".
        drag->BackPosition();
        Advance(0.6);
        ExpectDown(-2, -3);
    }
    // Two rounds give two ends, but a handler in the Once event is dropped after its first call.
    EXPECT_THAT(Heard(), ElementsAre("end", "once", "end"));
}

TEST_F(SpriteDragTest, APausedDragCanBeEndedWithANewHome) {
    LoadToy(fmt::format("SpriteDrag: {{{}, releaseAutoBack: true}}", LIFTED));
    Press(*toy);
    Step();
    Carry({1, 1});
    drag->PauseDragState();
    Carry({3, 3});
    Release();
    // Neither the move to (3, 3) nor the release reaches a paused drag; it stays lifted until it
    // is ended by the call below.
    EXPECT_THAT(toy->Position(), IsClose(1, 1));
    drag->EndDragAndBackPosition({2, 0, 0});
    ExpectDown(2, 0);
}

TEST_F(SpriteDragTest, TheListenerReportsItsTargetsOnly) {
    LoadToy(
        "SpriteDrag: {sendHoverEvent: true}, SpriteDragHoverListener: {specifiedTargets: [A, B], "
        "callBack: {OnPickEvent: {call: Log.Note, with: pick}}}",
        R"(
    - {name: A, position: [0, 0], BoxCollider: {}}
    - {name: B, position: [1, 0], BoxCollider: {}}
    - {name: Rock, position: [2, 0], BoxCollider: {}})");
    auto& listener = toy->Need<SpriteDragHoverListener>();
    const auto withTarget = [](std::string word) {
        return [word](SceneObject&, SceneObject& target) { Record(word + target.name); };
    };
    listener.callBack.OnHoverEnterEvent.Add(drag, withTarget("enter "));
    listener.callBack.OnHoverExitEvent.Add(drag, withTarget("exit "));
    listener.callBack.OnDropInEvent.Add(drag, withTarget("into "));
    listener.callBack.OnDropEvent.Add(drag, Note("drop"));
    listener.callBack.OnDropOutEvent.Add(drag, Note("nowhere"));

    Press(*toy);
    Step();
    Carry({0, 0});
    Heard();
    Carry({1, 0});
    Carry({2, 0});
    // Passing straight from A to B tells no "exit A", and Rock, which is not a target, tells
    // nothing. Leaving B is heard only after the move to (3, 0).
    EXPECT_THAT(Heard(), ElementsAre("enter B"));
    Carry({3, 0});
    Carry({1, 0});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("exit B", "enter B", "drop", "into B"));

    listener.removeSpecifiedTarget(ObjectAt("B"));
    Drag(*toy, {1.1f, 0});
    drag->dropRayCastMask = {0};
    Drag(*toy, {1, 0});
    // Dropped on B, which is no longer a target, the toy reports "drop" alone; "nowhere" comes
    // only with the second drop, which hits nothing.
    EXPECT_THAT(Heard(), ElementsAre("pick", "drop", "pick", "drop", "nowhere"));
}

}  // namespace
}  // namespace corallune
