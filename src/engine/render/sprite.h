#pragma once

#include <string>

#include "engine/render/texture.h"

namespace corallune {

/// A rectangle of a texture with a pivot and a size in the world.
struct Sprite {
    static constexpr float PIXELS_PER_UNIT = 100;
    static constexpr std::string_view ASSET_KIND = "sprite";
    /// It is named after the last part of its key.
    static Asset<Sprite> LoadAsset(const ResourceEntry& entry);

    std::string name;
    Asset<Texture> texture;
    /// In pixels from the texture's bottom left.
    Rect rect;
    /// As a share of the rectangle, from its bottom left.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = PIXELS_PER_UNIT;
    /// The left, bottom, right and top edges that slicing does not stretch, in pixels.
    Vec4 border{0};
    /// It belongs to the resource store.
    bool stored = false;

    /// A sprite over a whole texture, named after it.
    static Asset<Sprite> Whole(Asset<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
    /// The fewest pixels to a canvas unit among the stored sprites cut from a texture; 0 when there is none.
    static float LeastDensityOn(std::string_view textureKey);

    /// In world units.
    Vec2 Size() const { return rect.Size() / pixelsPerUnit; }
    /// In world units around the pivot.
    Rect Bounds() const { return Rect::Between(-pivot * Size(), (1.f - pivot) * Size()); }
    /// `rect` in texture coordinates.
    Rect Uv() const { return Rect::Between(rect.Min() / texture->Size(), rect.Max() / texture->Size()); }

    /// Lets go of the texture, whoever still holds the sprite. From then on it draws nothing.
    /// One from the resource store is shared, and is left alone.
    void Release() {
        if (!stored) texture.reset();
    }
    bool Released() const { return !texture || texture->Released(); }
};

}  // namespace corallune
