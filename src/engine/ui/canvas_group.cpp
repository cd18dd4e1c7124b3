/*
 * Registers a canvas group and describes its opacity and its two input switches as fields.
 */
#include "engine/ui/canvas_group.h"

namespace corallune {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace corallune
