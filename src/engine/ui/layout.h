#pragma once

#include "engine/ui/rect_transform.h"

namespace corallune {

/// A component that knows how large its object would like to be.
class SizeSource {
public:
    virtual ~SizeSource() = default;
    virtual Vec2 PreferredSize() const = 0;
};

/// Base of the components that take part in each frame's layout while they run.
class LayoutPart : public UiComponent {
public:
    /// Lays out what is on and below `top` now, active or not.
    static void LayOutBelow(const SceneObject& top);

protected:
    LayoutPart();

    /// Places or sizes what it is in charge of, and tells whether that changed anything.
    virtual bool Arrange() { return false; }
    /// Nothing changes any more in this frame's layout.
    virtual void OnSettled() {}

private:
    friend class Canvases;

    /// Arranges the enabled ones until nothing changes.
    static void ArrangeAll(std::span<LayoutPart* const> parts);
};

/// Places its active children that have rectangles. It moves them only when their places change, so between such
/// changes they can be animated freely.
class LayoutGroup : public LayoutPart, public SizeSource {
public:
    /// Left, bottom, right, top.
    Vec4 padding;
    /// Where the children gather when there is room to spare.
    Alignment alignment = Alignment::Center;

    static void Describe(Type<LayoutGroup>& type);

    Vec2 PreferredSize() const override;

protected:
    struct Slot {
        RectTransform* child;
        /// Inside the padding, with y counting down from the top.
        Rect area;

        bool operator==(const Slot&) const = default;
    };

    /// Gets each slot with its child's size, places them from (0, 0), and returns the size of the whole.
    virtual Vec2 Plan(std::span<Slot> slots, Vec2 room) const = 0;
    /// `alignment` as shares from the top left.
    Vec2 Gravity() const;
    bool Arrange() override;

private:
    Vec2 Margins() const { return {padding.x + padding.z, padding.y + padding.w}; }
    Vec2 PlanChildren() const;

    mutable std::vector<Slot> m_slots;
    std::vector<Slot> m_applied;
    Rect m_appliedIn;
};

/// What rows and columns share. The children keep their sizes.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

    static void Describe(Type<LineLayout>& type);

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}
    Vec2 Plan(std::span<Slot> slots, Vec2 room) const override;

private:
    int m_axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Row by row; the children get the size of a cell.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// With 0, as many as fit.
    int columns = 0;

    static void Describe(Type<GridLayout>& type);

protected:
    Vec2 Plan(std::span<Slot> slots, Vec2 room) const override;
};

/// Keeps its object as large as the layout group, text or image on it would like to be.
class SizeFitter : public LayoutPart {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    static void Describe(Type<SizeFitter>& type);

protected:
    bool Arrange() override;
};

}  // namespace corallune
