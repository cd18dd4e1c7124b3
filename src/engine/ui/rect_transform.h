#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace corallune {

/// A corner, the middle of an edge, or the centre of a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
ENUM_NAMES(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// Where in its parent an element is fastened: to a point, along an edge or a centre line, or all over.
enum class Anchor {
    // clang-format off
    BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight,
    StretchBottom, StretchX, StretchTop, StretchLeft, StretchY, StretchRight, Stretch
    // clang-format on
};
ENUM_NAMES(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight, StretchBottom,
           StretchX, StretchTop, StretchLeft, StretchY, StretchRight, Stretch);

/// From (0, 0) for the bottom-left to (1, 1) for the top-right.
Vec2 ShareOf(Alignment alignment);

/// Gives a scene object a rectangle and fastens it to its parent's. The object's local position is the truth, and
/// the anchored position is worked out from it; a `position` in a scene file is read as the anchored one. When a
/// rectangle changes, everything anchored to it follows at once, active or not.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// From the anchor to the pivot, in the parent's units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return m_rect.Size(); }
    float Width() const { return m_rect.width; }
    float Height() const { return m_rect.height; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    /// The size that it has along unstretched axes for as long as none is set.
    void SetNaturalSize(Vec2 size);
    bool UsesNaturalSize() const;

    /// The size that the scene gives it, if any: along axes where the anchors stretch, what is added to the parent's.
    const std::optional<Vec2>& GivenSize() const { return m_extraSize; }
    /// Whether its anchors stretch along the x axis (0) or the y axis (1).
    bool Stretches(int axis) const {
        return axis == 0 ? m_anchorMin.x != m_anchorMax.x : m_anchorMin.y != m_anchorMax.y;
    }

    /// These keep the anchored position. Pivot and anchors are shares of a rectangle, from its bottom left.
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    void SetAnchor(Anchor anchor);
    void SetAnchors(Vec2 min, Vec2 max);

    /// In the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return m_rect; }
    Rect WorldBounds() const { return Object().ToWorld().Bounds(m_rect); }
    /// Whether it covers a point of the world when grown by `padding` on each side. Scaled to nothing, it never does.
    bool Covers(Vec2 worldPoint, Vec2 padding = {}) const;
    /// The world point in this element's plane that its canvas's camera shows at a screen point.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return Object().ToLocal().Point(ScreenToWorld(screenPoint)); }

protected:
    void OnLoaded() override;
    void OnParentChanged() override;

private:
    friend class Canvas;

    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Vec2 ExtraSize() const;
    void Refresh();

    Vec2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f}, m_pivot{0.5f, 0.5f};
    /// Added to the distance between the anchors.
    std::optional<Vec2> m_extraSize;
    Vec2 m_naturalSize{100, 100};
    /// A root canvas is as large as the screen, whatever the above say.
    std::optional<Vec2> m_screenSize;
    /// Waits here until the component is loaded.
    std::optional<Vec2> m_givenPosition;
    bool m_loaded = false;
    Vec2 m_anchorPoint;
    Rect m_rect;
};

/// Base of the components that work on their object's rectangle; the object gets one if it has none.
class UiComponent : public Component {
public:
    static void Describe(Type<UiComponent>& type) { type.Needs<RectTransform>(); }

    RectTransform& GetRect() const;

private:
    mutable Ref<RectTransform> m_rect;
};

}  // namespace corallune
