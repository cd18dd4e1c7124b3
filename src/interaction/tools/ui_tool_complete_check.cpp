/*
 * Decides whether a press on a tool slot may start a drag, and answers a refused one with a shake.
 * With a drag on the object, the drag asks DragValidCheck; otherwise a touch component, if there
 * is one, calls OnTouch. Completion locks the slot through the same touchEnable flag that the
 * checks read, and then shows the done mark.
 */
#include "interaction/tools/ui_tool_complete_check.h"

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "interaction/drag/ui_drag.h"
#include "interaction/touch/ui_touch_scale.h"

namespace corallune {

REGISTER_COMPONENT(UIToolCompleteCheck);

void UIToolCompleteCheck::Describe(Type<UIToolCompleteCheck>& type) {
    // It marks a tool that is dragged to its work, and the level's steps send that drag home.
    type.Beside<UIDrag>();
    type.Field("touchEnable", &UIToolCompleteCheck::touchEnable);
    type.Field("touchEnableAnimation", &UIToolCompleteCheck::touchEnableAnimation);
    type.Field("clickTool", &UIToolCompleteCheck::clickTool);
    type.Field("doneImage", &UIToolCompleteCheck::doneImage);
    type.Field("OnClickToolClick", &UIToolCompleteCheck::OnClickToolClick);
    type.Handler("OnComplete", &UIToolCompleteCheck::OnComplete);
    type.Handler("SetComplete", &UIToolCompleteCheck::SetComplete);
    type.Handler("OnTouch", &UIToolCompleteCheck::OnTouch);
}

void UIToolCompleteCheck::Start() {
    if (auto* drag = Get<UIDrag>()) {
        drag->DragValidCheckEvent.Add(this, [this](const PointerEvent&) { return DragValidCheck(); });
        // Unlocked in the middle of a shake, it would take a shaken position for its home.
        drag->OnPrevBeginDragAction.Add(this, [this](auto&&...) { shakeTweener.Complete(); });
    } else if (auto* touch = Get<UITouchScale>()) {
        touch->onTouchDown.Add(this, &UIToolCompleteCheck::OnTouch);
    }
    // A slot completed before its start keeps its mark.
    if (doneImage && !_isComplete) {
        doneImage->Object().SetActive(false);
        doneImage->Object().SetLocalScale(0);
    }
    _baseScale = Object().LocalScale();
}

void UIToolCompleteCheck::SetTouchEnable(bool enable) {
    touchEnable = enable;
    // Passes true even when locking: the lock is touchEnable, which DragValidCheck tests when a
    // drag is attempted.
    if (auto* drag = Get<UIDrag>()) drag->SetCanDrag(true);
}

void UIToolCompleteCheck::OnComplete() {
    touchEnable = false;
    _isComplete = true;
    if (!doneImage) return;
    doneImage->Object().SetActive(true);
    doneImage->Object().SetLocalScale(0);
    // Waits 0.5 s at zero scale, then grows for 0.3 s with a slight overshoot.
    Scale(doneImage, 1.f, 0.3f).Ease(Ease::OutBack).Delay(0.5f);
}

void UIToolCompleteCheck::OnTouch() {
    if (_isComplete || !touchEnable) Refuse();
}

bool UIToolCompleteCheck::DragValidCheck() {
    // Without the animation the flag alone decides, so neither the shake nor the click is reached.
    if (!touchEnableAnimation) return touchEnable;
    if (!touchEnable) {
        Refuse();
        return false;
    }
    if (clickTool) Click();
    // Both flags are read again, because listeners of the click may have changed them.
    return touchEnable && !clickTool;
}

void UIToolCompleteCheck::Click() {
    // Adds one frame's delta per check, not the time between checks. It starts at 0.2, so the
    // first press passes; after a reset, a frame of 0.016 passes at once, while frames of 0.004
    // need three checks.
    _clickDeltaTime += Time::Delta();
    if (_clickDeltaTime <= 0.01f) return;
    OnClickToolClick();
    _clickDeltaTime = 0;
    // Scales from the size stored at Start, not the present one, so presses during a pulse do not
    // make the slot grow.
    Sequence(Object()).Then(Scale(Object(), _baseScale * 1.2f, 0.2f)).Then(Scale(Object(), _baseScale, 0.2f));
}

void UIToolCompleteCheck::Refuse() {
    // Finishes the old shake first, so the new one starts from the resting position and the slot
    // does not drift.
    shakeTweener.Complete();
    shakeTweener = Shake(Object(), LOCAL_POSITION, 0.5f, 10, 20, 40);
}

}  // namespace corallune
