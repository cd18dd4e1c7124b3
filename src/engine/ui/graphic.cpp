#include "engine/ui/graphic.h"

namespace corallune {

void Graphic::Describe(Type<Graphic>& type) {
    type.Extends<UiComponent>();
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("hitPadding", &Graphic::hitPadding).Range(-Limits::PIXELS, Limits::PIXELS);
}

}  // namespace corallune
