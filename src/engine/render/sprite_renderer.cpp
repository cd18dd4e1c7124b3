/*
 * Draws a sprite as one quad, placed by its object's transform and mirrored on request.
 */
#include "engine/render/sprite_renderer.h"

namespace corallune {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("material", &SpriteRenderer::material);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
}

Rect SpriteRenderer::Bounds() const {
    return Placement().Bounds(sprite ? sprite->Bounds() : Rect{});
}

void SpriteRenderer::Draw(Batcher& batcher, const Camera&) {
    if (!sprite || sprite->Released()) return;
    batcher.AddQuad(Placement(), sprite->Bounds(), sprite->Uv(), {sprite->texture.get(), material.get(), color});
}

// Negating an axis mirrors the sprite around its pivot, because its bounds are measured from
// there: a sprite from x = -1 to 3 covers -3 to 1 when flipped. Drawing and Bounds share this, so
// they agree.
Affine SpriteRenderer::Placement() const {
    Affine placement = Object().ToWorld();
    if (flipX) placement.x = -placement.x;
    if (flipY) placement.y = -placement.y;
    return placement;
}

}  // namespace corallune
