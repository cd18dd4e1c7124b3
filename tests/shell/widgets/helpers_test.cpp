/*
 * Checks the static helpers for input, screen edges and rectangles, and the components that settle
 * scales and names when a scene starts. Except for the rectangles, the tests run on the fixture's
 * canvas and send touches through its input queue.
 */
#include "engine/ui/canvas_fixture.h"
#include "shell/widgets/input_util.h"
#include "shell/widgets/math_util.h"
#include "shell/widgets/native_2d_screen_util.h"

namespace corallune {
namespace {

using HelpersTest = CanvasFixture;

TEST_F(HelpersTest, AnyFingerOnTheUIOrTheOverlayCounts) {
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    LoadCanvas("\n    - {name: Panel, Image: {}}");
    Press(At(200, 200));
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    // The first finger stays down beside the panel, so a single finger on it is enough.
    Press(At(0, 0), 1);
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
    Release(1);
    Step();
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    // The flag counts by itself: finger 1 has been lifted from the panel.
    InputUtil::isOnUI = true;
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
}

TEST_F(HelpersTest, TheScreensPointsFollowTheCamera) {
    using namespace Native2dScreenUtil;
    LoadCanvas(" []");
    SceneObject::FindWithTag("MainCamera")->SetPosition(Vec2(5, 1));
    // The edges lie 3.84 and 5.12 units from the camera at (5, 1), so the right one is at 5 + 3.84
    // = 8.84.
    EXPECT_THAT(GetScreenTopRight(), IsAt(8.84f, 6.12f));
    EXPECT_THAT(GetScreenBottomLeft(), IsAt(1.16f, -4.12f));
    EXPECT_THAT(Vec2(GetScreenWidth(), GetScreenHeight()), IsAt(7.68f - 5, 10.24f - 1));
}

TEST_F(HelpersTest, ScalesAndNamesAreFixedOnceTheSceneRuns) {
    LoadCanvas(R"(
    - name: Row
      scale: 2
      RootScale: {}
      NameHelper: {namePrefix: P, 开始更改: true}
      children: [{name: A}, {name: B, scale: 3, Native2DLayerScaler: {referenceCanvas: /Canvas}}])");
    EXPECT_THAT(ObjectAt("Row").Scale(), IsAt(2, 2));
    // From 3 to the canvas's scale, a hundredth, times 100.
    EXPECT_THAT(ObjectAt("Row/P2").LocalScale(), IsAt(1, 1));
    EXPECT_EQ(log.Count("更改完成"), 1);
}

TEST(MathUtil, RectanglesAreFlippedInPlaceAndMustMoreThanTouch) {
    // The first rectangle covers 0 to 2 on both axes, and the second begins at x = 2, so they
    // share only an edge.
    Rect flipped{2, 2, -2, -2}, beside{2, 0, 1, 1}, inside{1, 1, 3, 3};
    EXPECT_FALSE(MathUtil::Intersect(flipped, beside));
    EXPECT_EQ(flipped, (Rect{0, 0, 2, 2}));
    EXPECT_TRUE(MathUtil::Intersect(flipped, inside));
}

}  // namespace
}  // namespace corallune
