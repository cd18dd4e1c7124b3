/*
 * Checks a close button that pops up beyond its full size, settles at 1 and, once tapped, shrinks
 * to 0 and goes inactive.
 */
#include "interaction/hud/second_scroll_view.h"

#include "support/screen_test.h"

namespace corallune {
namespace {

using SecondScrollViewTest = ScreenTest;

TEST_F(SecondScrollViewTest, TheCloseButtonPopsUpAndShrinksAwayAgainAndAgain) {
    LoadScene(R"(
- template: MainCamera
- template: Canvas
  SecondScrollView: {closeBtn: Close}
  children: [{name: Close, active: false, Image: {}, UITouchScale: {}}]
)");
    const SceneObject& close = ObjectAt("Close");
    Step();
    // The second round starts from what the first leaves, an inactive button at scale 0, and must
    // run just the same.
    for (int round = 0; round < 2; ++round) {
        Find<SecondScrollView>("Canvas").CloseBtnAnimation();
        Advance(0.2);
        EXPECT_NEAR(close.LocalScale().x, 1.2f, 0.02f);
        Advance(0.3);
        EXPECT_EQ(close.LocalScale().x, 1);
        Tap(close);
        EXPECT_NEAR(AdvanceUntil([&] { return !close.IsActive(); }), 1, 0.05);
        EXPECT_EQ(close.LocalScale().x, 0);
    }
}

}  // namespace
}  // namespace corallune
