#pragma once

#include "engine/ui/canvas.h"

namespace corallune {

class LayoutPart;

/// The world's canvases and what lays them out.
class Canvases : public Tracked {
public:
    Canvases();

    void Add(Canvas& canvas) { m_canvases.emplace_back(canvas); }
    void Add(LayoutPart& part);

    /// Appends the graphics that take a hit at a screen point, front-most first, until there are `limit`.
    void Raycast(Vec2 screenPoint, size_t limit, std::vector<Graphic*>& hits);

private:
    void FitToCameras();
    void LayOut();
    void SortFrontToBack();

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Canvas*> m_frontToBack;
    std::vector<Ref<LayoutPart>> m_parts;
    std::vector<LayoutPart*> m_running;
};

}  // namespace corallune
