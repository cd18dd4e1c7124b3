/*
 * Turns pointer events into guarded clicks and a squash that is worked out when drawn. `SetHeld`
 * stores the depression and time at which the state changed, and `Depression` computes the present
 * value from those two, so nothing has to be updated each frame. `Modify` then scales the graphics
 * by it.
 */
#include "engine/ui/control.h"

#include <cmath>

#include "engine/ui/canvas_group.h"

namespace corallune {
namespace {

// Per second.
constexpr float PRESS_RATE = 40;
constexpr float SPRING_DAMPING = 10;
constexpr float SPRING_RADIANS = 26;
constexpr float SPRING_SECONDS = 0.6f;
/// Even the briefest tap springs back from this deep.
constexpr float LEAST_DEPRESSION = 0.7f;

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Extends<UiComponent>();
    TakesTouches(type);
    type.Field("interactable", &Control::interactable);
    type.Field("squash", &Control::squash);
    type.Field("disabledColor", &Control::disabledColor);
}

bool Control::IsUsable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsRunning() && !group->interactable) return false;
    }
    return IsRunning() && interactable;
}

void Control::OnPointerDown(PointerEvent&) {
    if (IsUsable()) SetHeld(true);
}

void Control::OnPointerClick(PointerEvent&) {
    if (IsUsable()) Activate();
}

// A start depth of 0 while not held makes `Depression` 0 at once, so the control comes back at
// rest.
void Control::OnDisable() {
    m_held = false;
    m_depressionThen = 0;
}

void Control::SetHeld(bool held) {
    if (held == m_held) return;
    // Starts from the current depth, so a press during the spring-back doesn't jump.
    m_depressionThen = held ? Depression() : std::max(Depression(), LEAST_DEPRESSION);
    m_held = held;
    m_changedAt = Time::RealNow();
}

float Control::Depression() const {
    const auto since = static_cast<float>(Time::RealNow() - m_changedAt);
    // Pressed from rest, 0.05 s gives 1 - exp(-2), about 0.86.
    if (m_held) return Lerp(1.f, m_depressionThen, std::exp(-PRESS_RATE * since));
    // By then the swing has faded to exp(-6), about 0.002, so the cut isn't seen.
    if (since > SPRING_SECONDS) return 0;
    return m_depressionThen * std::exp(-SPRING_DAMPING * since) * std::cos(SPRING_RADIANS * since);
}

void Control::Modify(GraphicStyle& style) const {
    // Looks at its own flag alone; a canvas group that is off blocks clicks but doesn't tint.
    if (!interactable) style.tint = style.tint * disabledColor;
    const float amount = squash * Depression();
    if (amount == 0) return;
    const Vec3 scale{1 - amount / 2, 1 - amount, 1};
    const Vec3 center = Object().ToWorld().Point(GetRect().LocalRect().Center());
    // The shift of `center - center * scale` keeps the centre in place while the rest closes in on
    // it.
    style.warp = style.warp * Affine::Compose(center - center * scale, {}, scale);
}

}  // namespace corallune
