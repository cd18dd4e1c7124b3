#include "engine/render/device.h"

#include <SDL.h>
#include <SDL_opengles2.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/render/screen.h"
#include "engine/render/window.h"

#ifdef __SANITIZE_ADDRESS__
/// The software driver loses some of its own memory when it compiles shaders.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so";
}

/// A known loss of the driver's is no news: a program that says why it stopped says it in one line.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak checker finds the bounds of a library's per-thread block, of the kind that the driver's libraries use, by
/// reading a header that this C library no longer writes. When a block happens to start just past a page boundary it
/// reads garbage there, scans from a wild address at exit and crashes, although the program passed. Those blocks are
/// ordinary heap blocks that the checker reaches through the thread's own pointers in any case.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace corallune {
namespace {

/// Never freed: textures and shaders may be let go of at any time up to the program's end.
Device* device = nullptr;

void StartVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifndef __ANDROID__
    // Left to itself, SDL falls back on drivers that show nothing. Wayland complains aloud when it has no folder.
    const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
}

PixelSize SizeForDesktop() {
    constexpr int TITLE_BAR = 48;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {Screen::MAX_WIDTH, Screen::HEIGHT};
    const int height = std::clamp(desktop.h - TITLE_BAR, Screen::HEIGHT / 4, Screen::HEIGHT);
    return {height * Screen::MAX_WIDTH / Screen::HEIGHT, height};
}

SDL_Window* CreateContext(const char* title, PixelSize size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags | SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        throw std::runtime_error(fmt::format("no OpenGL ES 2: {}", SDL_GetError()));
    }
    return window;
}

GLenum GlFactor(BlendFactor factor) {
    constexpr GLenum FACTORS[] = {GL_ZERO,
                                  GL_ONE,
                                  GL_DST_COLOR,
                                  GL_SRC_COLOR,
                                  GL_ONE_MINUS_DST_COLOR,
                                  GL_SRC_ALPHA,
                                  GL_ONE_MINUS_SRC_COLOR,
                                  GL_DST_ALPHA,
                                  GL_ONE_MINUS_DST_ALPHA,
                                  GL_SRC_ALPHA_SATURATE,
                                  GL_ONE_MINUS_SRC_ALPHA};
    return FACTORS[static_cast<int>(factor)];
}

void Blend(BlendFactor source, BlendFactor destination) {
    glEnable(GL_BLEND);
    const GLenum sourceOfAlpha = source == BlendFactor::SrcAlpha ? GL_ONE : GlFactor(source);
    glBlendFuncSeparate(GlFactor(source), GlFactor(destination), sourceOfAlpha, GlFactor(destination));
}

void Scissor(const Rect& pixels) {
    const glm::ivec2 min(glm::round(glm::min(pixels.Min(), pixels.Max())));
    const glm::ivec2 max(glm::round(glm::max(pixels.Min(), pixels.Max())));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

SDL_Window* Device::OpenWindow(const WindowOptions& options) {
    if (device) throw std::logic_error("the window must be opened before anything is drawn");
    StartVideo(options.offscreen);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = CreateContext(options.title.c_str(), options.size ? *options.size : SizeForDesktop(), flags);
    device = new Device;
    return window;
}

Device& Device::Get() {
    if (!device) OpenWindow({.size = PixelSize{1, 1}, .offscreen = true});
    return *device;
}

Device::Device()
    : m_flat("flat", "void main() { gl_FragColor = color; }"),
      m_plain("plain", "void main() { gl_FragColor = texture2D(_MainTex, uv); }"),
      m_tinted("tinted", "void main() { gl_FragColor = texture2D(_MainTex, uv) * color; }") {
    const Pixel white = Pixel::From(Color::White());
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glDisable(GL_DITHER);
    glEnableVertexAttribArray(POSITION_AND_UV);
    glEnableVertexAttribArray(COLOR);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_onePassAtATime = renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

bool Device::Select(const Surface& surface) {
    if (m_onePassAtATime && surface.target != m_selected) glFinish();
    m_selected = surface.target;
    if (!surface.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else if (!surface.target->BindAsTarget()) {
        return false;
    } else {
        // Whatever was known about its pixels is about to go out of date.
        surface.target->m_pixels = {};
        surface.target->m_opaque = false;
    }
    const glm::ivec2 origin(surface.viewport.Min()), size(surface.viewport.Size());
    glViewport(origin.x, origin.y, size.x, size.y);
    return true;
}

void Device::Clear(const Surface& surface, Color color) {
    Scissor(surface.viewport);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (surface.target) surface.target->m_premultiplied = color.a >= 1 || color.WithAlpha(0) == Color::Clear();
}

void Device::Draw(const Surface& surface, const Batcher::Batch& batch) {
    const Batcher::State& state = batch.state;
    Shader& builtIn = !state.texture ? m_flat : batch.tinted ? m_tinted : m_plain;
    Shader& shader = state.material ? *state.material->shader : builtIn;
    if (!shader.Use(surface.view, state.texture, state.material)) return;

    const bool replaces = state.source == BlendFactor::One && state.destination == BlendFactor::Zero;
    if (replaces || (state.Opaque() && !batch.translucent)) {
        glDisable(GL_BLEND);
    } else {
        Blend(state.source, state.destination);
    }

    if (state.clip) {
        const auto toPixels = [&](Vec2 point) {
            return surface.viewport.Min() +
                   (point - surface.view.Min()) / surface.view.Size() * surface.viewport.Size();
        };
        Scissor(Rect::Between(toPixels(state.clip->Min()), toPixels(state.clip->Max())));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    const Vertex& first = batch.mesh.vertices.front();
    glVertexAttribPointer(POSITION_AND_UV, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(COLOR, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh.indices.size()), GL_UNSIGNED_SHORT,
                   batch.mesh.indices.data());
}

bool Device::Bind(Texture* texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture) return texture->Bind();
    glBindTexture(GL_TEXTURE_2D, m_white);
    return true;
}

Bitmap Device::ReadPixels(PixelSize size) {
    Bitmap bitmap(size.width, size.height);
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void Device::Start() {
    if (!m_onePassAtATime) glFlush();
}

void Device::EndFrame(bool wait) {
    if (wait || m_onePassAtATime) glFinish();
}

}  // namespace corallune
