#include "engine/ui/graphic.h"

namespace corallune {

void Graphic::Describe(Type<Graphic>& type) {
    type.Extends<UiComponent>();
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("hitPadding", &Graphic::hitPadding);
}

Rect Graphic::HitBounds() const {
    const Rect& rect = GetRect().LocalRect();
    return Object().ToWorld().Bounds(Rect::Between(rect.Min() - hitPadding, rect.Max() + hitPadding));
}

}  // namespace corallune
