/*
 * Taps buttons in small scenes and checks what they do: open a page, scroll a view by a step, or
 * bounce. Scenes are written as text and mostly put on the canvas through LoadOnCanvas. Taps and
 * drags are given in world units, 100 canvas units each, and Advance then lets the motion run
 * before its result is read.
 */
#include "engine/input/application.h"
#include "engine/ui/scroll_view.h"
#include "shell/shell_fixture.h"
#include "shell/widgets/more_game_button.h"

namespace corallune {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class WidgetButtonTest : public ShellTest {
protected:
    // The children are added to the last entry of STAGE, so that entry must stay the canvas. The
    // others stand beside it at the top level and need their own leading dash and line end.
    void LoadOnCanvas(const std::string& children, const std::string& others = "") {
        LoadScene(STAGE + ("  children: [" + children + "]\n" + others));
        Step(2);
    }
};

TEST_F(WidgetButtonTest, MoreGamesOpensTheShippedPageUnlessAHostIsSet) {
    // A reference to the application's own list, which grows over the scenes of this test.
    const auto& opened = Application::Current().OpenedAddresses();
    LoadOnCanvas("{template: MoreGamesButton}");
    Tap({0, 0});
    EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("file://"), EndsWith("/pages/CoralluneGoogle.html"))));

    Resources::AddText("data", "more_games", "host: https://example.org");
    LoadOnCanvas(
        "{template: MoreGamesButton, UIEffect: {appearDirection: left, appearOffset: 2}, "
        "MoreGameButton: {autoShow: true, showDelay: 1}}");
    Advance(0.8);
    Tap({0, 0});
    EXPECT_EQ(opened.size(), 1u) << "it has not slid in yet";
    Advance(1);
    Tap({0, 0});
    // The host takes the place of the shipped folder, and the page keeps its file name.
    EXPECT_EQ(opened.back(), "https://example.org/CoralluneGoogle.html");

    Find<MoreGameButton>("MoreGamesButton").androidUrl = "";
    Tap({0, 0});
    // With an empty address the tap opens nothing, so the count stays at 2.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WidgetButtonTest, ArrowsScrollByATenthUntilTheEnd) {
    // A step is refused only when the view is already at that end. One that starts just short of
    // it is made in full and may pass it, as from 0.05 to -0.05.
    const struct {
        std::string direction;
        Vec2 from, to;
    } cases[] = {
        {"LeftBtn", {0.5f, 0.5f}, {0.4f, 0.5f}},    {"LeftBtn", {0, 0.5f}, {0, 0.5f}},
        {"LeftBtn", {0.05f, 0.5f}, {-0.05f, 0.5f}}, {"RightBtn", {0.5f, 1}, {0.6f, 1}},
        {"TopBtn", {0, 0.5f}, {0, 0.4f}},           {"DownBtn", {0.5f, 0.5f}, {0.5f, 0.6f}},
        {"DownBtn", {0.5f, 1}, {0.5f, 1}},
    };
    for (const auto& [direction, from, to] : cases) {
        LoadOnCanvas(
            "{name: View, ScrollView: {content: ./Content, ends: free}, "
            "children: [{name: Content, RectTransform: {size: 1100}}]}, "
            "{name: Arrow, Image: {}, ScrollButtonController: {scrollRect: View, direction: " +
            direction + "}}");
        auto& view = Find<ScrollView>("View");
        view.SetNormalizedPosition(from);
        Tap({0, 0});
        Advance(0.5);
        EXPECT_LT(glm::distance(view.NormalizedPosition(), to), 1e-3f) << direction << " from " << from.x;
    }
}

TEST_F(WidgetButtonTest, AnArrowLeavesTheOtherAxisWhereTheFingerPutsIt) {
    for (const auto& [direction, across] : {std::pair{"RightBtn", Vec2(0, 1)}, {"DownBtn", Vec2(1, 0)}}) {
        // The arrow lies below the view, so the tap and the drag don't meet. Without inertia the
        // content stops where the finger leaves it.
        LoadOnCanvas(
            "{name: View, RectTransform: {size: 400}, ScrollView: {content: ./Content, ends: free, inertia: false}, "
            "children: [{name: Content, RectTransform: {size: 1100}, Image: {}}]}, "
            "{name: Arrow, position: [0, -450], Image: {}, ScrollButtonController: {scrollRect: View, direction: " +
            std::string(direction) + "}}");
        auto& view = Find<ScrollView>("View");
        view.SetNormalizedPosition({0.5f, 0.5f});
        Tap({0, -4.5f});
        // The drag begins while the arrow's scroll is still running, and neither may stop the
        // other.
        Drag(Vec2(0), across, 10);
        Advance(0.5);
        // The finger moved the content by 90 of the 700 units that it can scroll; the first 10 start the drag.
        const Vec2 along = Vec2(1) - across;
        EXPECT_NEAR(glm::dot(view.NormalizedPosition(), along), 0.6f, 1e-3f) << direction;
        EXPECT_NEAR(glm::dot(view.NormalizedPosition(), across), 0.5f - 90.f / 700, 1e-3f) << direction;
    }
}

TEST_F(WidgetButtonTest, ASpriteBouncesBackToItsOwnScaleAndNotThroughTheUi) {
    LoadOnCanvas("{name: Cover, position: [-60, 0], Image: {}}",
                 "- {name: Icon, scale: 2, BoxCollider: {}, MoreGameAnim: {}}");
    const SceneObject& icon = ObjectAt("Icon");
    // The image on the canvas covers this part of the icon and takes the tap; the next tap misses
    // the icon altogether.
    Tap({-0.6f, 0});
    Tap({2, 0});
    Advance(0.1);
    EXPECT_EQ(icon.LocalScale().x, 2);

    for (int tap = 0; tap < 2; ++tap) {
        Tap({0.5f, 0});
        Advance(0.17);
        // The second tap comes while the icon is still enlarged. It must reach the same 1.07 times
        // 2 again: a bounce that started from 2.14 would reach about 2.29 and not return to 2.
        EXPECT_NEAR(icon.LocalScale().x, 2.14f, 0.01f);
    }
    Advance(0.3);
    EXPECT_EQ(icon.LocalScale(), Vec3(2, 2, 1));
}

TEST_F(WidgetButtonTest, ASpriteWithNoCameraToSeeItTakesNoTaps) {
    LoadScene("- {name: Icon, scale: 2, BoxCollider: {}, MoreGameAnim: {}}");
    // A point on the screen, since there is no camera to turn a world point into one.
    Tap(ScreenPoint{384, 512});
    Advance(0.2);
    EXPECT_EQ(ObjectAt("Icon").LocalScale().x, 2);
    // The tap must not make a sound either, which the diary would have noted.
    diary.Expect({});
}

}  // namespace
}  // namespace corallune
