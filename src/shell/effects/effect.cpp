/*
 * Links the broadcast of DisAppearUI to the enabled effects: each listens between OnEnable and
 * OnDisable and runs its own disAppear after its own delay. A subclass that overrides either hook
 * must call the base version, or that link breaks.
 */
#include "shell/effects/effect.h"

#include "shell/events/messenger.h"

namespace corallune {
namespace {

// The float 0.01f lies just below 0.01, so it counts as no delay.
bool IsDelay(float time) {
    return static_cast<double>(time) > 0.01;
}

}  // namespace

REGISTER_COMPONENT(Effect);

void Effect::Describe(Type<Effect>& type) {
    type.Field("effectTarget", &Effect::effectTarget);
    type.Field("autoShow", &Effect::autoShow);
    type.Field("delay", &Effect::delay);
    type.Field("showDisAppearEffect", &Effect::showDisAppearEffect);
    type.Field("disappearDelay", &Effect::disappearDelay);
    type.Handler("show", &Effect::show);
    type.Handler("disAppear", &Effect::disAppear);
    type.Handler("delayShow", &Effect::delayShow);
    type.Handler("delayDisAppear", &Effect::delayDisAppear);
}

void Effect::DisAppearUI() {
    Messenger::DispatchEvent(EVENT_UI_DISAPPEAR_EFFECT);
}

void Effect::delayShow(float time) {
    if (!IsDelay(time)) return show();
    // Only a real delay depends on IsRunning; a short one has already shown above.
    if (IsRunning()) After(time, [this] { show(); });
}

void Effect::delayDisAppear(float time) {
    if (!IsDelay(time)) return disAppear();
    After(time, [this] { disAppear(); });
}

void Effect::OnEnable() {
    Messenger::AddListener(EVENT_UI_DISAPPEAR_EFFECT, this, &Effect::OnDisAppear);
}

void Effect::OnDisable() {
    Messenger::RemoveListener(EVENT_UI_DISAPPEAR_EFFECT, this, &Effect::OnDisAppear);
}

void Effect::OnDisAppear() {
    if (showDisAppearEffect) delayDisAppear(disappearDelay);
}

}  // namespace corallune
