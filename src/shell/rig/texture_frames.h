#pragma once

#include "engine/render/material.h"
#include "engine/scene/type.h"

namespace corallune::Rig2D {

/// One picture of an atlas.
struct TextureFrame {
    static constexpr float UNITS_PER_PIXEL = 0.01f;

    std::string name;
    Asset<Texture> texture;
    /// In pixels from the atlas's top left.
    Rect rect;
    /// x and y: where the trimmed picture lies in the untrimmed one; width and height: the untrimmed size.
    Rect frameSize;
    Asset<Material> material;
    Asset<Material> uiMaterial;
    Vec2 atlasTextureSize{0};
    /// It lies in the atlas turned by a quarter.
    bool isRotated = false;

    static void Describe(Type<TextureFrame>& type);

    Vec3 frameOffset() const;
    /// Where it is drawn, in world units.
    Rect Area() const;
    /// `rect` in texture coordinates.
    Rect Uv() const;
};

struct TextureFrames : DataAsset<TextureFrames> {
    std::vector<TextureFrame> frames;
    std::vector<Asset<Material>> materials;

    static void Describe(Type<TextureFrames>& type);

    /// The first of this name, or null.
    const TextureFrame* GetTextureFrame(std::string_view name) const;
};

}  // namespace corallune::Rig2D
