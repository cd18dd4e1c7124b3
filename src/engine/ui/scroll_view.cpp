/*
 * Moves a content rectangle within a viewport by rewriting its anchored position. Range() works
 * out the allowed positions from the present placements at each call, and dragging, the wheel and
 * coasting keep to it unless the ends are Free. A drag places the content directly while
 * AfterUpdate measures its speed. Once the finger is gone, AfterUpdate spends that speed and draws
 * the content back from beyond its ends.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

namespace corallune {

REGISTER_COMPONENT(ScrollView);

namespace {

// Per second.
constexpr float FRICTION = 2.5f;
constexpr float FRICTION_PAST_END = 30;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_SMOOTHING = 20;

// Exponential decay comes near zero without reaching it, so below these limits the speed and the
// overshoot are set to zero.
constexpr float REST_SPEED = 5;
constexpr float REST_DISTANCE = 0.1f;
constexpr float UNITS_PER_NOTCH = 60;

Vec2 Inside(const Rect& range, Vec2 point) {
    return glm::clamp(point, range.Min(), range.Max());
}

/// The further it is pulled, the less it gives, and never a whole viewport.
Vec2 Stretched(Vec2 pull, Vec2 viewSize) {
    // In a view of 400, a pull of 400 gives 400 * 400 / (800 + 400) = 133. The floor of 1 keeps a
    // view without size from dividing by zero.
    return pull * viewSize / glm::max(2.f * viewSize + glm::abs(pull), 1.f);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<UiComponent>();
    type.Field("content", &ScrollView::content).Required();
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("ends", &ScrollView::ends);
    type.Field("inertia", &ScrollView::inertia);
}

Rect ScrollView::Range() const {
    // Composed from local placements, which hold also while the whole view is scaled to nothing.
    Affine toView;
    for (const SceneObject* at = &content->Object(); at && at != &Viewport().Object(); at = at->Parent()) {
        toView = Affine::Compose(at->LocalPosition(), at->LocalAngles(), at->LocalScale()) * toView;
    }
    const Rect bounds = toView.Bounds(content->LocalRect());
    const Rect& view = Viewport().LocalRect();
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), 0.f);
    // Here the content's lower edge meets the view's. Content 40 high with a pivot y of 1 in a
    // view of 100 has 60 to spare and rests at the top; content 300 high may go down from here by
    // 200.
    const Vec2 highest = content->AnchoredPosition() + view.Min() - bounds.Min() + spare * content->Pivot();
    return Rect::Between(highest - glm::max(bounds.Size() - view.Size(), 0.f), highest);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 scrolled = range.Max() - content->AnchoredPosition();
    return {range.width > 0 ? scrolled.x / range.width : 0, range.height > 0 ? scrolled.y / range.height : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect range = Range();
    MoveContent(range.Max() - position * range.Size());
    StopMovement();
}

void ScrollView::SetNormalizedAxis(int axis, float position) {
    const Rect range = Range();
    Vec2 to = content->AnchoredPosition();
    to[axis] = range.Max()[axis] - position * range.Size()[axis];
    MoveContent(to);
    m_velocity[axis] = 0;
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    const Vec2 next{horizontal ? position.x : now.x, vertical ? position.y : now.y};
    if (next != now) content->SetAnchoredPosition(next);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!IsRunning()) return;
    m_finger = event.finger;
    m_pointerAtStart = PointerInViewport(event);
    m_contentAtStart = m_lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (m_finger != event.finger) return;
    // Measured from the start of the drag and not from the last event, so that the elastic
    // resistance is not applied on top of itself.
    const Vec2 wanted = m_contentAtStart + PointerInViewport(event) - m_pointerAtStart;
    const Vec2 allowed = ends == Ends::Free ? wanted : Inside(Range(), wanted);
    MoveContent(ends == Ends::Elastic ? allowed + Stretched(wanted - allowed, Viewport().Size()) : allowed);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (m_finger == event.finger) m_finger.reset();
}

void ScrollView::OnWheel(PointerEvent& event) {
    // A view that does not scroll vertically turns the ordinary wheel into sideways movement.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Vec2 wanted = content->AnchoredPosition() + notches * UNITS_PER_NOTCH;
    MoveContent(ends == Ends::Free ? wanted : Inside(Range(), wanted));
    StopMovement();
}

void ScrollView::AfterUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    Vec2 position = content->AnchoredPosition();
    if (m_finger) {
        const Vec2 velocity = (position - std::exchange(m_lastPosition, position)) / seconds;
        // At 60 frames a second the old speed keeps a weight of exp(-20 / 60) = 72%. A finger that
        // rests before it lets go thus lets the speed die away.
        if (inertia) m_velocity = Lerp(velocity, m_velocity, std::exp(-VELOCITY_SMOOTHING * seconds));
        return;
    }
    position += m_velocity * seconds;
    const Vec2 allowed = ends == Ends::Free ? position : Inside(Range(), position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - allowed[axis];
        m_velocity[axis] *= std::exp(-(beyond != 0 ? FRICTION_PAST_END : FRICTION) * seconds);
        if (std::abs(m_velocity[axis]) < REST_SPEED) m_velocity[axis] = 0;
        const bool springs = ends == Ends::Elastic && std::abs(beyond) > REST_DISTANCE;
        // At 60 frames a second, 100 units beyond the end shrink to 79. With Clamped ends the
        // excess is dropped at once.
        position[axis] = allowed[axis] + (springs ? beyond * std::exp(-SPRING_RATE * seconds) : 0);
    }
    MoveContent(position);
}

void ScrollView::OnDisable() {
    m_finger.reset();
    // Makes the next OnSettled call AfterLayout again, even if no size has changed.
    m_laidOut.reset();
    StopMovement();
}

void ScrollView::OnSettled() {
    if (!content) return;
    const Shape shape{Viewport().Size(), content->Size(), content->Object().ChildCount()};
    if (std::exchange(m_laidOut, shape) != shape) AfterLayout();
}

}  // namespace corallune
