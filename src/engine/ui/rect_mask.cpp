/*
 * Clips drawing and hits to the upright box around the rectangle, so a turned mask lets through
 * more than its own shape.
 */
#include "engine/ui/rect_mask.h"

namespace corallune {

REGISTER_COMPONENT(RectMask);

void RectMask::Modify(GraphicStyle& style) const {
    const Rect bounds = (style.warp * Object().ToWorld()).Bounds(GetRect().LocalRect());
    // Nested masks leave only the area they share.
    style.clip = style.clip ? style.clip->Intersection(bounds) : bounds;
}

bool RectMask::AcceptsHit(Vec2 screenPoint) const {
    return GetRect().WorldBounds().Contains(GetRect().ScreenToWorld(screenPoint));
}

}  // namespace corallune
