#pragma once

#include "engine/ui/control.h"

namespace corallune {

/// Of the toggles below its object, at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether the one that is on may be switched off, leaving none.
    bool allowSwitchOff = false;

    static void Describe(Type<ToggleGroup>& type);
};

class Toggle : public Control {
public:
    /// Objects that are active only while it is on, and only while it is off.
    Ref<SceneObject> onMark, offMark;
    SceneEvent<bool> onValueChanged;

    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return m_on; }
    /// Raises `onValueChanged` if that changes it, after the toggle of its group that goes off has raised its own.
    void SetOn(bool on);

protected:
    void Wake() override { ShowMarks(); }
    void Activate() override { SetOn(!m_on); }

private:
    void ShowMarks();

    bool m_on = false;
};

}  // namespace corallune
