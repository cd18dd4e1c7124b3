/*
 * Loads small YAML scenes with the display widgets and checks what running frames does to sprites,
 * child objects, colliders and the log. A test changes a public index or lets time pass, steps the
 * world, and then looks at the result. A changed index shows only after the next Step, so each
 * check of one follows a Step.
 */
#include "shell/widgets/displays.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

using DisplayTest = ShellTest;

TEST_F(DisplayTest, SpriteFramesFollowTheIndexAndWrapThroughNothing) {
    LoadScene(R"(
- {name: Both, SpriteRenderer: {}, Image: {}, DisplaySpriteFrames: {displaySpriteList: [ui/yes, ui/no]}}
- {name: Bare, SpriteRenderer: {sprite: ui/home}, DisplaySpriteFrames: {displayIndex: 3}}
)");
    auto& frames = Find<DisplaySpriteFrames>("Both");
    // Two sprites make a cycle of three: index 2 shows nothing, and index 3 shows the first sprite
    // again.
    for (const std::string wanted : {"yes", "no", "", "yes"}) {
        Step();
        const Asset<Sprite> shown = Find<SpriteRenderer>("Both").sprite;
        EXPECT_EQ(shown ? shown->name : "", wanted);
        EXPECT_EQ(Find<Image>("Both").sprite, shown);
        ++frames.displayIndex;
    }
    // With no list, neither the sprite nor the index of 3 is touched.
    EXPECT_EQ(Find<SpriteRenderer>("Bare").sprite->name, "home");
    EXPECT_EQ(Find<DisplaySpriteFrames>("Bare").displayIndex, 3);
}

TEST_F(DisplayTest, OneChildIsActiveAtATime) {
    LoadScene("- {name: Shelf, DisplaySceneObjects: {}, children: [{name: A, active: false}, {name: B}, {name: A}]}");
    auto& display = Find<DisplaySceneObjects>("Shelf");
    const auto shown = [&] {
        Step();
        std::string marks;
        for (const SceneObject* child : display.Object().Children()) marks += child->IsActive() ? 'x' : '-';
        return marks;
    };
    // The index is taken from the first active child, B, while the second A stays active until the
    // index is changed.
    EXPECT_EQ(shown(), "-xx");
    EXPECT_EQ(display.displayIndex, 1);
    display.displayIndex = 0;
    EXPECT_EQ(shown(), "x--");
    // An index equal to the number of children hides them all.
    display.displayIndex = 3;
    EXPECT_EQ(shown(), "---");

    EXPECT_EQ(DisplaySceneObjects::GetIndexInParent(display.Object().Child(1)), 1);
    // The place is found by name, so the second A gives the place of the first.
    EXPECT_EQ(DisplaySceneObjects::GetIndexInParent(display.Object().Child(2)), 0);
}

TEST_F(DisplayTest, ADriftingIconLogsEnteringAndLeavingTheView) {
    LoadScene(STAGE +
              std::string("- {name: Icon, position: [6, 0], SpriteRenderer: {sprite: ui/disc}, DisplayIcon: {}}"));
    Advance(0.5);
    EXPECT_EQ(log.Count("Icon became"), 0);
    Advance(6);
    EXPECT_EQ(log.Count("Icon became visible"), 1);
    EXPECT_EQ(log.Count("Icon became invisible"), 1);
}

TEST_F(DisplayTest, CollidersAreTransferredToTheNamesakesOfTheirParents) {
    LoadScene(R"(
- name: Old
  position: [1, 2]
  BoxCollider: {}
  children:
    - {name: Body, children: [{name: Arm, children: [{name: Hand, BoxCollider: {}}]}]}
    - {name: Tail, children: [{name: Tip, BoxCollider: {}}]}
- {name: New, children: [{name: Body, children: [{name: Arm}]}]}
- {name: Aid, TargetColliderTransfer: {source: Old, target: New, start: true}}
)");
    Step(2);
    EXPECT_EQ(ObjectAt("New/Body/Arm/Hand").Position(), Vec3(1, 2, 0));
    EXPECT_EQ(ObjectAt("New").Position(), Vec3(1, 2, 0));
    // Tail has no namesake under New, so Tip stays with the source, which has been renamed.
    EXPECT_TRUE(ObjectAt("Old_old").FindChild("Tail/Tip"));
    EXPECT_EQ(log.Count("修改成功：Hand"), 1);
    EXPECT_EQ(log.Count("未找到: Tail"), 1);
}

}  // namespace
}  // namespace corallune
