#pragma once

#include <span>

#include "engine/core/math.h"

namespace corallune {

/// `Left` and `Right` tilt a device that has no sensor.
enum class Key { Back, Left, Right };

/// What the window, a test or the robot reports. Positions are screen points.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Tilt, FocusLost };

    Kind kind;
    /// A position; for `Wheel` the notches turned, for `Tilt` the acceleration along x in g.
    Vec2 value;
    /// The mouse is finger 0.
    int finger = 0;
    Key key = Key::Back;

    static InputEvent Down(Vec2 at, int finger = 0) { return {Kind::PointerDown, at, finger}; }
    static InputEvent Move(Vec2 to, int finger = 0) { return {Kind::PointerMove, to, finger}; }
    static InputEvent Up(Vec2 at, int finger = 0) { return {Kind::PointerUp, at, finger}; }
    static InputEvent Wheel(Vec2 notches) { return {Kind::Wheel, notches}; }
    static InputEvent KeyDown(Key key) { return {Kind::KeyDown, {}, 0, key}; }
    static InputEvent KeyUp(Key key) { return {Kind::KeyUp, {}, 0, key}; }
    static InputEvent Tilt(float x) { return {Kind::Tilt, {x, 0}}; }
    static InputEvent FocusLost() { return {Kind::FocusLost}; }
};

/// A finger on the screen, or the mouse with its button down.
struct Touch {
    enum class Phase { Began, Moved, Still, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// It ended because the window lost the focus, not because the finger was lifted.
    bool cancelled = false;
};

/// The input of the current frame. A finger does one thing in a frame: when a press, moves and a release arrive
/// together they are played out over three frames, so none is missed. Every touch that begins also ends.
class Input {
public:
    /// Queues an event for the next frame.
    static void Post(const InputEvent& event);
    /// Whether events are still waiting for a frame.
    static bool Pending();

    /// In the order in which they began; those that ended in this frame are still here.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// The primary pointer is the finger that came down first, until it is lifted.
    static bool PointerWentDown();
    /// True from the frame in which it went down, and no longer in the one in which it went up.
    static bool PointerHeld();
    static bool PointerWentUp();
    /// Where the primary pointer is or last was; also follows a mouse whose button is up.
    static Vec2 PointerPosition();

    /// Whether the window lost the focus in this frame. Every touch then ends, and every key goes up.
    static bool LostFocus();

    static Vec2 Wheel();
    static bool KeyWentDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyWentUp(Key key);
    /// Acceleration along the device's x axis in g; positive when its right side is lower.
    static float Tilt();

    /// While off, a finger that comes down beside another is ignored until it is lifted. At first it is on.
    static void SetMultiTouch(bool on);
    static bool MultiTouch();
};

}  // namespace corallune
