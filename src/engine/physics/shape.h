#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace corallune {

/// An area of the world's plane: an outline, grown by a radius. One point with a radius is a circle.
/// Setting it again reuses its memory.
class Shape {
public:
    void SetCircle(Vec2 center, float radius);
    void SetBox(const Affine& toWorld, const Rect& box);
    /// The outline may be concave and may run either way round.
    void SetOutline(const Affine& toWorld, std::span<const Vec2> points, Vec2 offset);
    /// An empty shape touches nothing.
    void Clear() { m_points.clear(); }

    bool IsEmpty() const { return m_points.empty(); }
    Rect Bounds() const { return Rect::Between(m_min, m_max); }
    /// Edges count.
    bool Touches(const Shape& other) const;

private:
    void Measure(float radius, bool convex);
    bool Encloses(Vec2 point) const;
    size_t PieceCount() const { return m_convex ? 1 : m_points.size(); }

    std::vector<Vec2> m_points;
    Vec2 m_min, m_max;
    float m_radius = 0;
    bool m_convex = true;
};

}  // namespace corallune
