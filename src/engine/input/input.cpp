/*
 * Keeps the input state of the current world and advances it once a frame. `Input::Post` only
 * queues; in the input phase `Advance` clears what belonged to the last frame and takes events
 * until one has to wait. The getters read the result, so what they report changes only in that
 * phase, apart from the multi-touch setting.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "engine/scene/world.h"

namespace corallune {
namespace {

/// How far an arrow key tips the device, in g.
constexpr float KEY_TILT = 0.5f;

struct KeyState {
    bool held = false;
    /// In this frame.
    bool changed = false;
};

class InputState : public Tracked {
public:
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::optional<int> primaryFinger;
    Vec2 pointerPosition, wheel;
    std::array<KeyState, 3> keys;
    float sensedTilt = 0;
    bool multiTouch = true;
    bool lostFocus = false;

    InputState() { World::During(Phase::Input).Add(this, &InputState::Advance); }

    KeyState& Of(Key key) { return keys[static_cast<int>(key)]; }
    Touch* Primary() { return primaryFinger ? Find(*primaryFinger) : nullptr; }

private:
    // The pointer leads into `touches`, so it holds only until that vector grows or is erased
    // from.
    Touch* Find(int finger) {
        const auto found = std::find_if(touches.begin(), touches.end(), [=](auto& t) { return t.finger == finger; });
        return found == touches.end() ? nullptr : &*found;
    }

    // The event that has to wait stays at the front and holds back those behind it, even of other
    // fingers, so the order is kept. A press, a move and a release posted together give Began,
    // Moved and Ended in three successive frames.
    void Advance() {
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
        // Must follow the erasing. A finger that is still down isn't promoted: if 1 and 2 are down
        // and 1 is lifted, there is no primary pointer until another finger comes down.
        if (!Primary()) primaryFinger.reset();
        // Rebuilding the touch also sets its `delta` back to zero.
        for (Touch& touch : touches) touch = {touch.finger, Touch::Phase::Still, touch.position};
        for (KeyState& key : keys) key.changed = false;
        wheel = {};
        lostFocus = false;

        while (!queue.empty() && Take(queue.front())) queue.pop_front();
        if (const Touch* primary = Primary()) pointerPosition = primary->position;
    }

    /// False when the event has to wait for the next frame.
    bool Take(const InputEvent& event) {
        using enum InputEvent::Kind;
        switch (event.kind) {
            case PointerDown: return Press(event);
            case PointerMove: return Move(event);
            case PointerUp: return Lift(event);
            case KeyDown: return Switch(Of(event.key), true);
            case KeyUp: return Switch(Of(event.key), false);
            case FocusLost: return LetGoOfAll();
            case Wheel: wheel += event.value; break;
            case Tilt: sensedTilt = event.value.x; break;
        }
        return true;
    }

    bool Press(const InputEvent& event) {
        // A finger that is down already has been lifted unnoticed: that touch ends first.
        if (Touch* earlier = Find(event.finger)) {
            // A touch that began or moved in this frame is left to be seen first. Either way the
            // press stays queued, and goes through once the ended touch has been erased.
            if (earlier->phase == Touch::Phase::Still) Cancel(*earlier);
            return false;
        }
        // Without this wait, a press right after a release would be swallowed by the next test
        // while multi-touch is off, since the ended touch is still in the list.
        if (std::any_of(touches.begin(), touches.end(), [](auto& t) { return t.phase == Touch::Phase::Ended; })) {
            return false;
        }
        // The press is used up without a touch, so the later moves and release of this finger find
        // nothing and are dropped.
        if (!multiTouch && !touches.empty()) return true;
        touches.push_back({event.finger, Touch::Phase::Began, event.value});
        if (!primaryFinger) primaryFinger = event.finger;
        return true;
    }

    bool Move(const InputEvent& event) {
        Touch* touch = Find(event.finger);
        if (!touch) {
            if (touches.empty() && event.finger == 0) pointerPosition = event.value;
            return true;
        }
        // Comes before the phase test, so that `Lift` isn't held up here when the release is at
        // the touch's own position.
        if (event.value == touch->position) return true;
        if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) return false;
        touch->phase = Touch::Phase::Moved;
        // Moves within one frame add up: from x 10 to 12 and then to 15 gives a delta of 5.
        touch->delta += event.value - touch->position;
        touch->position = event.value;
        return true;
    }

    bool Lift(const InputEvent& event) {
        Touch* touch = Find(event.finger);
        if (!touch || touch->phase == Touch::Phase::Ended) return true;
        // A release elsewhere first counts as a move and stays queued. In the next frame the touch
        // is Still and already in that place, so the same event ends it.
        if (!Move(event) || touch->phase != Touch::Phase::Still) return false;
        touch->phase = Touch::Phase::Ended;
        return true;
    }

    // Waits until the touches are still and no key has changed, so that a press or key change of
    // this frame is seen before it is undone. It also means that `Switch` can't refuse below.
    bool LetGoOfAll() {
        if (std::any_of(touches.begin(), touches.end(), [](auto& t) { return t.phase != Touch::Phase::Still; }) ||
            std::any_of(keys.begin(), keys.end(), [](KeyState key) { return key.changed; })) {
            return false;
        }
        for (Touch& touch : touches) Cancel(touch);
        for (KeyState& key : keys) Switch(key, false);
        lostFocus = true;
        return true;
    }

    static void Cancel(Touch& touch) {
        touch.phase = Touch::Phase::Ended;
        touch.cancelled = true;
    }

    // A key changes at most once a frame: a release queued right behind its press waits for the
    // next one. An event that repeats the present state is used up without effect.
    static bool Switch(KeyState& key, bool held) {
        if (key.held == held) return true;
        if (key.changed) return false;
        key = {held, true};
        return true;
    }
};

InputState& State() {
    return World::Get<InputState>();
}

bool PrimaryIs(Touch::Phase phase) {
    const Touch* primary = State().Primary();
    return primary && primary->phase == phase;
}

}  // namespace

void Input::Post(const InputEvent& event) {
    State().queue.push_back(event);
}

bool Input::Pending() {
    return !State().queue.empty();
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::PointerWentDown() {
    return PrimaryIs(Touch::Phase::Began);
}

bool Input::PointerHeld() {
    return State().Primary() && !PointerWentUp();
}

bool Input::PointerWentUp() {
    return PrimaryIs(Touch::Phase::Ended);
}

Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

bool Input::LostFocus() {
    return State().lostFocus;
}

Vec2 Input::Wheel() {
    return State().wheel;
}

bool Input::KeyWentDown(Key key) {
    return State().Of(key).changed && KeyHeld(key);
}

bool Input::KeyHeld(Key key) {
    return State().Of(key).held;
}

bool Input::KeyWentUp(Key key) {
    return State().Of(key).changed && !KeyHeld(key);
}

float Input::Tilt() {
    const int keys = KeyHeld(Key::Right) - KeyHeld(Key::Left);
    // Both arrows held cancel out to 0, and the sensor's value then counts again; the right one
    // alone gives 0.5.
    return keys != 0 ? keys * KEY_TILT : State().sensedTilt;
}

void Input::SetMultiTouch(bool on) {
    // Touches that are already down go on; only later presses are affected.
    State().multiTouch = on;
}

bool Input::MultiTouch() {
    return State().multiTouch;
}

}  // namespace corallune
