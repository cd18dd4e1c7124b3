#pragma once

#include "interaction/tools/base_tool.h"

namespace corallune {

/// A tool that is dragged onto targets. Their colliders are enabled only during its drag.
class CollisionTriggerTool : public BaseTool {
public:
    /// At most one hover event for each drag.
    bool sendHoverEvtOnce = false;
    std::vector<Ref<Collider>> colliders;
    /// When set, the colliders on and below it take the place of `colliders`.
    Ref<SceneObject> collidersContainer;
    Ref<ParticleSystem> dragingParticle, hoverParticle;
    /// Each drag step over a target, and each over no collider at all.
    SceneEvent<> onHoverCollisionsEvt, onHoverOutCollisionsEvt;
    /// The targets that remain, and all that it has ever had.
    int targetColliderCount = 0, totalColliderCount = 0;

    static void Describe(Type<CollisionTriggerTool>& type);

    /// The target last hovered.
    Ref<Collider> currentCollider() const { return m_currentCollider; }
    const std::vector<Ref<Collider>>& RemainingTargets() const { return _colliders; }

    /// `indicator` joins the dragging tips.
    void AddCollider(Collider& col, SceneObject& indicator);
    /// These call back at once when no target remains. `destory` destroys the target's object.
    void RemoveCurrentCollider(const Callback<>& completeCallBack, bool destory);
    void RemoveTargetCollider(Collider& col, const Callback<>& completeCallBack, bool destory);
    void ResetStatus() override;

    virtual void OnToolHover(const Hits& hits);
    virtual void OnToolHoverOut();

protected:
    void Start() override;
    void OnDragToolBegin() override;
    void OnDragToolEnd() override;
    bool EndsDragWhenDisabled() const override { return true; }

private:
    void EnableTargets(bool enabled);

    std::vector<Ref<Collider>> _colliders;
    Ref<Collider> m_currentCollider;
    int m_sendCount = 0;
};

}  // namespace corallune
