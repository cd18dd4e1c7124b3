/*
 * Chains scale tweens on a close button, which is switched on before its pop-up and off after its
 * shrinking.
 */
#include "interaction/hud/second_scroll_view.h"

#include "engine/time/tween.h"
#include "interaction/touch/ui_touch_scale.h"

namespace corallune {
namespace {

Tween Swell(RectTransform& button) {
    return Scale(button, 1.2f, 0.2f).Ease(Ease::InOutSine);
}

}  // namespace

REGISTER_COMPONENT(SecondScrollView);

void SecondScrollView::Describe(Type<SecondScrollView>& type) {
    type.Field("closeBtn", &SecondScrollView::closeBtn).Required();
    type.Handler("CloseBtnAnimation", &SecondScrollView::CloseBtnAnimation);
}

void SecondScrollView::Start() {
    // Without a UITouchScale the button still pops up, but no click reaches OnCloseClick.
    if (auto* touch = closeBtn->Get<UITouchScale>()) touch->onTouchClick.Add(this, &SecondScrollView::OnCloseClick);
}

void SecondScrollView::CloseBtnAnimation() {
    closeBtn->Object().SetActive(true);
    // After a close the scale is still 0, so the button grows from nothing to 1.2 and settles at
    // 1.
    Sequence(closeBtn).Then(Swell(*closeBtn)).Then(Scale(closeBtn, 1, 0.2f));
}

void SecondScrollView::OnCloseClick() {
    Sequence(closeBtn).Wait(0.3f).Then(Swell(*closeBtn)).Then(Scale(closeBtn, 0, 0.5f)).OnComplete(this, [this] {
        closeBtn->Object().SetActive(false);
    });
}

}  // namespace corallune
