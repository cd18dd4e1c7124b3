/*
 * Places circles, boxes and outlines in the world and tests whether two of them touch. The setters
 * store world points and have `Measure` work out the bounds, by which `Touches` first rejects
 * distant pairs. The rest are tested for one lying inside the other, then by Box2D for the
 * distance between their convex pieces.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>

namespace corallune {
namespace {

constexpr float TOUCHING = 1e-5f;

/// What the distance test can take: a convex shape whole, or one edge of any other.
struct Piece {
    std::array<b2Vec2, 4> points;
    int count;

    Piece(std::span<const Vec2> outline, bool whole, size_t edge) : count(whole ? outline.size() : 2) {
        for (int i = 0; i < count; ++i) {
            // The remainder closes the outline: of five points, edge 4 runs from point 4 to point
            // 0. A whole shape has one point or four, which is what `points` can hold.
            const Vec2 point = outline[(edge + i) % outline.size()];
            points[i].Set(point.x, point.y);
        }
    }
};

float Distance(const Piece& a, const Piece& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.points.data(), a.count, 0);
    input.proxyB.Set(b.points.data(), b.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // `Touches` adds the radii itself.
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

}  // namespace

void Shape::SetCircle(Vec2 center, float radius) {
    m_points.assign(1, center);
    Measure(radius, true);
}

void Shape::SetBox(const Affine& toWorld, const Rect& box) {
    const Vec2 min = box.Min(), max = box.Max();
    m_points.clear();
    // The corners go round the box, so that neighbours in the list form its edges.
    for (Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) m_points.emplace_back(toWorld.Point(corner));
    Measure(0, true);
}

void Shape::SetOutline(const Affine& toWorld, std::span<const Vec2> points, Vec2 offset) {
    m_points.clear();
    if (points.size() < 3) return;
    for (Vec2 point : points) m_points.emplace_back(toWorld.Point(point + offset));
    Measure(0, false);
}

void Shape::Measure(float radius, bool convex) {
    m_radius = radius;
    m_convex = convex;
    // Needs at least one point.
    m_min = m_max = m_points.front();
    for (Vec2 point : m_points) {
        m_min = glm::min(m_min, point - radius);
        m_max = glm::max(m_max, point + radius);
    }
}

bool Shape::Encloses(Vec2 point) const {
    bool inside = false;
    Vec2 a = m_points.back();
    for (Vec2 b : m_points) {
        // Counts the edges crossed to the right of the point; an odd count means inside. A level
        // edge never spans, so the division below is never by zero, and a circle's lone point
        // encloses nothing.
        const bool spansHeight = (a.y > point.y) != (b.y > point.y);
        if (spansHeight && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
        a = b;
    }
    return inside;
}

bool Shape::Touches(const Shape& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    // Negative where the bounds overlap: spans 0 to 2 and 3 to 4 leave a gap of 1.
    const Vec2 gap = glm::max(m_min - other.m_max, other.m_min - m_max);
    if (!(gap.x <= TOUCHING && gap.y <= TOUCHING)) return false;
    // One point is enough, since an outline that is only partly inside must cross an edge, which
    // the distances below find.
    if (Encloses(other.m_points.front()) || other.Encloses(m_points.front())) return true;

    for (size_t i = 0; i < PieceCount(); ++i) {
        const Piece mine(m_points, m_convex, i);
        for (size_t j = 0; j < other.PieceCount(); ++j) {
            // Circles of radius 1 and 2 touch when their centres are 3 apart.
            if (Distance(mine, {other.m_points, other.m_convex, j}) <= m_radius + other.m_radius + TOUCHING)
                return true;
        }
    }
    return false;
}

}  // namespace corallune
