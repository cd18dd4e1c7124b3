/*
 * Carries a canvas element with one finger: the pointer handlers work out a target point in
 * m_worldPos, and Update pulls the element toward it. A press or a drag start goes through
 * OnBeginDrag, which remembers the home (parent, sibling index, place), lifts the element and
 * hangs it in the drag parent. Release then puts it back under its old parent or hands over to a
 * return, which GoHome starts and OnReturned closes. m_isDown and m_finger bind a drag to a single
 * finger, and IsHeldBy drops the events of others.
 */
#include "interaction/drag/ui_drag.h"

#include "engine/input/input.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace corallune {

REGISTER_COMPONENT(UIDrag);

UIDrag::UIDrag() : DragBase(LOCAL_POSITION, 1) {}

void UIDrag::Describe(Type<UIDrag>& type) {
    type.Extends<DragBase>();
    TakesTouches(type);
    type.Field("rayCastMask", &UIDrag::rayCastMask);
    type.Field("raycastDepth", &UIDrag::raycastDepth);
    type.Field("dragingParentNode", &UIDrag::dragingParentNode);
    type.Field("dragingParent", &UIDrag::dragingParent);
    type.Field("dragOnPointerDown", &UIDrag::dragOnPointerDown);
    type.Handler("SetDefaultIndex", &UIDrag::SetDefaultIndex);
}

void UIDrag::Start() {
    DragBase::Start();
    m_defaultIndex = Target().SiblingIndex();
    // The name counts only when no node is set. If the search finds nothing, KeepDragParent
    // searches again during the drag.
    if (!dragingParentNode && !dragingParent.empty()) dragingParentNode = SceneObject::Find(dragingParent);
}

void UIDrag::SetDefaultIndex() {
    // Tests whether an index was taken, so 0 is a valid one; before Start nothing happens.
    if (m_defaultIndex) Target().SetSiblingIndex(*m_defaultIndex);
}

bool UIDrag::IsHeldBy(const PointerEvent& event) const {
    return IsEnabled() && m_canDrag && m_isDown && event.finger == m_finger;
}

void UIDrag::OnPointerDown(PointerEvent& event) {
    // Another finger's press stops here, before it can overwrite the m_dragValid of the finger
    // that holds.
    if (IsReturning() || !dragOnPointerDown || (m_isDown && event.finger != m_finger)) return;
    m_dragValid = DragValidCheckEvent(event);
    if (!m_dragValid) return;
    OnBeginDrag(event);
    // OnDrag sets a target only for an event marked as dragging, so the mark gives Update one
    // already at the press.
    event.dragging = true;
    OnDrag(event);
}

void UIDrag::OnBeginDrag(PointerEvent& event) {
    if (IsReturning()) return;
    // In press mode a refused press has left this false, which also blocks the drag start that
    // follows it; otherwise no press has decided, so it is granted here.
    if (!dragOnPointerDown) m_dragValid = true;
    if (!IsEnabled() || m_isDown || !m_canDrag || !m_dragValid || !DragValidCheckEvent(event)) return;
    OnPrevBeginDragAction(*this, &event);

    m_isDown = true;
    m_finger = event.finger;
    // An element whose last drag was cut off still hangs in the drag parent; its home is the one it had then.
    if (m_isLifted && Target().Parent() == dragingParentNode.Get() && Target().Parent() != m_parent.Get()) {
        // RememberPlace must not run here: it would store the drag parent as the home.
        Lower();
    } else {
        RememberPlace();
    }
    Lift(dragChangeScale != 0, 0.4f);
    // Keeps the grip point: with the element at x 5 and the finger at 4.8 the offset is 0.2, so a
    // finger at 7 gives a target of 7.2, without a jump at the start.
    m_touchDownTargetOffset = Target().Position() - PointerInWorld(event.position);
    Target().SetParent(dragingParentNode);
    OnBeginDragAction(*this, &event);
}

void UIDrag::RememberPlace() {
    RememberHome();
    m_parent = Target().Parent();
    m_cacheIndex = Target().SiblingIndex();
}

void UIDrag::OnDrag(PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    KeepDragParent();
    if (event.dragging) {
        // A refused step keeps the last granted target and tells no listener.
        if (!MoveValidCheckEvent(event)) return;
        m_isDragging = true;
        // Canvas units become world units at 100 to 1: an offset of 50 moves the target by 0.5.
        m_worldPos = PointerInWorld(event.position) + Vec3(dragOffset * 0.01f, 0);
        if (!isDragOriginPoint) m_worldPos += m_touchDownTargetOffset;
        if (sendHoverEvent && !SendToHits(onHoverMethodName)) Object().Send(onHoverOutMethodName);
    }
    OnDragAction(*this, &event);
}

// Runs at each drag step, so an element that was re-parented meanwhile returns to the drag parent.
// The search by name is skipped while the current parent already bears it.
void UIDrag::KeepDragParent() {
    SceneObject* parent = dragingParentNode;
    if (!parent && !dragingParent.empty()) {
        const SceneObject* current = Target().Parent();
        if (!current || current->name != dragingParent) parent = SceneObject::Find(dragingParent);
    }
    if (parent) Target().SetParent(parent);
}

bool UIDrag::SendToHits(const std::string& message) {
    const Hits hits = Query(rayCastMask, raycastDepth);
    if (hits.empty()) return false;
    TellTargets(message, hits, hits.size());
    Object().Send(message, hits);
    return true;
}

void UIDrag::Update() {
    if (!m_canDrag || !m_isDragging) return;
    Follow(m_worldPos);
    if (glm::distance(Vec2(Target().Position()), Vec2(m_worldPos)) > 0.001f) OnDragTargetMoveAction(*this);
}

void UIDrag::Release(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    m_dragValid = false;
    LetGo();
    Relax();
    if (sendHoverEvent) SendToHits(onDropMethodName);
    if (releaseAutoBack) return BackPosition();
    Lower();
    Target().SetParent(m_parent);
    // Set after the parent, because a sibling index counts among the children of the present
    // parent.
    Target().SetSiblingIndex(*m_cacheIndex);
    OnEndDragAction(*this, Input::LostFocus() ? nullptr : &event);
}

void UIDrag::GoHome(DragBackEffect effect, float during) {
    // A return can be asked for before any drag; the present place then becomes the home.
    if (!m_cacheIndex) RememberPlace();
    LetGo();
    OnTweenStartAction(*this);
    OnEndDragAction(*this, nullptr);
    StartReturn(effect, during);
}

void UIDrag::JumpHome() {
    // Parent first, since the home position is local to it.
    Target().SetParent(m_parent);
    Target().SetLocalPosition(m_home.position);
}

Tween UIDrag::GlideHome(float during) {
    Target().SetParent(m_parent);
    return MoveLocal(Target(), m_home.position, during);
}

Tween UIDrag::FadeAway(float during) {
    CanvasGroup& group = Target().GetOrAdd<CanvasGroup>();
    // The fading element must not catch touches meant for what lies behind it.
    group.blocksRaycasts = false;
    return Fade(group, 0, during);
}

void UIDrag::OnReturned(DragBackEffect effect) {
    // Only once it is home: a tweened return stays in front of its siblings until then.
    using enum DragBackEffect;
    if (effect != ScaleDestroy && effect != FadeOutDestroy && effect != Destroy)
        Target().SetSiblingIndex(*m_cacheIndex);
    // Taken first: a listener that starts the next return may add the listener for that one.
    const Event<UIDrag&> once = std::exchange(OnTweenOverActionOnce, {});
    OnTweenOverAction(*this);
    once(*this);
}

}  // namespace corallune
