#pragma once

#include "interaction/drag/sprite_drag_base.h"

namespace corallune {

class SpriteRenderer;

/// Lets one finger carry a sprite of the world. Its object needs a collider.
class SpriteDrag : public SpriteDragOf<SpriteDrag> {
public:
    /// While off, a drag begins and ends as ever but has no steps.
    bool moveEnable = true;
    /// While off, it does not look at the pointer.
    bool touchEnable = true;
    /// The first on or below the target, from the component's start on.
    Ref<SpriteRenderer> spriteRender;
    /// Follows `OnTweenBackAction`, and then drops its listeners.
    Event<SpriteDrag&> OnTweenBackActionOnce;

    SpriteDrag();
    static void Describe(Type<SpriteDrag>& type);

    /// The world position and local scale that releases and returns go back to.
    Vec3& cachePosition() { return m_home.position; }
    Vec3& cacheScale() { return m_home.scale; }

    using DragBase::BackPosition;
    void BackPosition(DragBackEffect effect, float during) { GoHome(effect, during); }
    /// Ends the drag as a release would, paused or not.
    void EndDragAndBackPosition();
    void EndDragAndBackPosition(Vec3 newPosition);
    void PauseDragState();
    /// The next press on it goes on with the old drag.
    void ResumeDragState();

protected:
    void Start() override;

private:
    void GoHome(DragBackEffect effect, float during) override;
    void Announce(Moment moment) override;
    bool Polls() const override { return touchEnable && !m_isPauseDrag; }
    bool Follows() const override { return moveEnable; }

    bool m_isPauseDrag = false;
};

/// A slimmer sprite drag, which can't be paused and says nothing of a drop on nothing.
class SpriteDragNew : public SpriteDragOf<SpriteDragNew> {
public:
    SpriteDragNew() : SpriteDragOf({.overlayAlwaysBlocks = true}) {}
};

}  // namespace corallune
