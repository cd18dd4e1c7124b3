#pragma once

#include "interaction/drag/drag_base.h"
#include "interaction/drag/validity_check.h"

namespace corallune {

/// The body of the two sprite drags. It polls the primary pointer and looks for its own object's collider under a
/// press; the drag begins in the frame after that. `dragOffset` is in world units and needs `isDragOriginPoint`.
class SpriteDragBase : public DragBase {
public:
    using DragValidCheck = ValidityCheck<>;

    /// What the press test sees, and what the hover and drop tests see.
    LayerMask dragRayCastMask, dropRayCastMask;
    /// Refuses a press that lies over the UI.
    bool dragCheckUI = true;
    /// Refuses a press that lies under another collider.
    bool dragIgnoreTop = true;
    /// Of the objects under the trigger, only the front-most gets a message.
    bool dropIgnoreBottom = true;
    /// For the target's sprite renderers while it is dragged; by default they keep their layer.
    std::string dragSortLayerName;
    int dragChangeOrder = 0;

    /// Asked in every frame of a press until it lets the drag begin.
    DragValidCheck DragValidCheckEvent;

    static void Describe(Type<SpriteDragBase>& type);

    /// The real time and the screen point of the last press.
    float mouseDownTime() const { return m_downTime; }
    Vec2 mousePressPosition() const { return m_mousePressPosition; }

protected:
    enum class Moment { PrevBegin, Begin, Drag, End, TweenStart, TweenBack };

    /// The small ways in which the two drags differ.
    struct Manner {
        bool overlayAlwaysBlocks = false;
        bool stepsOnFreshPress = false;
        bool hoverOutOverSelf = false;
        bool dropsOnNothing = false;
    };

    explicit SpriteDragBase(Manner manner);

    void Start() override;
    void GoHome(DragBackEffect effect, float during) override;
    void OnPointerUpHandler();

    virtual void Announce(Moment moment) = 0;
    virtual bool Polls() const { return true; }
    virtual bool Follows() const { return true; }

private:
    void Update() override;
    void JumpHome() override;
    Tween GlideHome(float during) override;
    Tween FadeAway(float during) override;
    void OnReturned(DragBackEffect effect) override;

    void Press();
    void OnPointerBeginDrag();
    void OnPointerDragHandler();
    void Hover();
    void Drop();
    void ShiftSorting(const std::string& layer, int orders);
    void RestoreSorting();

    Manner m_manner;
    Vec3 m_dragOffset;
    Vec2 m_mousePressPosition;
    float m_downTime = 0;
    std::string m_sortLayerName = "Default";
    bool m_isInFront = false;
};

/// Gives a sprite drag its events, which carry the drag as its own class.
template <class Self>
class SpriteDragOf : public SpriteDragBase {
public:
    Event<Self&> OnPrevBeginDragAction, OnBeginDragAction, OnDragAction, OnEndDragAction;
    /// The start of every return, and the end of a tweened one.
    Event<Self&> OnTweenStartAction, OnTweenBackAction;

protected:
    using SpriteDragBase::SpriteDragBase;

    void Announce(Moment moment) override {
        Self& self = static_cast<Self&>(*this);
        switch (moment) {
            case Moment::PrevBegin: return OnPrevBeginDragAction(self);
            case Moment::Begin: return OnBeginDragAction(self);
            case Moment::Drag: return OnDragAction(self);
            case Moment::End: return OnEndDragAction(self);
            case Moment::TweenStart: return OnTweenStartAction(self);
            case Moment::TweenBack: return OnTweenBackAction(self);
        }
    }
};

}  // namespace corallune
