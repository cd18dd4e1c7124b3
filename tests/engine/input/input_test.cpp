/*
 * Posts input events and checks what Input shows frame by frame. Play steps until the queue is
 * empty and writes down each touch, so a test can compare a whole gesture with one string. The
 * cases cover events that crowd together, presses cut short, second fingers, keys and tilt, and
 * what the application agrees to open.
 */
#include "engine/input/application.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

class InputTest : public ScreenTest {
protected:
    /// What the fingers do in each frame until the queue is empty, such as "0v@10 | 0>@30 | 0^@30".
    std::string Play(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Post(event);
        std::string story;
        while (Input::Pending()) {
            Step(1);
            for (const Touch& touch : Input::Touches()) {
                // The phase's number picks the sign, so the string must keep the order of the
                // enum. A cancelled touch shows x whatever its phase.
                const char phase = touch.cancelled ? 'x' : "v>.^"[static_cast<int>(touch.phase)];
                story += fmt::format("{}{}@{} ", touch.finger, phase, touch.position.x);
            }
            story += Input::Pending() ? "| " : "";
        }
        return story;
    }

    static InputEvent Down(float x, int finger = 0) { return InputEvent::Down({x, 0}, finger); }
    static InputEvent Move(float x, int finger = 0) { return InputEvent::Move({x, 0}, finger); }
    static InputEvent Up(float x, int finger = 0) { return InputEvent::Up({x, 0}, finger); }
};

TEST_F(InputTest, EventsThatArriveTogetherAreAllSeenInOrder) {
    // Press and release get a frame each, so a tap posted at once isn't lost.
    EXPECT_EQ(Play({Down(10), Up(10), Down(20), Up(20)}), "0v@10 | 0^@10 | 0v@20 | 0^@20 ");
    // The move before the press makes no touch. Those after it merge into one frame, which already
    // stands at the release's position, 40.
    EXPECT_EQ(Play({Move(5), Down(10), Move(20), Move(30), Up(40)}), "0v@10 | 0>@40 | 0^@40 ");
    // Without a press there is no touch to report, but the move still places the pointer.
    EXPECT_EQ(Play({Up(10), Move(70)}), "");
    EXPECT_EQ(Input::PointerPosition().x, 70);
}

TEST_F(InputTest, EveryPressEndsInARelease) {
    EXPECT_EQ(Play({Down(10), Down(20, 1), InputEvent::FocusLost()}), "0v@10 1v@20 | 0x@10 1x@20 ");
    EXPECT_TRUE(Input::PointerWentUp() && Input::LostFocus());
    // Losing the focus ended this finger's touch, so what it does afterwards is dropped.
    EXPECT_EQ(Play({Move(30, 1), Up(30, 1)}), "");

    // A second press of a held finger first cancels the old touch, then starts a new one a frame
    // later.
    EXPECT_EQ(Play({Down(10), Down(50)}), "0v@10 | 0x@10 | 0v@50 ") << "the first release never arrived";
}

TEST_F(InputTest, ASecondFingerNeverBecomesThePrimaryPointer) {
    Play({Down(10, 1), Down(20, 2), Move(25, 2)});
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition().x, 10);
    Play({Up(10, 1)});
    EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld());
    Play({Move(30, 2), Up(30, 2)});
    EXPECT_FALSE(Input::PointerWentUp());
    // Finger 2 stays secondary after finger 1 has lifted: neither its move to 30 nor its release
    // reaches the pointer.
    EXPECT_EQ(Input::PointerPosition().x, 10);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilLifted) {
    Input::SetMultiTouch(false);
    // Finger 2 went down while finger 1 was held, so its move and release are ignored even after
    // finger 1 has lifted; its next press counts.
    EXPECT_EQ(Play({Down(10, 1), Down(20, 2), Up(10, 1), Move(30, 2), Up(30, 2), Down(40, 2)}),
              "1v@10 | 1^@10 | 2v@40 ");
}

TEST_F(InputTest, AQuickKeyPressIsSeenOnceAndArrowsTiltUntilTheFocusGoes) {
    Input::Post(InputEvent::KeyDown(Key::Back));
    // Posted together with the press, yet the release must wait for the next frame.
    Input::Post(InputEvent::KeyUp(Key::Back));
    Step(1);
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    Step(1);
    EXPECT_TRUE(Input::KeyWentUp(Key::Back) && !Input::KeyWentDown(Key::Back));

    Post(InputEvent::Tilt(0.1f));
    Post(InputEvent::KeyDown(Key::Left));
    // The held arrow outweighs the device's own tilt of 0.1.
    EXPECT_LT(Input::Tilt(), -0.3f);
    LoseFocus();
    // Losing the focus lets go of the arrow, and the device's tilt shows again.
    EXPECT_EQ(Input::Tilt(), 0.1f);
}

TEST_F(InputTest, TheApplicationOpensOnlyWebAddressesAndShippedPages) {
    Application& application = Application::Current();
    application.OpenAddress("https://example.org/more");
    application.OpenAddress("file:///etc/passwd");
    application.OpenPage("../index.tsv");
    // There, but by a name that the index doesn't list, so that its seal would not be checked.
    application.OpenPage("./privacy.html");
    application.OpenPage("privacy.html");
    EXPECT_THAT(application.OpenedAddresses(),
                testing::ElementsAre("https://example.org/more", testing::EndsWith("/pages/privacy.html")));
    // The file address and the first two pages are refused, each with one message.
    EXPECT_EQ(log.Count("Refused to open") + log.Count("No page"), 3);
    EXPECT_EQ(log.Count("the index doesn't list"), 1);
}

}  // namespace
}  // namespace corallune
