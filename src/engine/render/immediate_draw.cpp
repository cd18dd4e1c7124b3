/*
 * Draws at once into one texture through a batcher borrowed from a shared spare. Construction
 * uploads the target and begins a batch over all of it, the drawing calls add pieces to that
 * batch, and destruction flushes it and hands its memory back.
 */
#include "engine/render/immediate_draw.h"

namespace corallune {
namespace {

/// Passed from each drawing to the next with its memory, so that a brush stroke allocates nothing.
Batcher spare;

}  // namespace

ImmediateDraw::ImmediateDraw(Texture& target) : m_target(target), m_batcher(std::move(spare)) {
    // Here, where a failure to get a device can still be thrown.
    m_target.Upload();
    m_batcher.Begin(WholeTarget());
}

ImmediateDraw::~ImmediateDraw() {
    m_batcher.Flush();
    // Cleared so that the next drawing does not start from this one's counts.
    m_batcher.counters = {};
    spare = std::move(m_batcher);
}

void ImmediateDraw::Clear(Color color) {
    m_batcher.Begin(WholeTarget(), color);
}

void ImmediateDraw::Blit(Texture& source) {
    // A texture cannot be copied onto itself, and one that fails to upload is skipped; neither
    // draws anything.
    if (&source == &m_target || !source.Upload()) return;
    Material replace;
    replace.SetBlend(BlendFactor::One, BlendFactor::Zero);
    DrawTexture(Rect::Between({}, m_target.Size()), source, &replace);
    // The batch was given the address of `replace`, so it has to be drawn before that local goes.
    m_batcher.Flush();
    m_target.m_premultiplied = source.m_premultiplied || source.m_opaque;
}

void ImmediateDraw::DrawTexture(const Rect& area, Texture& texture, const Material* material, Color tint) {
    // With y down, the negative height gives the area's top edge v = 1 and its bottom edge v = 0.
    m_batcher.AddQuad({}, area, {0, 1, 1, -1}, {&texture, material, tint});
}

void ImmediateDraw::DrawStrip(std::span<const Vertex> strip, const Material* material) {
    static constexpr std::uint16_t TRIANGLE[] = {0, 1, 2};
    // Five vertices make the triangles 0-1-2, 1-2-3 and 2-3-4; fewer than three make none.
    for (size_t i = 0; i + 3 <= strip.size(); ++i)
        m_batcher.Add({}, strip.subspan(i, 3), TRIANGLE, {nullptr, material});
}

void ImmediateDraw::DrawQuads(std::span<const Vertex> corners, const Material* material) {
    for (size_t i = 0; i + 4 <= corners.size(); i += 4) {
        m_batcher.Add({}, corners.subspan(i, 4), QUAD_INDICES, {nullptr, material});
    }
}

Surface ImmediateDraw::WholeTarget() const {
    const Vec2 size = m_target.Size();
    return {&m_target, {0, 0, size.x, size.y}, {0, size.y, size.x, -size.y}};
}

}  // namespace corallune
