#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace corallune {

/// What both masks share: a window, and the materials whose shaders clip to it. Everything that is drawn with one of
/// those materials is clipped.
class ClipMask : public Component {
public:
    /// In the object's own space.
    Rect maskSize{0, 0, 1, 1};
    std::vector<Asset<Material>> maskMaterials;

    static void Describe(Type<ClipMask>& type);

protected:
    /// Where the lowest and the highest corner of `area` lie in the world.
    Vec4 WorldCorners(const Rect& area) const;
};

/// Writes its window to "_MaskClip", for the shader mask_window.frag.
class SpriteMask : public ClipMask {
public:
    bool updateAlways = true;

    static void Describe(Type<SpriteMask>& type);

    void UpdateClip();

protected:
    void Start() override { UpdateClip(); }

private:
    void LateUpdate() override;

    Vec4 m_ClipRect{0};
};

/// Writes `textureSize` to "_ClipRect", its window to "_ClipRect2" and `maskTexture` to "_MaskTex".
class SpriteTextureRectMask : public ClipMask {
public:
    /// What the mask texture covers, in the object's own space.
    Rect textureSize{0, 0, 1, 1};
    /// Writes that as origin and size, for mask_texture.frag, in place of two corners, for mask_rects.frag.
    bool isTextureMask = false;
    Asset<Texture> maskTexture;

    static void Describe(Type<SpriteTextureRectMask>& type);

protected:
    void Start() override { UpdateClip(); }

private:
    void LateUpdate() override { UpdateClip(); }
    void UpdateClip();
    Vec4 TextureRect() const;

    Vec4 m_TextureRect{0};
    Vec4 m_rect{0};
};

}  // namespace corallune
