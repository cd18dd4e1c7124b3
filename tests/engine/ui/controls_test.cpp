/*
 * Plays finger and wheel input against buttons, toggles and scroll views on a rendered canvas,
 * then checks their callbacks, pixels and content positions. Input is posted at canvas positions,
 * and simulated time runs between press and release, because squashing, coasting and springing
 * back all depend on it. The scroll tests share one horizontal strip and read the place of its
 * content.
 */
#include "canvas_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"

namespace corallune {
namespace {

using testing::ElementsAre;
using ControlsTest = CanvasFixture;

TEST_F(ControlsTest, AButtonSquashesWithoutTouchingItsScaleAndClicksOnlyWhenUsable) {
    LoadCanvas(R"(
    - {name: Panel, CanvasGroup: {}, children: [{name: Play, RectTransform: {size: 200}, Image: {}, Button: {}}]})");
    Button& button = RectOf("Panel/Play").Need<Button>();
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });

    Press(At(0, 97));
    Advance(0.2f);
    // The button reaches 100 from its middle. Once squashed it no longer covers 97, yet its
    // transform keeps a scale of 1.
    EXPECT_THAT(PixelAt(At(0, 97)), LooksLike(BLACK));
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
    Release();
    EXPECT_EQ(clicks, 1) << "the edge that shrank away from the finger still counts";
    Advance(1);
    EXPECT_THAT(PixelAt(At(0, 97)), LooksLike(WHITE));

    // None of the next three may click: the finger leaves the button, the button is switched off,
    // or the group above it is.
    Drag(At(0, 0), At(300, 0));
    button.interactable = false;
    Tap(At(0, 0));
    button.interactable = true;
    button.Object().GetAbove<CanvasGroup>()->interactable = false;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnUnlessItAllowsNone) {
    LoadCanvas(R"(
    - name: Set
      ToggleGroup: {}
      children:
        - {name: A, Image: {}, Toggle: {isOn: true}}
        - {name: B, position: [200, 0], Image: {}, Toggle: {onMark: ./Tick}, children: [{name: Tick, Image: {}}]})");
    std::vector<std::string> changes;
    for (Toggle* toggle : SceneObject::FindAll<Toggle>()) {
        toggle->onValueChanged.Add(toggle,
                                   [&, toggle](bool on) { changes.push_back(toggle->Name() + (on ? "+" : "-")); });
    }
    const SceneObject& tick = RectOf("Set/B/Tick").Object();
    EXPECT_FALSE(tick.IsActive());
    Tap(At(200, 0));
    // Tapping the toggle that is already on changes nothing while the group insists on one, so no
    // further entry appears.
    Tap(At(200, 0));
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
    EXPECT_TRUE(tick.IsActive());

    tick.GetAbove<ToggleGroup>()->allowSwitchOff = true;
    Tap(At(200, 0));
    EXPECT_THAT(changes, ElementsAre("A-", "B+", "B-"));
}

class ScrollViewTest : public CanvasFixture {
protected:
    /// It scrolls from x 0 to -1600.
    ScrollView& LoadStrip() {
        LoadCanvas(R"(
    - name: Strip
      RectTransform: {size: [400, 200]}
      Image: {}
      RectMask: {}
      ScrollView: {content: ./Content, vertical: false}
      children: [{name: Content, RectTransform: {anchor: stretch-left, pivot: [0, 0.5], size: [2000, 0]}}])");
        return RectOf("Strip").Need<ScrollView>();
    }

    static Vec2 Scrolled() { return RectOf("Strip/Content").AnchoredPosition(); }
};

TEST_F(ScrollViewTest, FollowsTheFingerCoastsAfterAFlickAndStopsUnderAPress) {
    LoadStrip();
    Press(At(150, 0));
    MoveTo(At(130, 0));
    MoveTo(At(30, 60), 5);
    // Measured from 130, not from the press at 150: the first move starts the drag without moving
    // the content. The 60 upwards is ignored because only horizontal scrolling is on.
    EXPECT_THAT(Scrolled(), IsAt(-100, 0));
    Advance(0.5f);
    Release();
    Advance(0.5f);
    EXPECT_THAT(Scrolled(), IsAt(-100, 0)) << "a finger that rested gives no push";

    Drag(At(150, 0), At(50, 0), 5);
    Advance(0.2f);
    // The content was at -100 and the finger travelled 100, so anything past -200 comes from
    // coasting.
    EXPECT_LT(Scrolled().x, -250);
    Press(At(0, 0));
    const Vec2 caught = Scrolled();
    Advance(0.2f);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, GivesWayPastItsEndAndSpringsBack) {
    ScrollView& view = LoadStrip();
    Press(At(-150, 0));
    MoveTo(At(150, 0), 10);
    // The finger moves 300 past the start, but the content gives way by less than half of that.
    EXPECT_THAT(Scrolled().x, testing::AllOf(testing::Gt(50), testing::Lt(150)));
    Release();
    Advance(1.5f);
    EXPECT_THAT(Scrolled(), IsAt(0, 0));

    view.ends = ScrollView::Ends::Clamped;
    ScrollTo(view, {1, 0}, 0.2f);
    Advance(0.3f);
    EXPECT_THAT(Scrolled(), IsAt(-1600, 0));
    // Pulls further towards the end already reached; clamped, the content must not budge.
    Drag(At(150, 0), At(-150, 0));
    EXPECT_THAT(view.NormalizedPosition(), IsAt(1, 0));
    Post(InputEvent::Wheel({0, 1}));
    // One notch of a vertical wheel moves this horizontal strip 60 units back towards its start.
    EXPECT_THAT(Scrolled(), IsAt(-1540, 0));
}

TEST_F(ScrollViewTest, KeepsItsPlaceWhileScaledToNothingAndPullsInContentThatShrinks) {
    ScrollView& view = LoadStrip();
    view.SetNormalizedPosition({0.5f, 0});
    view.Object().SetLocalScale(0);
    Advance(0.5f);
    // Halfway along the 1600 units of travel. A view scaled to zero has no size on screen, which
    // must not disturb the place.
    EXPECT_THAT(Scrolled(), IsAt(-800, 0));
    view.content->SetWidth(100);
    Advance(1.5f);
    // Content of 100 is narrower than the view's 400, so there is nothing to scroll and it returns
    // to 0, even while the scale is still zero.
    EXPECT_THAT(Scrolled(), IsAt(0, 0));
}

TEST_F(ScrollViewTest, TellsOfALayoutOnlyWhenItsShapeHasChanged) {
    struct Counting : ScrollView {
        int layouts = 0;
        void AfterLayout() override { ++layouts; }
    };
    LoadStrip().DestroyNow();
    auto& view =
        RectOf("Strip").Object().Add<Counting>([](Counting& added) { added.content = RectOf("Strip/Content"); });
    Drag(At(150, 0), At(50, 0));
    // The one layout is the first; dragging moves the content without changing its shape.
    EXPECT_EQ(view.layouts, 1);
    view.content->SetWidth(900);
    Step(3);
    EXPECT_EQ(view.layouts, 2);
}

}  // namespace
}  // namespace corallune
