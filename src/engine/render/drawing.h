#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/batcher.h"

namespace corallune {

class Camera;
class Renderer;

/// The world's system that draws its renderers through its cameras. Cameras with a target draw in every frame;
/// the screen is drawn only when a window or a capture asks for it.
class Drawing : public Tracked {
public:
    Drawing();

    void Add(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    /// The enabled ones.
    const std::vector<Ref<Camera>>& Cameras() const { return m_cameras; }

    void DrawThrough(const Camera& camera, Texture* target, const Rect& viewport);
    /// Draws the picture into a part of `target`, or with none of the window.
    void DrawScreen(Texture* target, const Rect& viewport);
    /// Of the last time that the screen was drawn.
    const DrawCounters& Counters() const { return m_screenCounters; }

private:
    struct Entry {
        int layer, order;
        float depth;
        /// Settles ties, since a stable sort would allocate.
        size_t age;
        Renderer* renderer;
    };

    const std::vector<Camera*>& CamerasInOrder(bool withTarget);
    void DrawTargets();

    std::vector<Ref<Renderer>> m_renderers;
    std::vector<Ref<Camera>> m_cameras;
    std::vector<Camera*> m_inOrder;
    std::vector<Entry> m_sorted;
    Batcher m_batcher;
    DrawCounters m_screenCounters;
};

}  // namespace corallune
