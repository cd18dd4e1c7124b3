#pragma once

#include "engine/ui/pointer_handlers.h"
#include "interaction/drag/drag_base.h"
#include "interaction/drag/validity_check.h"

namespace corallune {

/// Lets one finger carry an element of the canvas. `dragOffset` is in canvas units.
class UIDrag : public DragBase, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    using DragValidCheck = ValidityCheck<const PointerEvent&>;

    /// What the hover and drop tests see.
    LayerMask rayCastMask = LayerMask::Only(0);
    float raycastDepth = 100;
    /// The parent while it is dragged, or else that parent's name.
    Ref<SceneObject> dragingParentNode;
    std::string dragingParent = "Canvas";
    /// Begins at the press, not when the finger has started to move.
    bool dragOnPointerDown = true;

    Event<UIDrag&, const PointerEvent*> OnPrevBeginDragAction, OnBeginDragAction, OnDragAction;
    /// At a release that leaves it where it is, and at the start of every return. Only a lifted finger gives an event.
    Event<UIDrag&, const PointerEvent*> OnEndDragAction;
    /// In each frame in which it has not caught up with the finger.
    Event<UIDrag&> OnDragTargetMoveAction;
    /// The start and the end of every return. Listeners stay, but for those of the last.
    Event<UIDrag&> OnTweenStartAction, OnTweenOverAction, OnTweenOverActionOnce;
    /// Asked before a drag begins (twice when it begins at the press), and before each of its steps.
    DragValidCheck DragValidCheckEvent, MoveValidCheckEvent;

    UIDrag();
    static void Describe(Type<UIDrag>& type);

    SceneObject* prevParent() const { return m_parent; }
    /// The point in the world that the element is pulled toward.
    Vec3 dragTargetWorldPos() const { return m_worldPos; }
    void SetDragTargetWorldPos(Vec3 position) { m_worldPos = position; }
    void SetDefaultIndex();

    using DragBase::BackPosition;
    void BackPosition(DragBackEffect effect, float during) { GoHome(effect, during); }

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override { Release(event); }
    void OnPointerUp(PointerEvent& event) override { Release(event); }

protected:
    void Start() override;

private:
    void Update() override;
    void GoHome(DragBackEffect effect, float during) override;
    void JumpHome() override;
    Tween GlideHome(float during) override;
    Tween FadeAway(float during) override;
    void OnReturned(DragBackEffect effect) override;

    bool IsHeldBy(const PointerEvent& event) const;
    void RememberPlace();
    void KeepDragParent();
    /// Whether anything lies under the trigger.
    bool SendToHits(const std::string& message);
    void Release(const PointerEvent& event);

    Ref<SceneObject> m_parent;
    std::optional<int> m_cacheIndex, m_defaultIndex;
    Vec3 m_worldPos, m_touchDownTargetOffset;
    int m_finger = 0;
    bool m_dragValid = false;
};

}  // namespace corallune
