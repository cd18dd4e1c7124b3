/*
 * Ties the system window to the engine: events go in as input, and the finished picture goes out
 * once in each draw phase. The window's size in pixels sets both the picture's width and the
 * detail that textures keep, and is read again after events are polled. Error messages are shown
 * in a system message box, with or without a window of the game's own.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

#include "engine/core/strings.h"

#include "engine/render/device.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace corallune {

Window::Window(const WindowOptions& options) : m_window(Device::OpenWindow(options)), m_offscreen(options.offscreen) {
    SDL_GL_SetSwapInterval(m_offscreen ? 0 : 1);
    SDL_StopTextInput();
    // Sets the detail limit before anything is loaded through this window, as a texture takes the
    // limit that holds when it is loaded.
    FitScreen();
    Texture::DecodeAhead(true);
    // The system subscribes first, so that render textures are up to date when the screen shows them.
    World::Get<Drawing>();
    World::During(Phase::Draw).Add(this, &Window::Draw);
    Scenes::Loaded().Add(this, [](const std::string&) { Texture::UploadAll(); });
}

bool Window::PollEvents() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once a quit is seen this stays false, while the remaining events are still handled.
        open &= event.type != SDL_QUIT;
        PixelSize size;
        // Asked for each event, since a resize may be among them. This size is in window units,
        // which can differ from the pixels of DrawableSize on dense displays.
        SDL_GetWindowSize(m_window, &size.width, &size.height);
        m_input.Translate(event, size);
    }
    FitScreen();
    return open;
}

namespace {

/// Breaks lines longer than `width` at their last space within it, so that a message window fits a small screen.
std::string Wrapped(std::string_view text, std::size_t width) {
    std::string wrapped;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::string_view rest = paragraph;
        while (rest.size() > width) {
            // Looks one character past the width, so a line that fits exactly is kept: "hello
            // world" at width 5 breaks at the space at 5.
            std::size_t cut = rest.substr(0, width + 1).rfind(' ');
            // A word longer than the width is not split; the line runs on to the next space or the
            // end.
            if (cut == rest.npos || cut == 0) cut = std::min(rest.find(' '), rest.size());
            wrapped.append(rest.substr(0, cut)).push_back('\n');
            rest.remove_prefix(std::min(cut + 1, rest.size()));
        }
        wrapped.append(rest).push_back('\n');
    }
    wrapped.pop_back();
    return wrapped;
}

// Gives an empty string when the message was shown, and otherwise the reason why not.
std::string ShowMessage(SDL_Window* over, const std::string& title, const std::string& message) {
    constexpr std::size_t WIDTH = 56;
    // The message window waits in a loop of its own, which never hears the quit that the usual handler makes of
    // these signals.
    for (const int ending : {SIGTERM, SIGINT}) std::signal(ending, SIG_DFL);
    const std::string text = Wrapped(message, WIDTH);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), over) == 0) return {};
    const char* why = SDL_GetError();
    return why && *why ? why : "the system gave no reason";
}

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

std::string Window::Tell(const std::string& title, const std::string& message) const {
    // An empty result also stands for a message left out on purpose, where nobody could see the
    // box or close it.
    if (m_offscreen || ShowsNothing(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "")) return {};
    return ShowMessage(m_window, title, message);
}

std::string Window::TellWithoutWindow(const WindowOptions& options, const std::string& title,
                                      const std::string& message) {
    // SDL's video may not be started yet, so the driver is judged by the environment.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (options.offscreen || ShowsNothing(driver ? driver : "")) return {};
    // The display, without a window on it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    return ShowMessage(nullptr, title, message);
}

void Window::FitScreen() {
    const PixelSize size = DrawableSize();
    Screen::FitTo(size);
    // Screen pixels to one picture pixel: a picture 1080 high gives 1080 / 1024, about 1.05.
    Texture::LimitDetail(Screen::PictureIn(size).height / static_cast<float>(Screen::HEIGHT));
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void Window::Draw() {
    // Done before the check for a minimized window, so that decoded pictures do not pile up in
    // memory while nothing is drawn.
    Texture::UploadDecoded();
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return;
    Device& device = Device::Get();
    const PixelSize size = DrawableSize();
    const Rect picture = Screen::PictureIn(size);
    const Surface whole{nullptr, Rect::Between({}, Vec2(size.width, size.height))};
    // Black is needed just for the bars, so the clearing is skipped when the picture fills the
    // window.
    if (picture != whole.viewport && device.Select(whole)) device.Clear(whole, Color::Black());
    World::Get<Drawing>().DrawScreen(nullptr, picture);
    SDL_GL_SwapWindow(m_window);
    device.EndFrame(m_offscreen);
}

}  // namespace corallune
