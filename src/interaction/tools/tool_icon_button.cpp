/*
 * Raises one click event from either of two sources, a toggle that switches on or, without a
 * toggle, a plain pointer click.
 */
#include "interaction/tools/tool_icon_button.h"

#include "engine/ui/toggle.h"

namespace corallune {

REGISTER_COMPONENT(ToolIconButton);

void ToolIconButton::Describe(Type<ToolIconButton>& type) {
    type.Field("onClickEvent", &ToolIconButton::onClickEvent);
}

void ToolIconButton::Start() {
    auto* toggle = Get<Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.Add(this, [this](bool on) {
        if (on) onClickEvent();
    });
}

void ToolIconButton::OnPointerClick(PointerEvent&) {
    // With a toggle the listener from Start reports instead; raising the event here too would
    // count one click twice.
    if (!Get<Toggle>()) onClickEvent();
}

}  // namespace corallune
