#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {

/// What buttons and toggles share. Pressed, the graphics on and below its object squash and spring back; that is
/// done in drawing alone, so the object's scale stays free for tweens and the touch area keeps its size.
class Control : public UiComponent,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler,
                public GraphicModifier {
public:
    bool interactable = true;
    /// The share of its height that it loses under the finger; 0 for a control that must stand still.
    float squash = 0.1f;
    /// Tints it while `interactable` is off.
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.6f};

    static void Describe(Type<Control>& type);

    /// Running, interactable, and in no canvas group that is not.
    bool IsUsable() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { SetHeld(false); }
    void OnPointerClick(PointerEvent& event) override;
    void Modify(GraphicStyle& style) const override;

protected:
    /// A click while it is usable.
    virtual void Activate() = 0;
    void OnDisable() override;

private:
    void SetHeld(bool held);
    /// 0 at rest and 1 fully pressed; it swings below 0 on the way back.
    float Depression() const;

    bool m_held = false;
    double m_changedAt = 0;
    float m_depressionThen = 0;
};

}  // namespace corallune
