/*
 * Polls the pointer once per Update and turns it into press, pick-up, steps and release, built
 * from the parts in DragBase. Press only marks the object as down; a later frame begins the drag
 * once the validity check agrees. A tweened return disables the component and clears m_canDrag,
 * and OnReturned undoes both unless the target is destroyed. Sorting is shifted at the pick-up and
 * put back once, guarded by m_isInFront.
 */
#include "interaction/drag/sprite_drag_base.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"
#include "shell/widgets/input_util.h"

namespace corallune {
namespace {

constexpr float TEST_DEPTH = 100;

bool IsTweened(DragBase::DragBackEffect effect) {
    using enum DragBase::DragBackEffect;
    return effect != None && effect != Immediately && effect != Destroy;
}

}  // namespace

SpriteDragBase::SpriteDragBase(Manner manner) : DragBase(WORLD_POSITION, 0.5f), m_manner(manner) {}

void SpriteDragBase::Describe(Type<SpriteDragBase>& type) {
    type.Beside<Collider>();
    type.Extends<DragBase>();
    type.Field("dragRayCastMask", &SpriteDragBase::dragRayCastMask);
    type.Field("dropRayCastMask", &SpriteDragBase::dropRayCastMask);
    type.Field("dragCheckUI", &SpriteDragBase::dragCheckUI);
    type.Field("dragIgnoreTop", &SpriteDragBase::dragIgnoreTop);
    type.Field("dropIgnoreBottom", &SpriteDragBase::dropIgnoreBottom);
    type.Field("dragSortLayerName", &SpriteDragBase::dragSortLayerName);
    type.Field("dragChangeOrder", &SpriteDragBase::dragChangeOrder);
}

void SpriteDragBase::Start() {
    DragBase::Start();
    // Gives BackPosition a home to go to even before the first drag.
    RememberHome();
    if (const auto* renderer = Target().GetBelow<SpriteRenderer>()) m_sortLayerName = renderer->sortingLayer;
    if (dragSortLayerName.empty()) dragSortLayerName = m_sortLayerName;
}

void SpriteDragBase::Update() {
    // Comes before the other tests, so losing focus ends a drag even while polling is off or
    // several fingers are down.
    if (Input::LostFocus() && m_canDrag && m_isDragging) return OnPointerUpHandler();
    if (!Polls() || Input::TouchCount() > 1) return;
    if (!m_isDown) {
        if (Input::PointerWentDown()) Press();
    } else if (!Input::PointerHeld()) {
        // Not only in the frame of the release, which is missed while a second finger is down.
        OnPointerUpHandler();
    } else if (m_manner.stepsOnFreshPress || !Input::PointerWentDown()) {
        OnPointerDragHandler();
    }
}

void SpriteDragBase::Press() {
    if ((dragCheckUI && InputUtil::CheckMouseOnUI()) || (m_manner.overlayAlwaysBlocks && InputUtil::isOnUI)) return;
    const Vec2 point(PointerInWorld(Input::PointerPosition()));
    // Hits come front-most first. If another collider lies over this one, dragIgnoreTop stops the
    // loop at that first hit and the press is refused; without it the loop goes on to the second
    // hit and accepts.
    for (const Ref<Collider>& hit : Physics::AtPoint(point, {dragRayCastMask})) {
        m_isDown = &hit->Object() == &Object();
        if (m_isDown || dragIgnoreTop) break;
    }
    if (!m_isDown) return;
    m_downTime = static_cast<float>(Time::RealNow());
    m_mousePressPosition = Input::PointerPosition();
}

void SpriteDragBase::OnPointerBeginDrag() {
    m_canDrag = DragValidCheckEvent();
    if (!m_canDrag) return;
    // Listeners run before the home is taken, so a position they set here becomes the home.
    Announce(Moment::PrevBegin);
    m_isDragging = true;
    RememberHome();
    Lift(dragChangeScale != 1, 0.25f);
    ShiftSorting(dragSortLayerName, dragChangeOrder);
    m_isInFront = true;
    // Measured after the lift, with the same z on both sides, so it is a flat offset: a target at
    // x 5 gripped at 4.8 stays 0.2 to the right of the pointer.
    m_dragOffset = Target().Position() - PointerInWorld(Input::PointerPosition());
    Announce(Moment::Begin);
}

void SpriteDragBase::OnPointerDragHandler() {
    if (!m_isDragging) OnPointerBeginDrag();
    // Asked again after the pick-up, because the check may have refused it or a listener may have
    // paused the drag.
    if (!IsEnabled() || !m_isDragging || !Follows()) return;
    Follow(PointerInWorld(Input::PointerPosition()) + (isDragOriginPoint ? Vec3(dragOffset, 0) : m_dragOffset));
    if (sendHoverEvent) Hover();
    Announce(Moment::Drag);
}

void SpriteDragBase::Hover() {
    const Hits hits = Query(dropRayCastMask, TEST_DEPTH);
    const bool onlySelf = hits.size() == 1 && &hits.front()->Object() == &Object();
    TellTargets(onHoverMethodName, hits, dropIgnoreBottom ? 1 : hits.size());
    // With hoverOutOverSelf, a lone hit on the own collider sends the hover-out message and then
    // the hover message as well.
    if (hits.empty() || (onlySelf && m_manner.hoverOutOverSelf)) Object().Send(onHoverOutMethodName);
    if (!hits.empty()) Object().Send(onHoverMethodName, hits);
}

void SpriteDragBase::Drop() {
    const Hits hits = Query(dropRayCastMask, TEST_DEPTH);
    TellTargets(onDropMethodName, hits, dropIgnoreBottom ? 1 : hits.size());
    if (!hits.empty() || m_manner.dropsOnNothing) Object().Send(onDropMethodName, hits);
}

void SpriteDragBase::OnPointerUpHandler() {
    // Read before LetGo clears it. A press that never became a drag ends here without any event.
    const bool wasDragging = m_isDragging;
    LetGo();
    if (!IsEnabled() || !wasDragging) return;
    Relax();
    if (releaseAutoBack) {
        BackPosition();
    } else {
        Lower();
        RestoreSorting();
    }
    if (sendHoverEvent) Drop();
    Announce(Moment::End);
}

// Orders are added, not stored, so dragChangeOrder must not change during a drag: 5 raised by 10
// is 15, and only taking off the same 10 gives 5 again. The layer is set outright, and all
// renderers go back to that of the first.
void SpriteDragBase::ShiftSorting(const std::string& layer, int orders) {
    for (SpriteRenderer* renderer : Target().GetAllBelow<SpriteRenderer>(true)) {
        renderer->sortingLayer = layer;
        renderer->sortingOrder += orders;
    }
}

void SpriteDragBase::RestoreSorting() {
    if (std::exchange(m_isInFront, false)) ShiftSorting(m_sortLayerName, -dragChangeOrder);
}

void SpriteDragBase::GoHome(DragBackEffect effect, float during) {
    Announce(Moment::TweenStart);
    // A return that is replaced never ends, so its pause ends here.
    if (IsTweened(effect) || IsReturning()) {
        m_canDrag = !IsTweened(effect);
        // Disabling also lets go, so a tweened return called in mid-drag ends that drag.
        SetEnabled(m_canDrag);
    }
    StartReturn(effect, during);
}

void SpriteDragBase::JumpHome() {
    RestoreSorting();
    Target().SetPosition(m_home.position);
}

Tween SpriteDragBase::GlideHome(float during) {
    // Moves in the plane only; the target keeps its lifted z and its drag sorting until JumpHome
    // runs at the end.
    return Move(Target(), Vec2(m_home.position), during);
}

Tween SpriteDragBase::FadeAway(float during) {
    // The waiting sequence stands for the whole fade, so the return has one end however many
    // renderers there are.
    Sequence fade = Sequence(Target()).Wait(during);
    for (SpriteRenderer* renderer : Target().GetAllBelow<SpriteRenderer>()) Fade(renderer, 0, during).Ease(tweenEase);
    return fade;
}

void SpriteDragBase::OnReturned(DragBackEffect effect) {
    if (!IsTweened(effect)) return;
    if (effect == DragBackEffect::TweenPosition) JumpHome();
    if (effect == DragBackEffect::TweenPosition || effect == DragBackEffect::TweenScale) {
        SetEnabled(true);
        m_canDrag = true;
    }
    Announce(Moment::TweenBack);
}

}  // namespace corallune
