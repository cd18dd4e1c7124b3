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
    Vec2 position = scrollRect->NormalizedPosition();
    float& share = direction == Direction::LeftBtn || direction == Direction::RightBtn ? position.x : position.y;
    const bool lowers = direction == Direction::LeftBtn || direction == Direction::TopBtn;
    if (lowers ? share <= 0 : share >= 1) return;
    share += lowers ? -0.1f : 0.1f;
    ScrollTo(scrollRect, position, 0.4f);
}

}  // namespace corallune
