#include "engine/render/window.h"

#include <SDL.h>

#include "engine/render/device.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace corallune {

Window::Window(const WindowOptions& options) : m_window(Device::OpenWindow(options)), m_offscreen(options.offscreen) {
    SDL_GL_SetSwapInterval(m_offscreen ? 0 : 1);
    SDL_StopTextInput();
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
        open &= event.type != SDL_QUIT;
        PixelSize size;
        SDL_GetWindowSize(m_window, &size.width, &size.height);
        m_input.Translate(event, size);
    }
    FitScreen();
    return open;
}

std::string Window::Tell(const std::string& title, const std::string& message) const {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (m_offscreen || driver == "offscreen" || driver == "dummy") return {};
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), m_window) == 0) return {};
    const char* why = SDL_GetError();
    return why && *why ? why : "the system gave no reason";
}

void Window::FitScreen() {
    const PixelSize size = DrawableSize();
    Screen::FitTo(size);
    Texture::LimitDetail(Screen::PictureIn(size).height / static_cast<float>(Screen::HEIGHT));
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void Window::Draw() {
    Texture::UploadDecoded();
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return;
    Device& device = Device::Get();
    const PixelSize size = DrawableSize();
    const Rect picture = Screen::PictureIn(size);
    const Surface whole{nullptr, Rect::Between({}, Vec2(size.width, size.height))};
    if (picture != whole.viewport && device.Select(whole)) device.Clear(whole, Color::Black());
    World::Get<Drawing>().DrawScreen(nullptr, picture);
    SDL_GL_SwapWindow(m_window);
    device.EndFrame(m_offscreen);
}

}  // namespace corallune
