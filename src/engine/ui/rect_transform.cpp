/*
 * Works out a rectangle from anchors, pivot and size, and keeps it fastened to the parent's. The
 * setters for these store their value and call Refresh, which shifts the object along with its
 * anchor point, computes m_rect anew and passes a change on to the children. Until OnLoaded has
 * run, Refresh does nothing and a given position waits in m_givenPosition. m_anchorPoint is the
 * point that the local position was last placed against, so it may only change together with that
 * position, or when the anchored position is meant to change.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace corallune {

REGISTER_COMPONENT(RectTransform);

namespace {

// As shares of the parent: left, bottom, width, height. The default case relies on the first nine
// names of Anchor having the same order as those of Alignment.
Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::StretchBottom: return {0, 0, 1, 0};
        case Anchor::StretchX: return {0, 0.5f, 1, 0};
        case Anchor::StretchTop: return {0, 1, 1, 0};
        case Anchor::StretchLeft: return {0, 0, 0, 1};
        case Anchor::StretchY: return {0.5f, 0, 0, 1};
        case Anchor::StretchRight: return {1, 0, 0, 1};
        case Anchor::Stretch: return {0, 0, 1, 1};
        default: return Rect::Around(ShareOf(static_cast<Alignment>(anchor)), {0, 0});
    }
}

/// The anchors as a scene writes them: by name, or as `[left, bottom, right, top]`.
struct Anchors {
    Rect span;
};

}  // namespace

template <>
struct Codec<Anchors> {
    static void Read(Anchors& anchors, const Node& node, const Resolver&) {
        if (node.IsScalar()) {
            anchors.span = SpanOf(ReadValue<Anchor>(node));
        } else {
            const Vec4 edges = ReadValue<Vec4>(node);
            anchors.span = Rect::Between({edges.x, edges.y}, {edges.z, edges.w});
        }
    }
};

// The names run row by row from the bottom, three to a row: TopLeft is 6, so column 0 and row 2,
// which gives (0, 1). Reordering the enum would break this.
Vec2 ShareOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.f;
}

void RectTransform::Describe(Type<RectTransform>& type) {
    // Where the anchors stretch, the size is what is added to the parent's, and may be below 0.
    type.Field("size", &RectTransform::m_extraSize).Range(-Limits::LENGTH, Limits::LENGTH);
    type.Field("pivot", &RectTransform::m_pivot);
    type.Field(
        "anchor", [](const RectTransform& self) { return Anchors{Rect::Between(self.m_anchorMin, self.m_anchorMax)}; },
        [](RectTransform& self, Anchors anchors) { self.SetAnchors(anchors.span.Min(), anchors.span.Max()); });
    type.Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    // Elsewhere it is all of it: below 0 the element is turned inside out, and can't be touched.
    type.Together([](const RectTransform& self, std::span<const Node* const> maps) {
        const Node* size = FieldWritten(maps, "size");
        // Only a size that the scene writes is checked, each axis for itself: with StretchX, (-20,
        // 50) passes and (50, -20) fails.
        if (!size || !self.m_extraSize) return;
        for (int axis = 0; axis < 2; ++axis) {
            const float length = axis == 0 ? self.m_extraSize->x : self.m_extraSize->y;
            const bool stretched =
                (axis == 0 ? self.m_anchorMin.x != self.m_anchorMax.x : self.m_anchorMin.y != self.m_anchorMax.y);
            if (!stretched && length < 0)
                size->Fail(fmt::format("\"size\" must be at least 0 where the anchors don't stretch, not {}", length));
        }
    });
}

Vec2 RectTransform::AnchoredPosition() const {
    return m_givenPosition.value_or(Vec2(Object().LocalPosition()) - m_anchorPoint);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (m_loaded) {
        Object().SetLocalPosition(m_anchorPoint + position);
    } else {
        m_givenPosition = position;
    }
}

void RectTransform::SetSize(Vec2 size) {
    // The reverse of the sum in Refresh. In a parent 400 wide, a width of 350 with StretchX is
    // kept as -50, so it becomes 450 when the parent grows to 500. From here on the natural size
    // no longer counts on either axis.
    m_extraSize = size - (m_anchorMax - m_anchorMin) * ParentRect().Size();
    Refresh();
}

void RectTransform::SetNaturalSize(Vec2 size) {
    m_naturalSize = size;
    Refresh();
}

bool RectTransform::UsesNaturalSize() const {
    return !m_extraSize && (m_anchorMin.x == m_anchorMax.x || m_anchorMin.y == m_anchorMax.y);
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchor(Anchor anchor) {
    const Rect span = SpanOf(anchor);
    SetAnchors(span.Min(), span.Max());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Refresh();
}

bool RectTransform::Covers(Vec2 worldPoint, Vec2 padding) const {
    const Affine& toWorld = Object().ToWorld();
    // The determinant of the 2D part. Dividing by it below undoes the transform: at a scale of 2,
    // an offset of (10, 6) gives (20, 12) / 4 = (5, 3). The padding is therefore in local units
    // and grows with the scale.
    const float area = toWorld.x.x * toWorld.y.y - toWorld.x.y * toWorld.y.x;
    if (area == 0) return false;
    const Vec2 offset = worldPoint - Vec2(toWorld.origin);
    const Vec2 local{offset.x * toWorld.y.y - offset.y * toWorld.y.x, offset.y * toWorld.x.x - offset.x * toWorld.x.y};
    return Rect::Between(m_rect.Min() - padding, m_rect.Max() + padding).Contains(local / area);
}

Vec3 RectTransform::ScreenToWorld(Vec2 screenPoint) const {
    return {Canvas::ScreenToWorld(Object().GetAbove<Canvas>(), screenPoint), Object().Position().z};
}

void RectTransform::OnLoaded() {
    m_loaded = true;
    // Stored as if the anchor point were the origin; Refresh then adds the real one. The waiting
    // value has to be cleared first, or AnchoredPosition would go on returning it.
    if (m_givenPosition) Object().SetLocalPosition(*m_givenPosition);
    m_givenPosition.reset();
    Refresh();
}

void RectTransform::OnParentChanged() {
    if (!m_loaded) return;
    // Taking over the new anchor point before Refresh leaves the local position alone, so it is
    // the anchored position that changes with the parent.
    m_anchorPoint = AnchorPoint(ParentRect());
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
    // Without a rectangle above, the anchors all fall on the parent's origin and stretching adds
    // nothing.
    return rect ? rect->m_rect : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // Between stretched anchors, the pivot chooses the point: if the parent spans -200 to 200 and
    // the anchors 0 to 1, a pivot of 0.25 gives -100.
    return parent.Min() + (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot) * parent.Size();
}

Vec2 RectTransform::ExtraSize() const {
    return m_extraSize.value_or(Vec2(m_anchorMin.x == m_anchorMax.x ? m_naturalSize.x : 0,
                                     m_anchorMin.y == m_anchorMax.y ? m_naturalSize.y : 0));
}

void RectTransform::Refresh() {
    if (!m_loaded) return;
    const Rect parent = ParentRect();
    if (const Vec2 anchorPoint = AnchorPoint(parent); anchorPoint != m_anchorPoint) {
        // AnchoredPosition still subtracts the old m_anchorPoint here, so that must be overwritten
        // only afterwards.
        Object().SetLocalPosition(AnchoredPosition() + anchorPoint);
        m_anchorPoint = anchorPoint;
    }
    const Vec2 size = m_screenSize.value_or((m_anchorMax - m_anchorMin) * parent.Size() + ExtraSize());
    const Rect rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    // Children depend only on this rectangle in local space, so when just the position changed,
    // they move along without a refresh.
    if (rect == m_rect) return;
    // Must be set before the loop, because the children read it through ParentRect.
    m_rect = rect;
    for (const SceneObject* child : Object().Children()) {
        if (auto* childRect = child->Get<RectTransform>()) childRect->Refresh();
    }
}

RectTransform& UiComponent::GetRect() const {
    if (!m_rect) m_rect = Need<RectTransform>();
    return *m_rect;
}

}  // namespace corallune
