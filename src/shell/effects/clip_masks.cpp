/*
 * Turns windows given in an object's own space into world coordinates and writes them to each
 * listed material. SpriteMask does so at the start, and after that in each LateUpdate only while
 * updateAlways is set; SpriteTextureRectMask repeats it in each LateUpdate, with a second
 * rectangle and a texture.
 */
#include "shell/effects/clip_masks.h"

namespace corallune {

REGISTER_COMPONENT(SpriteMask);
REGISTER_COMPONENT(SpriteTextureRectMask);

void ClipMask::Describe(Type<ClipMask>& type) {
    type.Field("maskSize", &ClipMask::maskSize).Range(-Limits::LENGTH, Limits::LENGTH);
    type.Field("maskMaterials", &ClipMask::maskMaterials);
}

// Drops z and packs the two points as x and y pairs: an object at (3, 1) with scale 2 and no
// rotation turns the unit rectangle into (3, 1, 5, 3).
Vec4 ClipMask::WorldCorners(const Rect& area) const {
    const Affine frame = Affine::Compose(Object().Position(), Object().Angles(), Object().Scale());
    return {Vec2(frame.Point(area.Min())), Vec2(frame.Point(area.Max()))};
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Extends<ClipMask>();
    type.Field("updateAlways", &SpriteMask::updateAlways);
    type.Handler("UpdateClip", &SpriteMask::UpdateClip);
}

void SpriteMask::UpdateClip() {
    static const ShaderProperty MASK_CLIP("_MaskClip");
    m_ClipRect = WorldCorners(maskSize);
    for (const Asset<Material>& material : maskMaterials) {
        if (material) material->SetVector(MASK_CLIP, m_ClipRect);
    }
}

void SpriteMask::LateUpdate() {
    if (updateAlways) UpdateClip();
}

void SpriteTextureRectMask::Describe(Type<SpriteTextureRectMask>& type) {
    type.Extends<ClipMask>();
    type.Field("textureSize", &SpriteTextureRectMask::textureSize).Range(-Limits::LENGTH, Limits::LENGTH);
    type.Field("isTextureMask", &SpriteTextureRectMask::isTextureMask);
    type.Field("maskTexture", &SpriteTextureRectMask::maskTexture);
}

void SpriteTextureRectMask::UpdateClip() {
    static const ShaderProperty TEXTURE_RECT("_ClipRect"), WINDOW("_ClipRect2"), MASK_TEXTURE("_MaskTex");
    m_TextureRect = TextureRect();
    m_rect = WorldCorners(maskSize);
    for (const Asset<Material>& material : maskMaterials) {
        if (!material) continue;
        material->SetVector(TEXTURE_RECT, m_TextureRect);
        material->SetVector(WINDOW, m_rect);
        // Without a texture here the material keeps the one it has.
        if (maskTexture) material->SetTexture(MASK_TEXTURE, maskTexture);
    }
}

Vec4 SpriteTextureRectMask::TextureRect() const {
    if (!isTextureMask) return WorldCorners(textureSize);
    const Vec2 scale = Object().Scale();
    // Origin and size, with the angles left out: at (3, 1) with scale 2 the unit rectangle gives
    // (3, 1, 2, 2).
    return {textureSize.Min() * scale + Vec2(Object().Position()), textureSize.Size() * scale};
}

}  // namespace corallune
