/*
 * Decides whether the UI is under the pointer, by asking first about the fingers and then about
 * the pointer's position.
 */
#include "shell/widgets/input_util.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace corallune {

bool InputUtil::IsPointerOverUI() {
    return CheckTouchOnUI() || PointerEvents::TargetsAt(Input::PointerPosition()).hit;
}

bool InputUtil::CheckTouchOnUI() {
    for (const Touch& touch : Input::Touches()) {
        if (PointerEvents::IsPointerOverUI(touch.finger)) return true;
    }
    // The call without a finger counts only when there are no touches.
    return Input::TouchCount() == 0 && PointerEvents::IsPointerOverUI();
}

}  // namespace corallune
