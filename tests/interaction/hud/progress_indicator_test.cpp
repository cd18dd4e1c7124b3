/*
 * Drives a progress bar by direct calls and by messenger events, then compares its fill, its
 * stored values and the place of its mark. The bar starts inactive in the scene, so the
 * constructor shows the key "Soap" before each test. The fill moves by the frame and hiding takes
 * time, hence both Step and Advance.
 */
#include "interaction/hud/progress_indicator.h"

#include "engine/ui/image.h"
#include "shell/events/messenger.h"
#include "support/world_test.h"

namespace corallune {
namespace {

class ProgressIndicatorTest : public WorldTest {
protected:
    ProgressIndicatorTest() {
        LoadScene(
            "[{template: MainCamera}, {template: Canvas, children: [{template: level/ProgressBar, active: false}]}]");
        Bar().showProgress("Soap");
    }

    static ProgressIndicator& Bar() { return Find<ProgressIndicator>("ProgressBar"); }
    static float Fill() { return Bar().progress->fillAmount; }
    static void Report(const char* key, float value) { Messenger::DispatchEvent(EVENT_SET_PROGRESS, key, value); }
    static void ExpectMarkAtFill() {
        const Rect track = Bar().progress->GetRect().WorldBounds();
        EXPECT_NEAR(Bar().mark->Position().x, track.x + track.width * Fill(), 1e-3);
    }
};

TEST_F(ProgressIndicatorTest, GrowsInWholeStepsAndNeverShrinks) {
    Report("Soap", 0.1f);
    Step(5);
    EXPECT_NEAR(Fill(), 0.04, 1e-5);
    Report("Soap", 0.01f);
    Report("Never shown", 0.9f);
    Step(30);
    // The fill grows by 0.008 a frame, so 5 frames gave 0.04. It rests at 12 x 0.008 = 0.096,
    // since a thirteenth step would make 0.104 and pass the reported 0.1.
    EXPECT_NEAR(Fill(), 0.096, 1e-5);
    EXPECT_EQ(Bar().GetProgress("Soap"), 0.1f);
    EXPECT_TRUE(Bar().mark->IsActive());
    ExpectMarkAtFill();
}

TEST_F(ProgressIndicatorTest, JumpsBetweenKeysAndForgetsOneThatIsReset) {
    Report("Soap", 0.3f);
    Bar().showProgress("Comb");
    EXPECT_EQ(Fill(), 0);
    // Comb is on show now, so this report moves the fill at once but leaves the 0.3 stored for
    // Soap as it was.
    Report("Soap", 0.6f);
    EXPECT_EQ(Fill(), 0.6f);
    EXPECT_EQ(Bar().GetProgress("Soap"), 0.3f);
    ExpectMarkAtFill();

    Bar().resetProgress("");
    EXPECT_EQ(log.Count("this was something wrong with the key: "), 1);
    EXPECT_EQ(Fill(), 0);
    Bar().showProgress("Soap");
    EXPECT_EQ(Fill(), 0.3f);
    Messenger::DispatchEvent(EVENT_RESET_PROGRESS, "Soap");
    EXPECT_EQ(Bar().GetProgress("Soap"), 0);
    ExpectMarkAtFill();
}

TEST_F(ProgressIndicatorTest, HidesWhenFullAndThenAnswersOnlyADirectCall) {
    Report("Soap", 5);
    Step(123);
    EXPECT_EQ(Bar().GetProgress("Soap"), 5);
    // The 124th frame brings the fill to about 0.992, which already counts as full and clears the
    // stored value.
    Step();
    EXPECT_EQ(Bar().GetProgress("Soap"), 0);
    Advance(0.35);
    Messenger::DispatchEvent(EVENT_SHOW_PROGRESS, "Comb");
    EXPECT_FALSE(Bar().Object().IsActive());

    Bar().showProgress("Comb");
    Bar().hideProgress();
    Bar().showProgress("Comb");
    // Longer than the 0.35 s that hiding was given above, so a hiding still under way would have
    // ended by now.
    Advance(1);
    EXPECT_TRUE(Bar().mark->IsActive()) << "showing calls a hiding off";
}

}  // namespace
}  // namespace corallune
