/*
 * Builds rectangles as four corners and two triangles.
 */
#include "engine/render/mesh.h"

namespace corallune {

std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color color) {
    return {{{area.Min(), uv.Min(), color},
             {{area.x, area.Max().y}, {uv.x, uv.Max().y}, color},
             {area.Max(), uv.Max(), color},
             {{area.Max().x, area.y}, {uv.Max().x, uv.y}, color}}};
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    // Indices go first, while the vertex count still is the number of the new quad's first corner:
    // after one quad they are 4, 5, 6, 6, 7, 4.
    for (std::uint16_t index : QUAD_INDICES) indices.push_back(static_cast<std::uint16_t>(vertices.size() + index));
    for (const Vertex& corner : QuadCorners(area, uv, color)) vertices.push_back(corner);
}

}  // namespace corallune
