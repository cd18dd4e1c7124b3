/*
 * Checks where canvas rectangles end up after changes to the screen, their parents, their tweens
 * or their layout groups. The tests load small trees and compare sizes and anchored positions in
 * points, or world positions in units of 100 points. The screen starts at 768 x 1024; where a test
 * narrows it to 576, a step runs before the new places are read.
 */
#include "canvas_fixture.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"

namespace corallune {
namespace {

using RectTransformTest = CanvasFixture;

TEST_F(RectTransformTest, AnchorsFollowTheScreenAlsoWhileInactive) {
    LoadCanvas(R"(
    - {name: Home, position: [70, -60], RectTransform: {anchor: top-left}, Image: {sprite: ui/home}}
    - name: Bar
      active: false
      RectTransform: {anchor: stretch-bottom, size: [-40, 100], pivot: [0.5, 0]}
      children: [{name: Next, position: [-30, 0], RectTransform: {anchor: right}}]
    - {name: Half, RectTransform: {anchor: [0.5, 0, 1, 1]}})");
    // Home lies at -384 + 70 = -314 points, so -3.14. Next hangs on the right edge of the inactive
    // Bar, which is 768 - 40 = 728 wide: 364 - 30 = 334 across, and -512 + 50 = -462 up, the
    // middle of Bar.
    EXPECT_THAT(RectOf("Home").Object().Position(), IsAt(-3.14f, 4.52f));
    EXPECT_THAT(RectOf("Home").Size(), IsAt(112, 112));
    EXPECT_THAT(RectOf("Bar/Next").Object().Position(), IsAt(3.34f, -4.62f));

    Screen::FitTo({576, 1024});
    Step();
    EXPECT_THAT(RectOf("Home").Object().Position(), IsAt(-2.18f, 4.52f));
    EXPECT_THAT(RectOf("Home").AnchoredPosition(), IsAt(70, -60));
    EXPECT_THAT(RectOf("Bar").Size(), IsAt(536, 100));
    EXPECT_THAT(RectOf("Bar/Next").Object().Position(), IsAt(2.38f, -4.62f));
    EXPECT_THAT(RectOf("Half").Size(), IsAt(288, 1024));

    // Bar's pivot is at its bottom, so it grows upwards and its middle rises to -512 + 100 = -412.
    // Next follows without a step in between.
    RectOf("Bar").SetHeight(200);
    EXPECT_THAT(RectOf("Bar/Next").Object().Position(), IsAt(2.38f, -4.12f));
    EXPECT_THAT(RectOf("Bar").Size(), IsAt(536, 200));
}

TEST_F(RectTransformTest, StaysCoherentWhenMovedCopiedAndGivenAnotherParent) {
    LoadCanvas(R"(
    - name: Slot
      position: [100, 0]
      RectTransform: {size: 200}
      children: [{name: Tool, position: [10, -10], RectTransform: {anchor: top-left, size: 50}}])");
    RectTransform& tool = RectOf("Slot/Tool");
    SceneObject& slot = RectOf("Slot").Object();
    const SceneObject& twin = tool.Object().Copy(&slot);
    EXPECT_THAT(twin.LocalPosition(), IsAt(-90, 90));
    EXPECT_THAT(twin.Need<RectTransform>().Size(), IsAt(50, 50));

    // A new parent leaves the world position as it was and works the anchored one out anew: seen
    // from the canvas corner at (-384, 512), the point (10, 90) is (394, -422).
    tool.Object().SetParent(slot.Parent());
    EXPECT_THAT(tool.Object().Position(), IsAt(0.1f, 0.9f));
    EXPECT_THAT(tool.AnchoredPosition(), IsAt(394, -422));
    // This is the middle of Slot, which is 100 to the right of its top-left corner and 100 below
    // it.
    tool.Object().SetPosition(Vec2(1, 0));
    tool.Object().SetParent(&slot);
    EXPECT_THAT(tool.AnchoredPosition(), IsAt(100, -100));

    MoveAnchoredX(tool, 0, 1);
    MoveAnchoredY(tool, -20, 1);
    Advance(0.5f);
    // The tweens steer the anchored position, so widening Slot halfway doesn't spoil them. Its
    // left edge moves out to -200, and their end at (0, -20) from that corner is (-200, 80) from
    // its middle.
    RectOf("Slot").SetWidth(400);
    Advance(0.6f);
    EXPECT_THAT(tool.Object().LocalPosition(), IsAt(-200, 80));
}

TEST_F(RectTransformTest, APopupMadeAtTheTopLevelFillsTheCanvasThatItIsPutUnder) {
    LoadCanvas(" []");
    AddTemplate("Popup", R"(
name: Popup
RectTransform: {anchor: stretch}
Canvas: {sortingOrder: 5}
children: [{name: Close, position: [-50, -50], RectTransform: {anchor: top-right}}])");
    SceneObject& popup = *Template::Create("Popup");
    popup.SetParent(SceneObject::FindWithTag("Canvas"));
    // Taking a parent keeps the popup's place in the world, so its local scale and position have
    // to be set back before it can fill the canvas.
    popup.SetLocalScale(1);
    popup.SetLocalPosition(Vec3(0));
    Screen::FitTo({576, 1024});
    Step();
    EXPECT_THAT(RectOf("Popup").Size(), IsAt(576, 1024));
    EXPECT_THAT(RectOf("Popup/Close").Object().Position(), IsAt(2.38f, 4.62f));
}

TEST_F(RectTransformTest, NestedGroupsAndFittersSettleInOneFrameAndThenLeaveTheChildrenAlone) {
    LoadCanvas(R"(
    - name: Column
      RectTransform: {pivot: [0, 1]}
      ColumnLayout: {spacing: 10, padding: [1, 2, 3, 4], alignment: top-left}
      SizeFitter: {fitWidth: true, fitHeight: true}
      children:
        - name: Row
          RowLayout: {spacing: 20}
          SizeFitter: {fitWidth: true, fitHeight: true}
          children:
            - {name: A, RectTransform: {size: [100, 40]}}
            - {name: Hidden, active: false, RectTransform: {size: 80}}
            - {name: B, RectTransform: {size: [60, 20], pivot: 0, anchor: top-right}}
        - name: Grid
          RectTransform: {size: 110}
          GridLayout: {cellSize: 50, spacing: 10}
          SizeFitter: {fitHeight: true}
          children: [{name: C, Image: {}}, {name: D, Image: {}}, {name: E, Image: {}}])");
    // Gives the top-left corner in points whatever the pivot and anchor. Column's own corner is
    // the origin, as its pivot sits there on the middle of the screen.
    const auto topLeft = [](std::string_view path) {
        const Rect bounds = RectOf(path).WorldBounds();
        return Vec2(bounds.x, bounds.Max().y) * 100.f;
    };
    // The width is 100 + 20 + 60 plus padding 1 + 3 = 184, the height 40 + 10 + 110 plus padding 2
    // + 4 = 166. Padding reads left, bottom, right, top: D starts at 4 + 40 + 10 = 54 below the
    // top.
    EXPECT_THAT(RectOf("Column").Size(), IsAt(184, 166));
    EXPECT_THAT(topLeft("Column/Row/B"), IsAt(121, -14));
    EXPECT_THAT(topLeft("Column/Grid/D"), IsAt(61, -54));
    EXPECT_THAT(topLeft("Column/Grid/E"), IsAt(1, -114));
    EXPECT_THAT(RectOf("Column/Grid/E").Size(), IsAt(50, 50));

    // A child moved by hand keeps its place over a step, as long as nothing calls for a new
    // layout.
    RectOf("Column/Row/A").SetAnchoredY(25);
    Step();
    EXPECT_FLOAT_EQ(RectOf("Column/Row/A").AnchoredPosition().y, 25);

    // Hidden adds 80 + 20 to the width and makes the row 80 high. B, centred in it, now starts at
    // 4 + (80 - 20) / 2 = 34 below the top.
    RectOf("Column/Row/Hidden").Object().SetActive(true);
    Step();
    EXPECT_THAT(RectOf("Column").Size(), IsAt(284, 206));
    EXPECT_THAT(topLeft("Column/Row/B"), IsAt(221, -34));
}

}  // namespace
}  // namespace corallune
