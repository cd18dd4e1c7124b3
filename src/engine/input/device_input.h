#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/bitmap.h"

union SDL_Event;

namespace corallune {

/// Turns what the mouse, the touch screen, the keys and the accelerometer report into `Input`'s events.
class DeviceInput {
public:
    DeviceInput();

    /// `window` is in the units that the mouse is reported in.
    void Translate(const SDL_Event& event, PixelSize window);

private:
    void PostFinger(const SDL_Event& event, PixelSize window);

    /// The system's numbers of the fingers that are down; a finger's place here, plus one, is ours.
    std::vector<std::optional<std::int64_t>> m_fingers;
};

}  // namespace corallune
