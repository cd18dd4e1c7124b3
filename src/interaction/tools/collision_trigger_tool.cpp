/*
 * Keeps a list of target colliders, switches them on for the length of a drag, and turns the
 * drag's hit reports into hover events. `Start` fills the list, the drag's begin and end toggle
 * it, and each accepted hover remembers its target before the event goes out. A listener can
 * therefore answer the event with `RemoveCurrentCollider`, which shortens the same list until the
 * last removal calls back.
 */
#include "interaction/tools/collision_trigger_tool.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace corallune {

using namespace ToolEffects;

REGISTER_COMPONENT(CollisionTriggerTool);

void CollisionTriggerTool::Describe(Type<CollisionTriggerTool>& type) {
    type.Extends<BaseTool>();
    type.Requires("colliders", "collidersContainer");
    type.Field("sendHoverEvtOnce", &CollisionTriggerTool::sendHoverEvtOnce);
    type.Field("colliders", &CollisionTriggerTool::colliders).Items(1);
    type.Field("collidersContainer", &CollisionTriggerTool::collidersContainer);
    type.Field("dragingParticle", &CollisionTriggerTool::dragingParticle);
    type.Field("hoverParticle", &CollisionTriggerTool::hoverParticle);
    type.Field("onHoverCollisionsEvt", &CollisionTriggerTool::onHoverCollisionsEvt).Required();
    type.Field("onHoverOutCollisionsEvt", &CollisionTriggerTool::onHoverOutCollisionsEvt);
    type.Handler("OnToolHover", &CollisionTriggerTool::OnToolHover);
    type.Handler("OnToolHoverOut", &CollisionTriggerTool::OnToolHoverOut);
}

void CollisionTriggerTool::Start() {
    BaseTool::Start();
    if (drager()) drager()->ReportHoverToTool();
    if (collidersContainer) {
        const std::vector<Collider*> found = collidersContainer->GetAllBelow<Collider>();
        colliders.assign(found.begin(), found.end());
    }
    // Targets that `AddCollider` put in before `Start` stay, behind these. The counts are taken
    // afresh from the whole list, so three configured targets and one added early make 4.
    _colliders.insert(_colliders.begin(), colliders.begin(), colliders.end());
    targetColliderCount = totalColliderCount = static_cast<int>(_colliders.size());
    EnableTargets(false);
}

void CollisionTriggerTool::EnableTargets(bool enabled) {
    for (Collider* target : _colliders) {
        if (target) target->SetEnabled(enabled);
    }
}

void CollisionTriggerTool::OnDragToolBegin() {
    BaseTool::OnDragToolBegin();
    EnableTargets(true);
    SetPlaying(dragingParticle, true);
    m_sendCount = 0;
}

// Being disabled runs this too, even without a drag, so nothing here may rely on `OnDragToolBegin`
// having run.
void CollisionTriggerTool::OnDragToolEnd() {
    BaseTool::OnDragToolEnd();
    EnableTargets(false);
    SetPlaying(dragingParticle, false);
    SetPlaying(hoverParticle, false);
    onToolEnd();
}

void CollisionTriggerTool::OnToolHover(const Hits& hits) {
    if (!IsEnabled() || (sendHoverEvtOnce && m_sendCount > 0)) return;
    // Takes the first hit that is a target, in the order of `hits`. The null test keeps an empty
    // hit from matching an empty entry in the list.
    const auto hit = std::find_first_of(hits.begin(), hits.end(), _colliders.begin(), _colliders.end(),
                                        [](Collider* a, Collider* b) { return a && a == b; });
    if (hit == hits.end()) return;
    m_currentCollider = *hit;
    if (hoverParticle && !hoverParticle->IsPlaying()) hoverParticle->Play();
    // Only a hit on a target counts, so touching other colliders does not use up the one event of
    // `sendHoverEvtOnce`.
    ++m_sendCount;
    onHoverCollisionsEvt();
}

void CollisionTriggerTool::OnToolHoverOut() {
    // The drag may go on after the tool is disabled, but its reports end with the drag end that disabling runs.
    if (!IsEnabled()) return;
    onHoverOutCollisionsEvt();
    SetPlaying(hoverParticle, false);
}

void CollisionTriggerTool::AddCollider(Collider& col, SceneObject& indicator) {
    _colliders.emplace_back(col);
    ++targetColliderCount;
    ++totalColliderCount;
    _draggingTips.emplace_back(indicator);
}

void CollisionTriggerTool::RemoveCurrentCollider(const Callback<>& completeCallBack, bool destory) {
    // Taking the target out makes a second call without a new hover do nothing, not even call
    // back.
    const Ref<Collider> target = std::exchange(m_currentCollider, nullptr);
    if (!target) return;
    // Off the list, the arrow would miss the hiding at the drag's end.
    SceneObject* arrow = target->Object().FindChild("Arrow");
    if (arrow && std::erase(_draggingTips, arrow) > 0) arrow->SetActive(false);
    RemoveTargetCollider(*target, completeCallBack, destory);
}

void CollisionTriggerTool::RemoveTargetCollider(Collider& col, const Callback<>& completeCallBack, bool destory) {
    std::erase(_colliders, &col);
    // Only the remaining count falls. With 3 targets and one removed, `targetColliderCount` is 2
    // and `totalColliderCount` is still 3.
    --targetColliderCount;
    if (destory) col.Object().Destroy();
    if (_colliders.empty()) completeCallBack();
}

void CollisionTriggerTool::ResetStatus() {
    if (!keepStatus) EnableTargets(false);
    // A tool with `sendHoverEvtOnce` may send again after this, even in the same drag.
    m_sendCount = 0;
}

}  // namespace corallune
