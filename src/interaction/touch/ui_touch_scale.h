#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {

/// Answers a press with a squash and a click with a sound, unless the button or toggle on its target is out of use.
class UITouchScale : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    /// By default the component's own object.
    Ref<SceneObject> target;
    float changeScale = 0.14f;
    float during = 0.5f;
    bool animable = true;
    /// Swells instead of squashing.
    bool onlyScale = false;
    /// The animation ends on this scale.
    Vec3 baseScale{1, 1, 1};
    std::string clickSound = "UI/button_common";
    /// The sound comes at the press instead.
    bool downPlaySound = false;
    SceneEvent<> onTouchDown, onTouchUp, onTouchClick;

    static void Describe(Type<UITouchScale>& type);

    void Anim();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    SceneObject& Target() const { return target ? *target : Object(); }
    bool IsUsable() const;
    void PlayClickSound() const;
};

}  // namespace corallune
