#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {

/// Fades, and shuts off from touches, everything on and below its object.
class CanvasGroup : public Component, public GraphicModifier, public RaycastFilter {
public:
    float alpha = 1;
    /// While off, buttons and toggles do nothing but still stop touches.
    bool interactable = true;
    /// While off, touches go through.
    bool blocksRaycasts = true;

    static void Describe(Type<CanvasGroup>& type);

    void Modify(GraphicStyle& style) const override { style.tint.a *= Clamp01(alpha); }
    bool AcceptsHit(Vec2) const override { return blocksRaycasts; }
};

}  // namespace corallune
