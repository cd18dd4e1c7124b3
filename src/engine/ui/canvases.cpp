/*
 * Keeps the lists of canvases and layout parts, fits and arranges them each frame, and finds the
 * graphics under a screen point. Canvases are fitted to their cameras at the start of a frame and
 * again just before the parts are arranged, so that layout works with current rectangles.
 * `Raycast` sorts the seen canvases anew for each call. The vectors of raw pointers are scratch
 * that is refilled before use, while the `Ref` lists drop entries that have turned null.
 */
#include "engine/ui/canvases.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {
namespace {

// Walks from the graphic's own object up to the root; one running filter that refuses is enough to
// lose the hit.
bool PassesFilters(const Graphic& graphic, Vec2 screenPoint) {
    for (const SceneObject* object = &graphic.Object(); object; object = object->Parent()) {
        for (const Component* component : object->Components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component);
            if (filter && component->IsRunning() && !filter->AcceptsHit(screenPoint)) return false;
        }
    }
    return true;
}

bool IsSeen(const Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    // With the camera at z -10 and a far plane of 100, a canvas at depth 90 is still seen and one
    // at 91 is not.
    return canvas.IsRunning() && (!camera || canvas.Depth() - camera->Object().Position().z <= camera->farPlane);
}

bool DrawnLater(const Canvas* a, const Canvas* b) {
    const auto rank = [](const Canvas* canvas) {
        // Depth is negated so that the nearer canvas ranks higher: at equal layer and order, depth
        // 5 gives -5 and beats depth 9.
        return std::tuple(Renderer::LayerRank(canvas->sortingLayer), canvas->sortingOrder, -canvas->Depth());
    };
    return rank(a) > rank(b);
}

}  // namespace

Canvases::Canvases() {
    World::During(Phase::FrameStart).Add(this, &Canvases::FitToCameras);
    World::During(Phase::Layout).Add(this, &Canvases::LayOut);
}

void Canvases::Add(LayoutPart& part) {
    m_parts.emplace_back(part);
}

void Canvases::FitToCameras() {
    std::erase_if(m_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (canvas->IsRunning()) canvas->FitToCamera();
    }
}

void Canvases::LayOut() {
    FitToCameras();
    std::erase_if(m_parts, [](const Ref<LayoutPart>& part) { return !part; });
    m_running.clear();
    for (LayoutPart* part : m_parts) {
        if (part->IsRunning()) m_running.push_back(part);
    }
    LayoutPart::ArrangeAll(m_running);
    for (LayoutPart* part : m_running) {
        // Asked again because an earlier part's `OnSettled` may have stopped this one.
        if (part->IsRunning()) Guarded(part, [part] { part->OnSettled(); });
    }
}

void Canvases::SortFrontToBack() {
    m_frontToBack.clear();
    for (Canvas* canvas : m_canvases) {
        if (!canvas || !IsSeen(*canvas)) continue;
        // `lower_bound` inserts ahead of equals, so of two canvases with the same rank the one
        // added later is hit first.
        m_frontToBack.insert(std::lower_bound(m_frontToBack.begin(), m_frontToBack.end(), canvas, DrawnLater), canvas);
    }
}

void Canvases::Raycast(Vec2 screenPoint, size_t limit, std::vector<Graphic*>& hits) {
    SortFrontToBack();
    for (Canvas* canvas : m_frontToBack) {
        const Vec2 worldPoint = Canvas::ScreenToWorld(canvas, screenPoint);
        const auto& elements = canvas->Elements();
        // Backwards, since later elements are taken to lie in front.
        for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
            Graphic& graphic = *element->graphic;
            if (!graphic.raycastTarget || !graphic.GetRect().Covers(worldPoint, graphic.hitPadding)) continue;
            if (PassesFilters(graphic, screenPoint)) hits.push_back(&graphic);
            // Counts what `hits` already held when the call began.
            if (hits.size() == limit) return;
        }
    }
}

}  // namespace corallune
