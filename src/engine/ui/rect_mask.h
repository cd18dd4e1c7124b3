#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {

/// Outside its rectangle, the graphics on and below its object are neither drawn nor hit.
class RectMask : public UiComponent, public GraphicModifier, public RaycastFilter {
public:
    void Modify(GraphicStyle& style) const override;
    bool AcceptsHit(Vec2 screenPoint) const override;
};

}  // namespace corallune
