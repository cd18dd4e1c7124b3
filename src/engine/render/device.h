#pragma once

#include "engine/render/batcher.h"

struct SDL_Window;

namespace corallune {

struct WindowOptions;

/// The process's one OpenGL ES context. For the engine's own use, on the main thread.
class Device {
public:
    /// The slots of the vertex attributes.
    static constexpr unsigned POSITION_AND_UV = 0;
    static constexpr unsigned COLOR = 1;

    /// Makes the context in a new window. Throws, saying what is lacking, when it cannot.
    static SDL_Window* OpenWindow(const WindowOptions& options);
    /// When no window was opened, the first call makes a context that needs no display.
    static Device& Get();

    /// Directs drawing to a surface; false when its target has been released.
    bool Select(const Surface& surface);
    void Clear(const Surface& surface, Color color);
    void Draw(const Surface& surface, const Batcher::Batch& batch);
    /// None stands for white. False when the texture has been released.
    bool Bind(Texture* texture, int unit);
    /// The selected surface's pixels as they are stored.
    Bitmap ReadPixels(PixelSize size);
    /// Sets the device to work on what it has been given so far.
    void Start();
    /// After the frame has been shown. Waits for it when asked to, or when the device draws one pass at a time.
    void EndFrame(bool wait);

private:
    Device();

    // Drawing in software pays for every step of a shader, so each batch gets the shortest that serves.
    Shader m_flat;
    Shader m_plain;
    Shader m_tinted;
    unsigned m_white = 0;
    // The software rasterizer keeps each finished pass, with a hold on every texture it drew, until it reuses that
    // pass's slot; and it takes a new slot whenever the earlier ones are still busy. A burst of passes then leaves
    // slots that hold freed textures, a level's whole atlas among them, for the rest of the run. Waiting for each pass
    // before starting another keeps it to one slot, reused every time.
    bool m_onePassAtATime = false;
    const Texture* m_selected = nullptr;
};

}  // namespace corallune
