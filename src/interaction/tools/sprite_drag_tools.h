#pragma once

#include "interaction/tools/sprite_tool.h"

namespace corallune {

/// A sprite that is dragged onto targets. Their colliders are enabled only during its drag, and one counts only when
/// it is the front-most hit.
class SpriteCollisionTriggerTool : public SpriteTool {
public:
    /// Hidden from the pick-up until the tool is home again.
    Ref<SceneObject> shadow;
    std::vector<Ref<Collider>> cols;
    /// At most one hover event until the tool is home again; its sound is then not looped.
    bool sendHoverOnce = false;
    std::string hoverSoundPath;
    SceneEvent<> onHover, onBeginDrag, onEndDrag;

    static void Describe(Type<SpriteCollisionTriggerTool>& type);

    Ref<Collider> hoverCollider2D() const { return m_hoverCollider; }

    virtual void OnToolHover(const Hits& hits);
    virtual void OnToolHoverOut();

protected:
    void Start() override;
    void OnDisable() override;
    void OnBeginDragAction() override;
    void OnEndDragAction() override;
    void OnTweenBackAction() override;

private:
    void EnableTargets(bool enabled);

    Ref<Collider> m_hoverCollider;
    bool m_hoverSent = false, m_hoverSounding = false;
};

/// A sprite that reports being moved about.
class SpriteDragTool : public SpriteTool {
public:
    /// The target stays inside the upright box around it.
    Ref<Collider> dragZone;
    /// How far one drag step must move it to raise `onDragMove`.
    float moveDistance = 0.02f;
    /// A loop that is stopped when a drag ends.
    std::string hoverSoundPath;
    SceneEvent<> onDragMove;

    static void Describe(Type<SpriteDragTool>& type);

protected:
    void OnDisable() override;
    void OnBeginDragAction() override;
    void OnDragAction() override;
    void OnEndDragAction() override;

private:
    Vec2 m_lastPosition;
    bool m_inUse = false;
};

}  // namespace corallune
