#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace corallune {

/// How a piece is filled. Its texture and material must live until the batcher has been flushed.
struct Fill {
    /// With none: the material's "_MainTex", else white.
    Texture* texture = nullptr;
    const Material* material = nullptr;
    Color tint;
};

/// Where pieces are drawn.
struct Surface {
    /// With none: the window.
    Texture* target = nullptr;
    /// In the target's pixels, y up.
    Rect viewport;
    /// The part of the pieces' space that fills the viewport; a negative height turns it over.
    Rect view;
};

struct DrawCounters {
    int drawCalls = 0;
    int triangles = 0;
    /// Pieces left out because nothing of them would show.
    int skipped = 0;
};

/// Collects pieces, back to front, and draws them in as few calls as give the same picture.
class Batcher {
public:
    /// Starts on a surface, which is first cleared to `background` if there is one.
    void Begin(const Surface& surface, std::optional<Color> background = {});
    /// Draws what has been collected.
    void Flush();

    /// `placement` takes the piece's own coordinates to the world.
    void Add(const Affine& placement, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
             const Fill& fill);
    void Add(const Affine& placement, const Mesh& mesh, const Fill& fill) {
        Add(placement, mesh.vertices, mesh.indices, fill);
    }
    /// Prefer this for a rectangle: an opaque one that fills the view saves drawing all that is behind it.
    void AddQuad(const Affine& placement, const Rect& area, const Rect& uv, const Fill& fill);

    /// Cuts the pieces that follow to a rectangle of the world. Each renderer starts with none.
    void SetClip(std::optional<Rect> clip) { m_clip = clip; }

    /// How many of the surface's pixels a unit of the world covers.
    float PixelsPerUnit() const { return m_surface.viewport.width / m_surface.view.width; }

    DrawCounters counters;

private:
    friend class Device;

    /// What the pieces of one draw call have in common.
    struct State {
        Texture* texture = nullptr;
        /// Only when it has a shader.
        const Material* material = nullptr;
        BlendFactor source = BlendFactor::SrcAlpha;
        BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
        std::optional<Rect> clip;

        /// Whether a piece of full alpha hides what is behind it.
        bool Opaque() const;
        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        Mesh mesh;
        Vec2 min, max;
        bool tinted = false;
        bool translucent = false;
    };

    /// Nothing when the fill would not show. `tint` takes in the material's.
    std::optional<State> StateFor(const Fill& fill, Color& tint) const;
    bool HidesAll(const Affine& placement, const Rect& area, const Fill& fill) const;
    Batch& BatchFor(const State& state, Vec2 min, Vec2 max, size_t vertexCount);

    Surface m_surface;
    Rect m_visible;
    std::optional<Color> m_background;
    std::optional<Rect> m_clip;
    /// The first `m_used` are in use; the others keep their memory for the next frame.
    std::vector<Batch> m_batches;
    size_t m_used = 0;
    std::vector<Vertex> m_placed;
};

}  // namespace corallune
