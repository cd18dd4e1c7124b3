/*
 * Passes button events on to its callbacks and keeps a list of the buttons that are down, from
 * which Update reports the first as held.
 */
#include "interaction/touch/control_pad.h"

namespace corallune {

REGISTER_COMPONENT(ControlPad);

void ControlPad::Describe(Type<ControlPad>& type) {
    type.Field("circleDrag", &ControlPad::circleDrag).Required().MayNameItsOwn();
    type.Handler("TouchDown", &ControlPad::TouchDown);
    type.Handler("TouchUp", &ControlPad::TouchUp);
    type.Handler("Click", &ControlPad::Click);
}

void ControlPad::Wake() {
    circleRect = circleDrag->Get<RectTransform>();
    circleDrag->DragValidCheckEvent.Add(this, [this](const PointerEvent&) {
        const Vec2 position = circleRect->AnchoredPosition();
        Log::Info("({:.1f}, {:.1f})", position.x, position.y);
        // Lets every drag begin; the check serves only to log the handle's position.
        return true;
    });
}

void ControlPad::TouchDown(UITouchScale& touch) {
    OnTouchDown(touch);
    currentTouch.emplace_back(touch);
}

void ControlPad::TouchUp(UITouchScale& touch) {
    OnTouchUp(touch);
    std::erase(currentTouch, &touch);
}

void ControlPad::Update() {
    // A button destroyed while down sends no release. Its null reference is dropped here, before
    // the front one is followed.
    std::erase(currentTouch, nullptr);
    if (!currentTouch.empty()) OnTouchDownHold(*currentTouch.front());
}

}  // namespace corallune
