/*
 * Collects triangles for one surface, drops those that cannot show, and merges pieces of equal
 * state into batches to save draw calls. `Begin` opens a round, `SetClip`, `Add` and `AddQuad`
 * fill it, and `Flush` hands the batches to the device in order. Vertices are moved to world space
 * and tinted on arrival, so pieces with different placements and tints can share a batch.
 */
#include "engine/render/batcher.h"

#include <limits>

#include "engine/render/device.h"

namespace corallune {
namespace {

/// No piece joins a batch beyond this. The device starts on such a crowd at once, while it is handed the next.
constexpr size_t CROWD_VERTICES = 2048;
/// How many batches a piece may slip behind to join one like itself.
constexpr size_t MAX_LOOK_BACK = 12;

bool Overlap(Vec2 minA, Vec2 maxA, Vec2 minB, Vec2 maxB) {
    // The comparisons are strict, so neighbours that merely share an edge do not count as
    // overlapping.
    return minA.x < maxB.x && maxA.x > minB.x && minA.y < maxB.y && maxA.y > minB.y;
}

}  // namespace

bool Batcher::State::Opaque() const {
    // At alpha 1 both source factors give the piece's colour in full, and the destination factor
    // is zero. The alpha of the tint is not looked at here; `HidesAll` tests it.
    return !material && (!texture || texture->m_opaque) && destination == BlendFactor::OneMinusSrcAlpha &&
           (source == BlendFactor::SrcAlpha || source == BlendFactor::One);
}

void Batcher::Begin(const Surface& surface, std::optional<Color> background) {
    m_surface = surface;
    // A view of negative height has its corners swapped; sorting them gives the comparisons a
    // proper minimum and maximum.
    m_visible = Rect::Between(glm::min(surface.view.Min(), surface.view.Max()),
                              glm::max(surface.view.Min(), surface.view.Max()));
    m_background = background;
    m_clip.reset();
    m_used = 0;
}

void Batcher::Flush() {
    // A background alone still has to be cleared.
    if (m_used == 0 && !m_background) return;
    Device& device = Device::Get();
    if (device.Select(m_surface)) {
        if (m_background) device.Clear(m_surface, *m_background);
        for (const Batch& batch : std::span(m_batches).first(m_used)) {
            device.Draw(m_surface, batch);
            if (batch.mesh.vertices.size() >= CROWD_VERTICES) device.Start();
            ++counters.drawCalls;
            counters.triangles += static_cast<int>(batch.mesh.indices.size() / 3);
        }
    }
    // What was collected is dropped even when the surface could not be selected.
    m_background.reset();
    m_used = 0;
}

void Batcher::Add(const Affine& placement, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                  const Fill& fill) {
    Color tint;
    const std::optional<State> state = StateFor(fill, tint);
    if (!state || indices.empty()) {
        ++counters.skipped;
        return;
    }

    Vec2 min(std::numeric_limits<float>::max()), max(-min);
    // Zero alpha hides a piece only when the source factor is the alpha. With another factor, or a
    // shader, it may still show.
    bool tinted = false, translucent = false, shows = state->material || state->source != BlendFactor::SrcAlpha;
    m_placed.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : m_placed) {
        vertex.position = placement.Point(vertex.position);
        vertex.color = vertex.color * tint;
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        tinted |= vertex.color != Color::White();
        translucent |= vertex.color.a < 1;
        shows |= vertex.color.a > 0;
    }
    const Rect& window = state->clip ? *state->clip : m_visible;
    // Cut to the window, the bounds make `BatchFor` count overlaps only where something can be
    // seen.
    min = glm::max(min, window.Min());
    max = glm::min(max, window.Max());
    if (!shows || !(min.x < max.x && min.y < max.y)) {
        ++counters.skipped;
        return;
    }

    State shown = *state;
    // Such a texture already holds colour times alpha, and the usual factor would multiply by
    // alpha again. The factor becomes one and the vertex colour takes its own alpha instead: (1,
    // 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
    if (!shown.material && shown.texture && shown.texture->m_premultiplied && shown.source == BlendFactor::SrcAlpha) {
        shown.source = BlendFactor::One;
        for (Vertex& vertex : m_placed) vertex.color = vertex.color.WithAlpha(1) * vertex.color.a;
    }
    Batch& batch = BatchFor(shown, min, max, m_placed.size());
    batch.tinted |= tinted;
    batch.translucent |= translucent;
    // Taken before the vertices go in: in a batch of 100, the piece's index 2 becomes 102. Shared
    // batches stay within `CROWD_VERTICES`, so the sum fits 16 bits; a larger piece starts its own
    // batch at zero.
    const size_t base = batch.mesh.vertices.size();
    for (std::uint16_t index : indices) batch.mesh.indices.push_back(static_cast<std::uint16_t>(base + index));
    batch.mesh.vertices.insert(batch.mesh.vertices.end(), m_placed.begin(), m_placed.end());
}

void Batcher::AddQuad(const Affine& placement, const Rect& area, const Rect& uv, const Fill& fill) {
    if (HidesAll(placement, area, fill)) {
        // Pieces so far and the background would lie wholly under this quad, so they are dropped
        // before it is added.
        m_used = 0;
        m_background.reset();
    }
    Add(placement, QuadCorners(area, uv), QUAD_INDICES, fill);
}

std::optional<Batcher::State> Batcher::StateFor(const Fill& fill, Color& tint) const {
    State state{fill.texture};
    tint = fill.tint;
    if (const Material* material = fill.material) {
        if (!state.texture) state.texture = material->MainTexture().get();
        state.source = material->SourceFactor();
        state.destination = material->DestinationFactor();
        // A material without a shader leaves only its texture, factors and tint behind, so two
        // such materials can share a batch.
        if (material->shader) {
            state.material = material;
        } else {
            tint = tint * material->Tint();
        }
    }
    if (state.texture && state.texture->Released()) return {};
    // A picture loaded in the middle of play shows a frame or two late, rather than holding everything up.
    if (state.texture && !m_surface.target && !state.texture->Ready()) return {};
    // Clips that both reach beyond the view become equal here and do not split a batch.
    if (m_clip) state.clip = m_clip->Intersection(m_visible);
    return state;
}

bool Batcher::HidesAll(const Affine& placement, const Rect& area, const Fill& fill) const {
    // A turned quad is refused, because its upright bounds would claim more than it covers.
    if (m_clip || placement.x.y != 0 || placement.y.x != 0) return false;
    // Less than this shows in no pixel, and rounding leaves a picture of the view's own size that much short.
    const Vec2 slack = m_visible.Size() * 1e-5f;
    const Rect covered = placement.Bounds(area);
    if (!covered.Contains(m_visible.Min() + slack) || !covered.Contains(m_visible.Max() - slack)) return false;
    Color tint;
    const std::optional<State> state = StateFor(fill, tint);
    // The upload has to succeed first; otherwise the pieces behind would be dropped with nothing
    // to cover them.
    return state && tint.a >= 1 && (!state->texture || state->texture->Upload()) && state->Opaque();
}

Batcher::Batch& Batcher::BatchFor(const State& state, Vec2 min, Vec2 max, size_t vertexCount) {
    // Searches from the newest batch back. After batches A and B, a piece like A joins A only if
    // it does not overlap B, since it will then be drawn before B.
    for (size_t i = m_used; i-- > 0 && m_used - i <= MAX_LOOK_BACK;) {
        Batch& batch = m_batches[i];
        if (batch.state == state && batch.mesh.vertices.size() + vertexCount <= CROWD_VERTICES) {
            batch.min = glm::min(batch.min, min);
            batch.max = glm::max(batch.max, max);
            return batch;
        }
        if (Overlap(min, max, batch.min, batch.max)) break;
    }
    if (m_used == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.mesh.Clear();
    // The mesh is moved out and back to keep its memory, while the tinted and translucent marks
    // return to false. The reference holds until a later call makes `m_batches` grow.
    batch = {state, std::move(batch.mesh), min, max};
    return batch;
}

}  // namespace corallune
