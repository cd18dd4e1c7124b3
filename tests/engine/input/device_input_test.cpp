/*
 * Sends SDL events through DeviceInput for a window wider than the picture, one frame for each
 * event, and checks the positions and finger numbers that Input then reports.
 */
#include "engine/input/device_input.h"

#include <SDL2/SDL_events.h>

#include "support/screen_test.h"

namespace corallune {
namespace {

/// The picture is 540 x 720, between bars 370 wide.
constexpr PixelSize WIDE_WINDOW{1280, 720};

class DeviceInputTest : public ScreenTest {
protected:
    void Report(SDL_Event event) {
        m_device.Translate(event, WIDE_WINDOW);
        Step(1);
    }

    void Click(int x, int y) {
        Report(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
    }

private:
    DeviceInput m_device;
};

TEST_F(DeviceInputTest, TheMouseIsMappedIntoThePictureAndTheBarsTakeNoPress) {
    Click(100, 100);
    EXPECT_EQ(Input::TouchCount(), 0);
    // A quarter of the picture from its left and from its top. On a screen of 768 x 1024 with y
    // upward, that is 192 and 768.
    Click(370 + 135, 180);
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(192, 768));
    // Beyond the picture's right and bottom edges, so the position is held at that corner.
    Report({.motion = {.type = SDL_MOUSEMOTION, .x = 1200, .y = 900}});
    EXPECT_EQ(Input::PointerPosition(), Vec2(768, 0));
    Report({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(DeviceInputTest, FingersKeepTheirNumbersWhileOthersComeAndGo) {
    const auto finger = [&](Uint32 type, SDL_FingerID id, float y) {
        Report({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = y}});
    };
    // An id too large for 32 bits, which a narrower type would cut to 0.
    finger(SDL_FINGERDOWN, 1LL << 40, 0.5f);
    finger(SDL_FINGERDOWN, 7, 0.5f);
    finger(SDL_FINGERUP, 1LL << 40, 0.5f);
    finger(SDL_FINGERMOTION, 7, 0.25f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].finger, 2);
    // SDL's y runs downward from 0 to 1, so 0.5 to 0.25 is a rise of 0.25 * 1024.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, 256));
}

}  // namespace
}  // namespace corallune
