#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/input/device_input.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace corallune {

struct WindowOptions {
    std::string title;
    /// With none, the largest picture that the desktop has room for.
    std::optional<PixelSize> size;
    bool fullScreen = false;
    /// Needs no display, and waits until each frame has been drawn so that it can be timed.
    bool offscreen = false;
};

/// Shows the current world in each frame's drawing phase. A process can open one, before anything is drawn.
class Window : public Tracked {
public:
    /// Throws, saying what is lacking, when there is no display or no OpenGL ES.
    explicit Window(const WindowOptions& options);

    /// Passes on what has happened since the last frame. False once the player has closed the window.
    bool PollEvents();
    /// Tells the player something that ends the game, in a message window of its own over this one, and waits until
    /// they have closed it. Offscreen, or on a display that shows nothing, nobody could close it: it is not shown.
    /// Its lines are wrapped to fit a small screen, and a signal to end the program ends it at once meanwhile, since
    /// nothing is left to do but close it. Empty, or why it could not be shown.
    std::string Tell(const std::string& title, const std::string& message) const;
    /// The same before any window is open, with the options that one would have opened with.
    static std::string TellWithoutWindow(const WindowOptions& options, const std::string& title,
                                         const std::string& message);

private:
    PixelSize DrawableSize() const;
    /// The screen's width, and the detail that pictures need, follow the window.
    void FitScreen();
    void Draw();

    SDL_Window* m_window;
    bool m_offscreen;
    DeviceInput m_input;
};

}  // namespace corallune
