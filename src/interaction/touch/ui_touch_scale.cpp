/*
 * Answers the UI's pointer calls with a tween, a sound and scene events. The three pointer
 * handlers pass the same gate, IsUsable, which is asked anew at each call, so a control switched
 * off in mid-press gets neither the up nor the click event. Anim is also registered as a handler
 * by name, and called that way it passes no gate.
 */
#include "interaction/touch/ui_touch_scale.h"

#include "engine/audio/audio_source.h"
#include "engine/time/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

REGISTER_COMPONENT(UITouchScale);

void UITouchScale::Describe(Type<UITouchScale>& type) {
    TakesTouches(type);
    type.Field("target", &UITouchScale::target);
    type.Field("changeScale", &UITouchScale::changeScale);
    type.Field("during", &UITouchScale::during);
    type.Field("animable", &UITouchScale::animable);
    type.Field("onlyScale", &UITouchScale::onlyScale);
    type.Field("baseScale", &UITouchScale::baseScale);
    type.Field("clickSound", &UITouchScale::clickSound).NamesOrNone(AudioClip::ASSET_KIND);
    type.Field("downPlaySound", &UITouchScale::downPlaySound);
    type.Field("onTouchDown", &UITouchScale::onTouchDown);
    type.Field("onTouchUp", &UITouchScale::onTouchUp);
    type.Field("onTouchClick", &UITouchScale::onTouchClick);
    type.Handler("Anim", &UITouchScale::Anim);
}

bool UITouchScale::IsUsable() const {
    const auto* control = Target().Get<Control>();
    // A target without a Control counts as usable while this component is enabled.
    return IsEnabled() && (!control || (control->interactable && control->IsEnabled()));
}

void UITouchScale::PlayClickSound() const {
    if (!clickSound.empty()) PlaySound(clickSound);
}

void UITouchScale::Anim() {
    SceneObject& object = Target();
    const Sequence steps(object);
    if (onlyScale) {
        steps.Then(Scale(object, baseScale * (1 + changeScale), during / 2)).Then(Scale(object, baseScale, during / 2));
        return;
    }
    // With x and y of opposite sign, as on a mirrored object, the x share changes sign too, so the
    // shape still widens and flattens first: (1, 1) goes to (1.14, 0.86), and (-1, 1) to (-1.14,
    // 0.86).
    const Vec3 squash(baseScale.x * baseScale.y > 0 ? changeScale : -changeScale, -changeScale, 0);
    // The parts add up to 5/6 of `during`: the default 0.5 s is over after about 0.42 s.
    steps.Then(Scale(object, baseScale + squash, during / 4))
        .Then(Scale(object, baseScale - squash, during / 4))
        .Then(Scale(object, baseScale, during / 3));
}

void UITouchScale::OnPointerDown(PointerEvent&) {
    if (!IsUsable()) return;
    onTouchDown();
    if (animable) Anim();
    if (downPlaySound) PlayClickSound();
}

void UITouchScale::OnPointerUp(PointerEvent&) {
    if (IsUsable()) onTouchUp();
}

void UITouchScale::OnPointerClick(PointerEvent&) {
    if (!IsUsable()) return;
    // The complement of the test in OnPointerDown, so one press and click play the sound once.
    if (!downPlaySound) PlayClickSound();
    onTouchClick();
}

}  // namespace corallune
