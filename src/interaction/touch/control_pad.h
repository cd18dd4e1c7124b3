#pragma once

#include "engine/ui/rect_transform.h"
#include "interaction/drag/ui_drag.h"
#include "interaction/touch/ui_touch_scale.h"

namespace corallune {

/// A pad of buttons around a drag handle. The scene binds each button's events to `TouchDown`, `TouchUp` and `Click`.
class ControlPad : public Component {
public:
    Ref<UIDrag> circleDrag;
    Ref<RectTransform> circleRect;
    /// The buttons that are down, in the order of their pressing.
    std::vector<Ref<UITouchScale>> currentTouch;
    Callback<UITouchScale&> OnTouchDown, OnTouchUp, OnClick;
    /// Every frame, with the button that has been down longest.
    Callback<UITouchScale&> OnTouchDownHold;

    static void Describe(Type<ControlPad>& type);

protected:
    void Wake() override;

private:
    void Update() override;
    void TouchDown(UITouchScale& touch);
    void TouchUp(UITouchScale& touch);
    void Click(UITouchScale& touch) { OnClick(touch); }
};

}  // namespace corallune
