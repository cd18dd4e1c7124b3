/*
 * Sizes a rectangle to the largest one of its aspect ratio that fits the bounds, and reports
 * whether that changed anything.
 */
#include "engine/ui/aspect_fitter.h"

#include <algorithm>

namespace corallune {

REGISTER_COMPONENT(AspectFitter);

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Extends<UiComponent>();
    type.Field("aspectRatio", &AspectFitter::aspectRatio);
    type.Field("bounds", &AspectFitter::bounds);
}

bool AspectFitter::Arrange() {
    if (aspectRatio <= 0) return false;
    // Bounds of 100 by 100 at ratio 2 give height 50 and width 100.
    const float height = std::min(bounds.y, bounds.x / aspectRatio);
    const Vec2 size{height * aspectRatio, height};
    // The tolerance keeps rounding from counting as a change.
    if (glm::distance(size, GetRect().Size()) < 0.001f) return false;
    GetRect().SetSize(size);
    return true;
}

}  // namespace corallune
