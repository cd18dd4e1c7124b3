/*
 * Draws the world's renderers through its enabled cameras: each pass picks the renderers that the
 * camera sees, sorts them back to front and hands them to the batcher. Cameras with a target draw
 * in the Draw phase, the others when the screen is drawn. The lists and the batcher are shared, so
 * one pass must end before another begins.
 */
#include "engine/render/drawing.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace corallune {

Drawing::Drawing() {
    World::During(Phase::Draw).Add(this, &Drawing::DrawTargets);
}

void Drawing::Add(Renderer& renderer) {
    // Dead renderers are swept out only when the list is full. Reserving twice the survivors keeps
    // sweeps rare: 8 entries with 5 alive leave room for 10.
    if (m_renderers.size() == m_renderers.capacity()) {
        std::erase_if(m_renderers, [](const Ref<Renderer>& known) { return !known; });
        m_renderers.reserve(2 * m_renderers.size());
    }
    m_renderers.emplace_back(renderer);
}

void Drawing::Add(Camera& camera) {
    m_cameras.emplace_back(camera);
}

void Drawing::Remove(Camera& camera) {
    std::erase_if(m_cameras, [&](const Ref<Camera>& known) { return known.Get() == &camera; });
}

void Drawing::DrawThrough(const Camera& camera, Texture* target, const Rect& viewport) {
    const float farthest = camera.Object().Position().z + camera.farPlane;
    m_sorted.clear();
    for (Renderer* renderer : m_renderers) {
        if (!renderer || !renderer->IsRunning() || !camera.layers.Has(renderer->Object().layer)) continue;
        const float depth = renderer->Depth();
        if (depth <= farthest) {
            m_sorted.push_back({Renderer::LayerRank(renderer->sortingLayer), renderer->sortingOrder, depth,
                                m_sorted.size(), renderer});
        }
    }
    const auto behind = [](const Entry& a, const Entry& b) {
        // Depth is swapped between the sides, so within a layer and order depth 5 draws before
        // depth 2. Age settles ties by order of entry, which std::sort alone would not keep.
        return std::tie(a.layer, a.order, b.depth, a.age) < std::tie(b.layer, b.order, a.depth, b.age);
    };
    if (!std::is_sorted(m_sorted.begin(), m_sorted.end(), behind)) std::sort(m_sorted.begin(), m_sorted.end(), behind);

    m_batcher.Begin({target, viewport, camera.View()}, camera.clear ? std::optional(camera.background) : std::nullopt);
    for (const Entry& entry : m_sorted) {
        // A clip set by one renderer would otherwise carry over to the next.
        m_batcher.SetClip({});
        Guarded(entry.renderer, [&] { entry.renderer->Draw(m_batcher, camera); });
    }
    m_batcher.Flush();
}

void Drawing::DrawScreen(Texture* target, const Rect& viewport) {
    const std::vector<Camera*>& cameras = CamerasInOrder(false);
    // Restarted here so that the counters kept at the end leave out earlier passes into camera
    // targets.
    m_batcher.counters = {};
    if (cameras.empty() || !cameras.front()->clear) {
        m_batcher.Begin({target, viewport}, Color::Black());
        m_batcher.Flush();
    }
    for (const Camera* camera : cameras) DrawThrough(*camera, target, viewport);
    m_screenCounters = m_batcher.counters;
}

const std::vector<Camera*>& Drawing::CamerasInOrder(bool withTarget) {
    const auto earlier = [](const Camera* a, const Camera* b) { return a->order < b->order; };
    m_inOrder.clear();
    for (Camera* camera : m_cameras) {
        if ((camera->target != nullptr) != withTarget) continue;
        // The upper bound puts a camera after those of equal order, so equals draw in the order
        // they were added.
        m_inOrder.insert(std::upper_bound(m_inOrder.begin(), m_inOrder.end(), camera, earlier), camera);
    }
    return m_inOrder;
}

void Drawing::DrawTargets() {
    for (Camera* camera : CamerasInOrder(true)) camera->Render();
}

}  // namespace corallune
