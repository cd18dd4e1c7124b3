#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace corallune {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Flat triangles, drawn in their order and from both sides. Its owner may rewrite it at any time.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint16_t> indices;

    /// Appends an upright rectangle: bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color color = {});
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace corallune
