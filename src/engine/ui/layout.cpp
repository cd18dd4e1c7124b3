/*
 * Places children in rows, columns and grids, and fits rectangles to their content. Parts can
 * depend on each other, so `ArrangeAll` repeats `Arrange` until none reports a change. Groups plan
 * in a space that starts at the top left with y growing downwards; `LayoutGroup::Arrange` then
 * adds padding and alignment and flips y. Planning fills `m_slots`, which `Arrange` goes on to
 * use.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvases.h"

namespace corallune {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(SizeFitter);

LayoutPart::LayoutPart() {
    World::Get<Canvases>().Add(*this);
}

void LayoutPart::LayOutBelow(const SceneObject& top) {
    ArrangeAll(top.GetAllBelow<LayoutPart>(true));
}

void LayoutPart::ArrangeAll(std::span<LayoutPart* const> parts) {
    // Each pass settles at least one more level of groups and fitters that depend on each other.
    constexpr int MAX_PASSES = 8;
    bool changed = true;
    // The limit ends the loop even when two parts keep undoing each other's sizes.
    for (int pass = 0; changed && pass < MAX_PASSES; ++pass) {
        changed = false;
        // `|=` still calls `Arrange` after an earlier part has changed, which `||` would skip.
        for (LayoutPart* part : parts) changed |= part->IsEnabled() && part->Arrange();
    }
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Extends<UiComponent>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("alignment", &LayoutGroup::alignment);
}

Vec2 LayoutGroup::PreferredSize() const {
    return PlanChildren() + Margins();
}

Vec2 LayoutGroup::Gravity() const {
    const Vec2 share = ShareOf(alignment);
    // Flips y to match the plan's downward axis: alignment to the top has share 1 and gravity 0.
    return {share.x, 1 - share.y};
}

Vec2 LayoutGroup::PlanChildren() const {
    m_slots.clear();
    for (const SceneObject* child : Object().Children()) {
        // Inactive children and those without a rectangle get no slot, so they leave no gap.
        auto* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (rect) m_slots.push_back({rect, {0, 0, rect->Width(), rect->Height()}});
    }
    return Plan(m_slots, GetRect().Size() - Margins());
}

bool LayoutGroup::Arrange() {
    const Rect own = GetRect().LocalRect();
    // `PreferredSize` refills `m_slots`, so it has to run before the loop. Content larger than the
    // group has no spare room and runs over at the right and bottom.
    const Vec2 spare = glm::max(own.Size() - PreferredSize(), 0.f) * Gravity();
    for (Slot& slot : m_slots) {
        slot.area.x += own.x + padding.x + spare.x;
        // With the top at 100, padding 10 and no spare room, a slot planned from 0 to 30 ends up
        // from 60 to 90.
        slot.area.y = own.Max().y - padding.w - spare.y - slot.area.Max().y;
    }
    // Compares plans, not positions: a child moved by other code stays there until the plan or the
    // group's rectangle changes.
    if (m_slots == m_applied && own == m_appliedIn) return false;
    m_applied = m_slots;
    m_appliedIn = own;
    for (const auto& [child, area] : m_applied) {
        if (child->Size() != area.Size()) child->SetSize(area.Size());
        // The position is that of the pivot: a slot from 20, 100 wide, with pivot 0.5 puts it at
        // 70.
        child->Object().SetLocalPosition(area.Min() + child->Pivot() * area.Size());
    }
    return true;
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Field("spacing", &LineLayout::spacing);
}

Vec2 LineLayout::Plan(std::span<Slot> slots, Vec2) const {
    const int across = 1 - m_axis;
    Vec2 whole;
    // The greatest size across the line must be known before any child can be aligned within it.
    for (const Slot& slot : slots) whole[across] = std::max(whole[across], slot.area.Size()[across]);
    float next = 0;
    for (Slot& slot : slots) {
        const Vec2 size = slot.area.Size();
        Vec2 corner = (whole - size) * Gravity();
        corner[m_axis] = next;
        slot.area = {corner.x, corner.y, size.x, size.y};
        whole[m_axis] = next + size[m_axis];
        // Spacing is added after `whole` is taken, so none trails: three children of 10 with
        // spacing 5 make 40.
        next = whole[m_axis] + spacing;
    }
    return whole;
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize).AtLeast(0);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns).Range(0, 100);
}

Vec2 GridLayout::Plan(std::span<Slot> slots, Vec2 room) const {
    // At least 1, so the division below can't be by 0.
    const Vec2 pitch = glm::max(cellSize + spacing, 1.f);
    // The last column needs no spacing after it, so one is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110, three columns. The 0.01 keeps rounding from losing
    // one.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((room.x + spacing.x + 0.01f) / pitch.x));
    Vec2 whole;
    int index = 0;
    for (Slot& slot : slots) {
        const Vec2 corner = Vec2(index % perRow, index / perRow) * pitch;
        slot.area = {corner.x, corner.y, cellSize.x, cellSize.y};
        whole = glm::max(whole, corner + cellSize);
        ++index;
    }
    return whole;
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Extends<UiComponent>();
    type.Field("fitWidth", &SizeFitter::fitWidth);
    type.Field("fitHeight", &SizeFitter::fitHeight);
}

bool SizeFitter::Arrange() {
    // A group's background image has no say.
    const SizeSource* source = Get<LayoutGroup>();
    if (!source) source = Get<SizeSource>();
    if (!source) return false;
    RectTransform& rect = GetRect();
    const Vec2 preferred = source->PreferredSize();
    const Vec2 size{fitWidth ? preferred.x : rect.Width(), fitHeight ? preferred.y : rect.Height()};
    // Ignores rounding differences, which would otherwise count as a change in each pass.
    if (glm::distance(size, rect.Size()) < 0.001f) return false;
    rect.SetSize(size);
    return true;
}

}  // namespace corallune
