#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace corallune {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// An upright rectangle: bottom left, top left, top right, bottom right.
std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color color = {});
inline constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 2, 3, 0};

/// Flat triangles, drawn in their order and from both sides. Its owner may rewrite it at any time.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint16_t> indices;

    void AddQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color color = {});
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace corallune
