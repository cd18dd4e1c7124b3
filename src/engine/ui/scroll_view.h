#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer_handlers.h"

namespace corallune {

/// Lets a finger move `content` inside a viewport. It needs a graphic on or below its object to be hit, and a
/// `RectMask` on the viewport to hide what sticks out. It runs on real time.
class ScrollView : public LayoutPart, public DragHandler, public WheelHandler {
public:
    /// What happens at the content's ends.
    enum class Ends { Elastic, Clamped, Free };

    Ref<RectTransform> content;
    /// Without one, its own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Ends ends = Ends::Elastic;
    bool inertia = true;

    static void Describe(Type<ScrollView>& type);

    RectTransform& Viewport() const { return viewport ? *viewport : GetRect(); }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right. It is not clamped.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Along x for `axis` 0 and y for 1; the other axis keeps its place and its speed.
    void SetNormalizedAxis(int axis, float position);
    void StopMovement() { m_velocity = {0, 0}; }

    void OnDragPossible(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;
    /// Every frame, after the per-frame hooks and tweens: coasts and springs back.
    virtual void AfterUpdate();
    /// After the first layout since it was enabled, and after each in which the viewport's size, the content's size
    /// or the number of the content's children has changed.
    virtual void AfterLayout() {}

protected:
    void OnDisable() override;
    void OnSettled() override;

private:
    struct Shape {
        Vec2 view, content;
        int children = 0;

        bool operator==(const Shape&) const = default;
    };

    void LateUpdate() override { AfterUpdate(); }
    /// The anchored positions at which the content leaves no gap in the viewport.
    Rect Range() const;
    Vec2 PointerInViewport(const PointerEvent& event) const { return Viewport().ScreenToLocal(event.position); }
    /// Only along the axes that scroll.
    void MoveContent(Vec2 position);

    std::optional<int> m_finger;
    Vec2 m_pointerAtStart, m_contentAtStart, m_lastPosition, m_velocity;
    std::optional<Shape> m_laidOut;
};

ENUM_NAMES(ScrollView::Ends, Elastic, Clamped, Free);

}  // namespace corallune
