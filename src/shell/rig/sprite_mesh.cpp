/*
 * Lays a frame out as a grid of vertices fine enough to bend. A change of frame rebuilds the grid
 * and its flat positions together, in the same order, and `Bend` starts from those flat positions,
 * so bends don't add up.
 */
#include "shell/rig/sprite_mesh.h"

namespace corallune::Rig2D {

REGISTER_COMPONENT(SpriteMesh);

void SpriteMesh::Describe(Type<SpriteMesh>& type) {
    type.Extends<Attachment>();
    type.Field("cellSize", &SpriteMesh::cellSize).Positive();
}

void SpriteMesh::OnFrameChanged() {
    constexpr float MOST_CELLS = 24;
    const Rect area = m_Frame->Area();
    const Rect uv = m_Frame->Uv();
    // An area of 0.95 by 0.35 with cells of 0.1 gives 10 by 4 cells, so 11 by 5 vertices. The cap
    // lets cells outgrow `cellSize` on large pictures, but holds the grid to 625 vertices, well
    // within 16-bit indices.
    const Vec2 cells = glm::clamp(glm::ceil(area.Size() / cellSize), 1.f, MOST_CELLS);
    const int columns = static_cast<int>(cells.x) + 1;

    ResetMesh();
    m_flat.clear();
    for (int row = 0; row <= static_cast<int>(cells.y); ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 share = Vec2(column, row) / cells;
            m_flat.push_back(area.Min() + share * area.Size());
            m_mesh->vertices.push_back({m_flat.back(), uv.Min() + share * uv.Size(), {}});
            if (row == 0 || column == 0) continue;
            // Each vertex off the first row and column closes the cell below and to its left. With
            // 11 columns, vertex 12 gives 0, 11, 12 and 12, 1, 0.
            for (const int back : {columns + 1, 1, 0, 0, columns, columns + 1}) {
                m_mesh->indices.push_back(static_cast<std::uint16_t>(row * columns + column - back));
            }
        }
    }
    UpdateVertexColor();
}

}  // namespace corallune::Rig2D
