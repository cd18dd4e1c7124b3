/*
 * Registers the button and describes its click event as a field.
 */
#include "engine/ui/button.h"

namespace corallune {

REGISTER_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Extends<Control>();
    type.Field("onClick", &Button::onClick);
}

}  // namespace corallune
