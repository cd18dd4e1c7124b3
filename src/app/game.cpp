#include "app/game.h"

#include "engine/input/application.h"
#include "engine/render/screen.h"

namespace corallune {

Game::Game(const Clock& clock, const GameOptions& options) : m_world(clock, options.world) {
    if (options.window) {
        m_window.emplace(*options.window);
    } else {
        Screen::FitTo(options.size);
    }
    if (options.audible) m_audio.emplace();
}

bool Game::Frame() {
    if (m_window && !m_window->PollEvents()) return false;
    m_world.Frame();
    return !Application::Current().QuitRequested();
}

}  // namespace corallune
