#include "shell/widgets/scroll_button_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

/// Has no behaviour; scenes may carry it on a scroll view.
class ScrollEnhance : public Component {};

REGISTER_COMPONENT(ScrollButtonController);
REGISTER_COMPONENT(ScrollEnhance);

void ScrollButtonController::Describe(Type<ScrollButtonController>& type) {
    type.Needs<Button>();
    type.Field("scrollRect", &ScrollButtonController::scrollRect);
    type.Field("direction", &ScrollButtonController::direction);
}

void ScrollButtonController::Start() {
    Need<Button>().onClick.Add(this, &ScrollButtonController::OnClickBtn);
}

void ScrollButtonController::OnClickBtn() {
    PlaySound("UI/button_common");
    if (!scrollRect || !scrollRect->IsEnabled()) return;
    const int axis = direction == Direction::LeftBtn || direction == Direction::RightBtn ? 0 : 1;
    const float share = scrollRect->NormalizedPosition()[axis];
    const bool lowers = direction == Direction::LeftBtn || direction == Direction::TopBtn;
    if (lowers ? share <= 0 : share >= 1) return;
    // Only along its own axis: the finger may be moving the view along the other meanwhile.
    ScrollAlong(scrollRect, axis, share + (lowers ? -0.1f : 0.1f), 0.4f);
}

}  // namespace corallune
