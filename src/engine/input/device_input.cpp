/*
 * Translates SDL events into `InputEvent`s and posts them to `Input`, which plays them out frame
 * by frame. Mouse and finger positions both pass through `PostPointer`, which maps window units to
 * screen points. The mouse is finger 0, and touches get numbers from 1 up, taken from their slot
 * in `m_fingers`.
 */
#include "engine/input/device_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/screen.h"

namespace corallune {
namespace {

/// `at` is from the window's top left. A press on the bars is dropped, and a drag onto them stops at the edge.
void PostPointer(InputEvent::Kind kind, Vec2 at, int finger, PixelSize window) {
    const Rect picture = Screen::PictureIn(window);
    // SDL counts y downwards, so it is flipped first. `share` is then 0 to 1 across the picture:
    // if that spans x 100 to 700, a press at x 50 has a share of about -0.08. Clamping changes it
    // to 0, so the press is dropped, whereas a move or release is posted at the left edge.
    const Vec2 share = (Vec2(at.x, window.height - at.y) - picture.Min()) / picture.Size();
    const Vec2 within = glm::clamp(share, 0.f, 1.f);
    if (kind != InputEvent::Kind::PointerDown || within == share) Input::Post({kind, within * Screen::Size(), finger});
}

void PostKey(const SDL_KeyboardEvent& event) {
    Key key;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Back; break;
        case SDLK_LEFT: key = Key::Left; break;
        case SDLK_RIGHT: key = Key::Right; break;
        default: return;
    }
    // Repeats are dropped because `Input` would take one that follows a focus loss, which has
    // released the key, as a new press.
    if (!event.repeat) Input::Post(event.state == SDL_PRESSED ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

}  // namespace

DeviceInput::DeviceInput() {
    // Without the first two hints SDL would also report a touch as a mouse, or the mouse as a
    // touch, and one press would count twice. The third lets the click that focuses the window
    // through, and the last makes Android's back button arrive as a key.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // The first accelerometer that opens stays open and sends the sensor events; with none,
        // only the arrow keys tilt.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

void DeviceInput::Translate(const SDL_Event& event, PixelSize window) {
    using enum InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostPointer(event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                        Vec2(event.button.x, event.button.y), 0, window);
            break;
        case SDL_MOUSEMOTION: PostPointer(PointerMove, Vec2(event.motion.x, event.motion.y), 0, window); break;
        case SDL_MOUSEWHEEL: Input::Post(InputEvent::Wheel({event.wheel.preciseX, event.wheel.preciseY})); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: PostFinger(event, window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        // The sensor reports the force that holds the device up, which points away from its lower side.
        case SDL_SENSORUPDATE: Input::Post(InputEvent::Tilt(-event.sensor.data[0] / SDL_STANDARD_GRAVITY)); break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            [[fallthrough]];
        case SDL_APP_WILLENTERBACKGROUND:
            // `Input` ends its touches on this event too. Later motion or release events of these
            // fingers find no slot and are ignored.
            m_fingers.clear();
            Input::Post(InputEvent::FocusLost());
            break;
    }
}

void DeviceInput::PostFinger(const SDL_Event& event, PixelSize window) {
    using enum InputEvent::Kind;
    auto slot = std::find(m_fingers.begin(), m_fingers.end(), event.tfinger.fingerId);
    if (slot == m_fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // The lowest free slot is reused. With two fingers down as 1 and 2, lifting the first
        // frees number 1 for the next finger, while the other stays 2.
        slot = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
        if (slot == m_fingers.end()) slot = m_fingers.emplace(slot);
        *slot = event.tfinger.fingerId;
    }
    // The slot is emptied but not erased, so `slot` still gives the number for the release and the
    // other fingers keep theirs.
    if (event.type == SDL_FINGERUP) slot->reset();
    const auto kind = event.type == SDL_FINGERDOWN ? PointerDown : event.type == SDL_FINGERUP ? PointerUp : PointerMove;
    const Vec2 at(event.tfinger.x * window.width, event.tfinger.y * window.height);
    PostPointer(kind, at, static_cast<int>(slot - m_fingers.begin()) + 1, window);
}

}  // namespace corallune
