/*
 * Switches toggles on and off, shows the matching marks and keeps the toggles of a group
 * exclusive. The group is looked up at each change, and a disabled one counts as none.
 */
#include "engine/ui/toggle.h"

namespace corallune {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

namespace {

ToggleGroup* GroupOf(const Toggle& toggle) {
    auto* group = toggle.Object().GetAbove<ToggleGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

Toggle* OtherThatIsOn(const Toggle& toggle, const ToggleGroup& group) {
    for (Toggle* other : group.Object().GetAllBelow<Toggle>(true)) {
        // The last test leaves out toggles that answer to another group nested below this one.
        if (other != &toggle && other->IsOn() && GroupOf(*other) == &group) return other;
    }
    return nullptr;
}

}  // namespace

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Control>();
    type.Field("isOn", &Toggle::m_on);
    type.Field("onMark", &Toggle::onMark);
    type.Field("offMark", &Toggle::offMark);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Handler("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    const ToggleGroup* group = GroupOf(*this);
    Toggle* other = group ? OtherThatIsOn(*this, *group) : nullptr;
    if (!on && group && !group->allowSwitchOff && !other) return;
    // Has to be set before the other is switched off: the other then finds this one on, and so may
    // go off even where the group forbids having none.
    m_on = on;
    ShowMarks();
    if (on && other) other->SetOn(false);
    onValueChanged(on);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(m_on);
    if (offMark) offMark->SetActive(!m_on);
}

}  // namespace corallune
