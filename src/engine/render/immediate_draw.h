#pragma once

#include <span>

#include "engine/render/batcher.h"

namespace corallune {

/// Draws into a render texture within the call, also while the screen is not being drawn. Coordinates are the
/// target's pixels from its top left, y down. The work is done by the time this object is gone, and materials
/// are read then: make a new one after changing a material.
class ImmediateDraw {
public:
    explicit ImmediateDraw(Texture& target);
    ~ImmediateDraw();
    ImmediateDraw(const ImmediateDraw&) = delete;
    ImmediateDraw& operator=(const ImmediateDraw&) = delete;

    void Clear(Color color);
    /// Replaces the target's pixels, alpha included, with `source` stretched over all of it.
    void Blit(Texture& source);
    /// Draws a whole texture, upright, as the material's "_MainTex".
    void DrawTexture(const Rect& area, Texture& texture, const Material* material = nullptr, Color tint = {});
    void DrawStrip(std::span<const Vertex> strip, const Material* material = nullptr);
    /// Four corners to a quad, in order around it.
    void DrawQuads(std::span<const Vertex> corners, const Material* material = nullptr);

private:
    Surface WholeTarget() const;

    Texture& m_target;
    Batcher m_batcher;
};

}  // namespace corallune
