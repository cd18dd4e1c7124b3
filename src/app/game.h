#pragma once

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"

namespace corallune {

struct GameOptions {
    WorldOptions world;
    /// With none, the screen is drawn only for `Screen::Capture`.
    std::optional<WindowOptions> window;
    /// The size that stands for the window's when there is none.
    PixelSize size{768, 1024};
    /// Whether sounds are heard. They keep their time either way.
    bool audible = false;
    /// The stand-in host layer's file, or "none".
    std::string host;
};

/// The whole game, wired together: for the player's program and for the tools that play it.
class Game {
public:
    static constexpr const char* FIRST_SCENE = "Launch";

    /// Throws, saying why in one line, when the game cannot run.
    Game(const Clock& clock, const GameOptions& options);

    /// Runs one frame. False once the window has been closed or the game has asked to quit.
    bool Frame();

private:
    std::optional<AudioDevice> m_audio;
    World m_world;
    std::optional<Window> m_window;
};

}  // namespace corallune
