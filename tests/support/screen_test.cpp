/*
 * Turns the gestures of a test into input events and runs frames until the queue has taken them.
 * Places in the world go through the main camera first, and pixels are read back from a capture of
 * the screen.
 */
#include "support/screen_test.h"

#include "engine/render/camera.h"

namespace corallune {
namespace {

MATCHER_P2(IsNear, wanted, tolerance, "looks like " + testing::PrintToString(wanted)) {
    const glm::ivec4 off = glm::abs(glm::ivec4(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b, arg.a - wanted.a));
    // The channel that is furthest off decides, alpha included.
    return std::max({off.r, off.g, off.b, off.a}) <= tolerance;
}

}  // namespace

Vec2 Spot::OnScreen() const {
    if (!m_inWorld) return m_point;
    if (!Camera::Main()) throw std::logic_error("the test's scene has no main camera");
    return Camera::Main()->WorldToScreen(m_point);
}

void ScreenTest::Post(const InputEvent& event) {
    Input::Post(event);
    while (Input::Pending()) Step(1);
}

void ScreenTest::MoveTo(Spot to, int frames, int finger) {
    // The end is worked out once, so a camera that moves during the gesture doesn't shift it.
    const Vec2 start = PositionOf(finger), end = to.OnScreen();
    for (int frame = 1; frame <= frames; ++frame) {
        // Four frames from 0 to 100 give 25, 50, 75 and 100; the last one takes the end itself,
        // free of rounding.
        Post(InputEvent::Move(frame == frames ? end : Lerp(start, end, static_cast<float>(frame) / frames), finger));
    }
}

void ScreenTest::Tap(Spot at, int finger) {
    Press(at, finger);
    Release(finger);
}

void ScreenTest::Drag(Spot from, Spot to, int frames, int finger) {
    Press(from, finger);
    MoveTo(to, frames, finger);
    Release(finger);
}

void ScreenTest::PressKey(Key key) {
    Post(InputEvent::KeyDown(key));
    Post(InputEvent::KeyUp(key));
}

Pixel ScreenTest::PixelAt(Spot at) {
    const Vec2 point = glm::floor(at.OnScreen());
    return Screen::Capture({point.x, point.y, 1, 1}).At(0, 0);
}

Vec2 ScreenTest::PositionOf(int finger) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.finger == finger) return touch.position;
    }
    // A finger that isn't down has no touch, so the pointer's position serves instead.
    return Input::PointerPosition();
}

testing::Matcher<Pixel> LooksLike(Pixel wanted, int tolerance) {
    return IsNear(wanted, tolerance);
}

std::ostream& operator<<(std::ostream& out, Pixel pixel) {
    return out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace corallune
