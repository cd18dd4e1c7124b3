#pragma once

#include "shell/rig/attachment.h"

namespace corallune::Rig2D {

/// Draws one frame of an atlas on a grid that can be bent.
class SpriteMesh : public Attachment {
public:
    /// The most that a cell of the grid measures, in world units. It counts from the next frame that is set.
    float cellSize = 0.1f;

    static void Describe(Type<SpriteMesh>& type);

    /// Puts each vertex at `move(its place in the flat picture)`.
    template <class Move>
    void Bend(Move move) {
        for (std::size_t i = 0; i < m_flat.size(); ++i) m_mesh->vertices[i].position = move(m_flat[i]);
    }

private:
    void OnFrameChanged() override;

    std::vector<Vec2> m_flat;
};

}  // namespace corallune::Rig2D
