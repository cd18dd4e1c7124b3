/*
 * Loads small YAML scenes, moves or disables objects in them and compares strings to check
 * collider queries, trigger callbacks and pointer presses. A Bell notes the callbacks it gets in
 * one growing string, and Names joins the hits of a query, so a single comparison covers who, how
 * often and in what order. Queries are answered at once, while trigger and press callbacks need
 * frames to run before `heard` is read.
 */
#include "engine/physics/physics.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace corallune {
namespace {

// Marks an enter with +, a stay with = and an exit with -, followed by the other collider's name.
struct Bell : Component, TriggerHandler, ColliderPressHandler {
    std::string heard;
    // Does nothing by default, as calling an empty std::function would throw.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void OnTriggerEnter(Collider& other) override {
        // Noted before onEnter runs, since that may destroy the other collider's object.
        heard += "+" + other.Name();
        onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { heard += "=" + other.Name(); }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.Name(); }
    void OnColliderPress() override { heard += "down "; }
    void OnColliderRelease() override { heard += "up "; }
};

std::string Names(const std::vector<Ref<Collider>>& hits) {
    std::string names;
    for (const Ref<Collider>& hit : hits) names += hit->Name();
    return names;
}

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, ShapesFollowTheirObjectAtOnce) {
    LoadScene(R"(
- name: Holder
  children:
    - {name: B, BoxCollider: {size: [2, 1], offset: [2, 0]}}
    - {name: C, CircleCollider: {radius: 0.5, offset: [0, 2]}}
    - {name: U, PolygonCollider: {points: [[-2, -1], [-1, -1], [-1, -3], [1, -3], [1, -1], [2, -1], [2, -4], [-2, -4]]}}
)");
    // Unscaled, B spans x 1 to 3 and its edge counts as inside: 3 hits, 3.002 misses. (0.4, 2.4)
    // lies 0.57 from C's centre, past the radius of 0.5, and (0, -2) lies in the notch of U. A
    // scale of (1, -2) moves C's centre to (0, -4) and doubles its radius, so (0.9, -4) hits.
    // Shapes flattened to nothing are not hit.
    const struct {
        Vec3 scale;
        float angle;
        Vec2 point;
        const char* hits;
    } cases[] = {
        {{1, 1, 1}, 0, {3, 0.5f}, "B"},   {{1, 1, 1}, 0, {3.002f, 0}, ""}, {{1, 1, 1}, 0, {0.3f, 2.3f}, "C"},
        {{1, 1, 1}, 0, {0.4f, 2.4f}, ""}, {{1, 1, 1}, 0, {1.5f, -2}, "U"}, {{1, 1, 1}, 0, {0, -2}, ""},
        {{-1, 1, 1}, 0, {-2.5f, 0}, "B"}, {{-1, 1, 1}, 0, {2.5f, 0}, ""},  {{1, -2, 1}, 0, {0.9f, -4}, "C"},
        {{1, -2, 1}, 0, {0, 7}, "U"},     {{1, 1, 1}, 45, {2, 2}, "B"},    {{1, 1, 1}, 45, {2.2f, 0.1f}, "U"},
        {{0, 0, 0}, 0, {0, 0}, ""},       {{1, 0, 1}, 0, {2, 0}, ""},      {Vec3(0.001f), 0, {0.002f, 0}, "B"},
    };
    for (const auto& each : cases) {
        ObjectAt("Holder").SetLocalScale(each.scale);
        ObjectAt("Holder").SetLocalAngle(each.angle);
        EXPECT_EQ(Names(Physics::AtPoint(each.point)), each.hits) << "case " << &each - cases;
    }
    // Scaling by -2 turns x 1 to 3 into -6 to -2, and Bounds still gives a positive width of 4.
    ObjectAt("Holder").SetLocalScale(Vec3(-2, 1, 1));
    EXPECT_EQ(Find<Collider>("B").Bounds(), (Rect{-6, -0.5f, 4, 1}));
    ObjectAt("Holder").SetLocalScale(1);

    // The notch's walls and floor are 1 away from (0, -2).
    EXPECT_EQ(Names(Physics::InCircle({0, -2}, 0.9f)), "");
    EXPECT_EQ(Names(Physics::InCircle({0, -2}, 1.1f)), "U");
    EXPECT_EQ(Names(Physics::InBox({0, 0}, {3.2f, 0.2f}, 0)), "B");
    // Sizes are whole sides: turned upright, the box reaches y 1.6, past C's lower edge at 1.5,
    // and stays inside the notch of U.
    EXPECT_EQ(Names(Physics::InBox({0, 0}, {3.2f, 0.2f}, 90)), "C");
    EXPECT_EQ(Names(Physics::InBox({0, 0}, {50, 50}, 20)), "BCU");
}

TEST_F(PhysicsTest, QueriesListTheFrontMostFirstWithinLayersAndDepths) {
    LoadScene(R"(
- {name: a, position: [0, 0, 3], BoxCollider: {}}
- {name: b, BoxCollider: {}}
- {name: c, CircleCollider: {}}
- {name: d, position: [0, 0, -200], BoxCollider: {}}
- {name: e, BoxCollider: {enabled: false}}
- {name: f, active: false, BoxCollider: {}}
)");
    ObjectAt("c").layer = 2;
    // Lower z comes first, and b precedes c at equal depth as it does in the scene; e is disabled
    // and f inactive.
    EXPECT_EQ(Names(Physics::AtPoint({})), "dbca");
    EXPECT_EQ(Names(Physics::AtPoint({}, {{}, -100, 0})), "bc");
    EXPECT_EQ(Names(Physics::AtPoint({}, {LayerMask::Only(2)})), "c");
    ObjectAt("d").DestroyNow();
    EXPECT_EQ(Physics::TopAt({})->Name(), "b");
}

TEST_F(PhysicsTest, TriggersEnterStayAndExitOnBothSides) {
    frameSeconds = 0.0201;
    LoadScene(R"(
- {name: Bin, BoxCollider: {isTrigger: true}, CircleCollider: {radius: 0.1}}
- {name: Can, position: [5, 0], CircleCollider: {}}
- {name: Rock, position: [5, 0], BoxCollider: {}}
)");
    Bell &bin = ObjectAt("Bin").Add<Bell>(), &can = ObjectAt("Can").Add<Bell>();
    Step();
    // The Can touches Bin's box at 0.9 and 0.8 and is clear of it at 1.1: enter, stay, exit,
    // enter. Rock overlaps Can from the start, but neither is a trigger, so it is not heard.
    for (const float x : {0.9f, 0.8f, 1.1f, 0.9f}) {
        can.Object().SetPosition(Vec2(x, 0));
        Step();
    }
    can.Need<Collider>().SetEnabled(false);
    Step(2);
    EXPECT_EQ(bin.heard, "+Can=Can-Can+Can-Can");
    EXPECT_EQ(can.heard, "+Bin=Bin-Bin+Bin-Bin");
}

TEST_F(PhysicsTest, WhatAHandlerPutsOutOfPlayEntersNothingElse) {
    LoadScene(R"(
- {name: Left, BoxCollider: {isTrigger: true}, position: [-0.6, 0]}
- {name: Right, BoxCollider: {isTrigger: true}, position: [0.6, 0]}
- {name: A, BoxCollider: {}}
- {name: B, BoxCollider: {}}
)");
    Bell &left = ObjectAt("Left").Add<Bell>(), &right = ObjectAt("Right").Add<Bell>();
    // A and B overlap both triggers. Left's handler takes them out before Right's turn; the
    // destroyed A gives no exit, while B, merely disabled, does.
    left.onEnter = [](Collider& other) { other.Name() == "A" ? other.Object().DestroyNow() : other.SetEnabled(false); };
    Advance(0.1);
    EXPECT_EQ(left.heard, "+A+B-B");
    EXPECT_EQ(right.heard, "");
}

TEST_F(PhysicsTest, APressGoesToTheFrontColliderAndSoDoesItsReleaseElsewhere) {
    LoadScene(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], Camera: {}}
- {name: Back, BoxCollider: {size: 9}}
- {name: Front, position: [0, 0, -1], BoxCollider: {}}
)");
    Bell &back = ObjectAt("Back").Add<Bell>(), &front = ObjectAt("Front").Add<Bell>();
    Input::Post(InputEvent::Down(Camera::Main()->WorldToScreen({0, 0})));
    // (2, 2) lies over Back, which reaches 4.5 each way, and outside Front, yet the release
    // follows the press to Front.
    Input::Post(InputEvent::Up(Camera::Main()->WorldToScreen({2, 2})));
    Step(4);
    EXPECT_EQ(front.heard, "down up ");
    EXPECT_EQ(back.heard, "");
}

}  // namespace
}  // namespace corallune
