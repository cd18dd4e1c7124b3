/*
 * Holds the state of a drag and carries out its parts, while the subclass decides when each part
 * is due. A pick-up needs RememberHome and then Lift, a step calls Follow, and a release calls
 * Relax before Lower or GoHome. Returns run through StartReturn, which heads for m_home and
 * reports its end to OnReturned. m_home is taken again by each RememberHome, whereas m_default is
 * taken once, in Start.
 */
#include "interaction/drag/drag_base.h"

#include "engine/render/camera.h"
#include "engine/time/tween.h"

namespace corallune {
namespace {

constexpr float FIRST_DAMP = 0.3f;
constexpr float DAMP_GROWTH = 0.01f;
constexpr float TURN_SECONDS = 0.4f;
constexpr float RELAX_SECONDS = 0.25f;

}  // namespace

DragBase::DragBase(const ObjectProperty& space, float triggerReach)
    : triggerRadius(triggerReach), triggerRange(triggerReach), m_space(space) {}

void DragBase::Describe(Type<DragBase>& type) {
    type.Field("dragTarget", &DragBase::dragTarget);
    type.Field("rayCastCamera", &DragBase::rayCastCamera);
    type.Field("isDragOriginPoint", &DragBase::isDragOriginPoint);
    type.Field("dragOffset", &DragBase::dragOffset);
    type.Field("dragOffsetZ", &DragBase::dragOffsetZ);
    type.Field("dragChangeScale", &DragBase::dragChangeScale).Positive().Range(0, Limits::SCALE);
    type.Field("dragChangeRotate", &DragBase::dragChangeRotate);
    type.Field("triggerPos", &DragBase::triggerPos);
    type.Field("triggerType", &DragBase::triggerType);
    type.Field("triggerRadius", &DragBase::triggerRadius).Positive().Range(0, Limits::REACH);
    type.Field("triggerRange", &DragBase::triggerRange).Positive().Range(0, Limits::REACH);
    type.Field("sendHoverEvent", &DragBase::sendHoverEvent);
    type.Field("onHoverMethodName", &DragBase::onHoverMethodName);
    type.Field("onHoverOutMethodName", &DragBase::onHoverOutMethodName);
    type.Field("onDropMethodName", &DragBase::onDropMethodName);
    type.Field("releaseAutoBack", &DragBase::releaseAutoBack);
    type.Field("backEffect", &DragBase::backEffect);
    type.Field("backDuring", &DragBase::backDuring).Range(0, Limits::SECONDS);
    type.Field("tweenEase", &DragBase::tweenEase);
    type.Handler("BackPosition", &DragBase::BackPosition);
    type.Handler("SetCanDrag", &DragBase::SetCanDrag);
    type.Handler("SetDefaultPosition", &DragBase::SetDefaultPosition);
    type.Handler("SetDefaultRotation", &DragBase::SetDefaultRotation);
    type.Handler("SetDefaultScale", &DragBase::SetDefaultScale);
}

// Fills the references that were left empty. Until m_default is set here, the three SetDefault
// handlers do nothing.
void DragBase::Start() {
    dragTarget = Target();
    triggerPos = Trigger();
    if (!rayCastCamera) rayCastCamera = Camera::Main();
    m_default = CurrentPose();
}

void DragBase::SetCanDrag(bool can) {
    m_canDrag = can;
    if (can) return;
    // Whoever takes a held thing over may set its scale at once, which the pick-up's tween would undo.
    if (m_isDown) StopLookTweens();
    LetGo();
}

void DragBase::SetDefaultPosition() {
    if (m_default) m_space.set(Target(), m_default->position);
}

void DragBase::SetDefaultRotation() {
    if (m_default) Target().SetLocalAngles(m_default->angles);
}

void DragBase::SetDefaultScale() {
    if (m_default) Target().SetLocalScale(m_default->scale);
}

void DragBase::ReportHoverToTool() {
    sendHoverEvent = true;
    onHoverMethodName = "OnToolHover";
    onHoverOutMethodName = "OnToolHoverOut";
}

DragBase::Pose DragBase::CurrentPose() const {
    return {m_space.get(Target()), Target().LocalAngles(), Target().LocalScale()};
}

// Has to run before Lift, which raises z and stops the tweens asked about here. Say the home scale
// is 1, dragChangeScale is 1.2 and a second tap finds the target at 1.1: home stays 1, where
// taking 1.1 would make the next held scale 1.32.
void DragBase::RememberHome() {
    const Pose now = CurrentPose();
    // Caught half-way back from the last drag's look, it would grow and turn a little more with every quick tap.
    m_home = {now.position, m_turning ? m_home.angles : now.angles, m_scaling ? m_home.scale : now.scale};
}

// Both goals are reckoned from m_home and not from the present look, so a pick-up in the middle of
// a tween ends at the same size and angle as any other.
void DragBase::Lift(bool grows, float growSeconds) {
    SceneObject& target = Target();
    m_dragMoveDamp = FIRST_DAMP;
    StopTweens(target);
    if (grows) m_scaling = Scale(target, m_home.scale * dragChangeScale, growSeconds);
    if (dragChangeRotate != 0) {
        m_turning = RotateLocal(target, m_home.angles + Vec3(0, 0, dragChangeRotate), TURN_SECONDS);
    }
    target.SetPosition(target.Position() + Vec3(0, 0, dragOffsetZ));
    m_isLifted = true;
}

void DragBase::Lower() {
    // Clearing the flag in the same step makes a second call harmless; otherwise dragOffsetZ would
    // be taken off twice.
    if (std::exchange(m_isLifted, false)) Target().SetPosition(Target().Position() - Vec3(0, 0, dragOffsetZ));
}

void DragBase::Relax() {
    StopTweens(Target());
    if (dragChangeScale != 0) m_scaling = Scale(Target(), m_home.scale, RELAX_SECONDS);
    if (dragChangeRotate != 0) m_turning = RotateLocal(Target(), m_home.angles, RELAX_SECONDS);
}

void DragBase::StopLookTweens() {
    m_scaling.Stop();
    m_turning.Stop();
}

// The damp grows before it is used, so the first step after Lift covers 0.31 of the way: a gap of
// 10 shrinks to 6.9. It grows by the call and not by time, so the frame rate changes how fast the
// lag fades.
void DragBase::Follow(Vec3 goal) {
    if (m_dragMoveDamp < 1) m_dragMoveDamp += DAMP_GROWTH;
    Target().SetPosition(Blend(Target().Position(), goal, Clamp01(m_dragMoveDamp)));
}

// Takes z from the target, so following the pointer leaves the lifted depth alone.
Vec3 DragBase::PointerInWorld(Vec2 screenPoint) const {
    const Ref<Camera> camera = rayCastCamera ? rayCastCamera : Camera::Main();
    return {camera->ScreenToWorld(screenPoint), Target().Position().z};
}

Hits DragBase::Query(LayerMask layers, float depth) const {
    const Physics::Filter filter{layers, -depth, depth};
    const Vec2 point(TriggerPoint());
    switch (triggerType) {
        case TriggerType::Point: return Physics::AtPoint(point, filter);
        case TriggerType::Circle: return Physics::InCircle(point, triggerRadius, filter);
        // The box test is given the full size, hence the doubling: a range of 0.5 makes a box 1
        // wide, turned with the trigger.
        case TriggerType::Range: return Physics::InBox(point, triggerRange * 2.f, Trigger().Angle(), filter);
    }
    return {};
}

// The count limits the hits looked at, not the messages sent. With a count of 1 and the
// component's own object in front, nobody is told.
void DragBase::TellTargets(const std::string& message, const Hits& hits, std::size_t count) {
    for (std::size_t i = 0; i < std::min(count, hits.size()); ++i) {
        if (hits[i] && &hits[i]->Object() != &Object()) hits[i]->Object().Send(message, Target());
    }
}

void DragBase::SnapHome() {
    // Look tweens that were still running would overwrite the angles and scale set below.
    StopLookTweens();
    JumpHome();
    Target().SetLocalAngles(m_home.angles);
    Target().SetLocalScale(m_home.scale);
}

void DragBase::StartReturn(DragBackEffect effect, float during) {
    using enum DragBackEffect;
    SceneObject& target = Target();
    // Emptied first, because an effect that starts no tween must leave m_return empty for the test
    // at the end.
    std::exchange(m_return, {}).Stop();
    switch (effect) {
        case None:
        case Immediately: SnapHome(); break;
        case TweenPosition:
            StopLookTweens();
            m_turning = RotateLocal(target, m_home.angles, during).Ease(tweenEase);
            m_scaling = Scale(target, m_home.scale, during).Ease(tweenEase);
            m_return = GlideHome(during);
            break;
        case TweenScale:
            SnapHome();
            target.SetLocalScale(0);
            m_return = Scale(target, m_home.scale, during);
            break;
        case ScaleDestroy:
            // Only the scale tween would compete with the shrinking; a turn under way may go on.
            m_scaling.Stop();
            m_return = Scale(target, 0.f, during);
            break;
        case FadeOutDestroy: m_return = FadeAway(during); break;
        case Destroy: break;
    }
    // The return now answers for z, so a later Lower must not subtract the lift again.
    m_isLifted = false;

    const auto finish = [this, effect] {
        if (effect == ScaleDestroy || effect == FadeOutDestroy || effect == Destroy) Target().Destroy();
        OnReturned(effect);
    };
    if (m_return) {
        m_return.Ease(tweenEase).OnComplete(this, finish);
    } else {
        // Without a tween the return ends inside this call, and OnReturned runs before the caller
        // goes on.
        finish();
    }
}

}  // namespace corallune
