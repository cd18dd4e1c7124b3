/*
 * Adds pausing, an early end and one-time return listeners to the shared sprite drag. A pause
 * disables the component and keeps m_home and the grip offset for the resumed drag.
 */
#include "interaction/drag/sprite_drag.h"

#include "engine/render/sprite_renderer.h"

namespace corallune {

REGISTER_COMPONENT(SpriteDrag);
REGISTER_COMPONENT(SpriteDragNew);

SpriteDrag::SpriteDrag()
    : SpriteDragOf({.stepsOnFreshPress = true, .hoverOutOverSelf = true, .dropsOnNothing = true}) {}

void SpriteDrag::Describe(Type<SpriteDrag>& type) {
    type.Extends<SpriteDragBase>();
    type.Field("moveEnable", &SpriteDrag::moveEnable);
    type.Field("touchEnable", &SpriteDrag::touchEnable);
    type.Handler("PauseDragState", &SpriteDrag::PauseDragState);
    type.Handler("ResumeDragState", &SpriteDrag::ResumeDragState);
}

void SpriteDrag::Start() {
    SpriteDragBase::Start();
    spriteRender = Target().GetBelow<SpriteRenderer>();
}

void SpriteDrag::EndDragAndBackPosition() {
    // A paused drag has m_isDragging cleared, and the release handler would ignore it.
    ResumeDragState();
    OnPointerUpHandler();
}

void SpriteDrag::EndDragAndBackPosition(Vec3 newPosition) {
    m_home.position = newPosition;
    EndDragAndBackPosition();
}

void SpriteDrag::PauseDragState() {
    if (!m_isDragging || m_isPauseDrag) return;
    SetEnabled(false);
    m_canDrag = false;
    m_isPauseDrag = true;
}

void SpriteDrag::ResumeDragState() {
    if (!std::exchange(m_isPauseDrag, false)) return;
    SetEnabled(true);
    // Set after enabling, because OnEnable lets go and would clear m_isDragging again.
    m_isDragging = m_canDrag = true;
}

void SpriteDrag::GoHome(DragBackEffect effect, float during) {
    // A pause left standing would keep Polls false even after the return has ended.
    ResumeDragState();
    SpriteDragBase::GoHome(effect, during);
}

void SpriteDrag::Announce(Moment moment) {
    SpriteDragOf::Announce(moment);
    // Emptied before the call, so a listener added during it waits for the next return.
    if (moment == Moment::TweenBack) std::exchange(OnTweenBackActionOnce, {})(*this);
}

}  // namespace corallune
