/*
 * Converts an atlas's pixel data, with y running down, into drawing areas and texture coordinates
 * with y running up. `Area` and `Uv` are worked out on each call from the stored fields, so
 * nothing has to be refreshed when those change.
 */
#include "shell/rig/texture_frames.h"

#include <algorithm>

namespace corallune::Rig2D {

void TextureFrame::Describe(Type<TextureFrame>& type) {
    type.Field("name", &TextureFrame::name).Required();
    type.Field("texture", &TextureFrame::texture);
    type.Field("rect", &TextureFrame::rect).Required();
    type.Field("frameSize", &TextureFrame::frameSize).Range(-Limits::LENGTH, Limits::LENGTH);
    type.Field("material", &TextureFrame::material);
    type.Field("uiMaterial", &TextureFrame::uiMaterial);
    type.Field("atlasTextureSize", &TextureFrame::atlasTextureSize).Positive();
    type.Field("isRotated", &TextureFrame::isRotated);
}

Vec3 TextureFrame::frameOffset() const {
    // The shift between the centres of the untrimmed and the trimmed picture. A `rect` of 40 by 20
    // in a `frameSize` of (0, 0, 60, 30) gives (-10, 5): left of the centre and above it.
    return {(rect.width - frameSize.width) / 2 - frameSize.x, frameSize.y + (frameSize.height - rect.height) / 2, 0};
}

Rect TextureFrame::Area() const {
    // A rotated frame is drawn upright, so its sides swap: 30 by 50 pixels become 0.5 by 0.3
    // units.
    const Vec2 size = isRotated ? Vec2(rect.height, rect.width) : rect.Size();
    const Vec2 corner = Vec2(frameOffset()) * UNITS_PER_PIXEL;
    return {corner.x, corner.y, size.x * UNITS_PER_PIXEL, size.y * UNITS_PER_PIXEL};
}

Rect TextureFrame::Uv() const {
    // In an atlas 200 high, a `rect` with y 20 and height 30 starts at 150 from the bottom, so v
    // runs from 0.75 to 0.9.
    const Vec2 corner(rect.x, atlasTextureSize.y - rect.y - rect.height);
    return Rect::Between(corner / atlasTextureSize, (corner + rect.Size()) / atlasTextureSize);
}

void TextureFrames::Describe(Type<TextureFrames>& type) {
    type.Field("frames", &TextureFrames::frames);
    type.Field("materials", &TextureFrames::materials);
}

const TextureFrame* TextureFrames::GetTextureFrame(std::string_view name) const {
    const auto found = std::ranges::find(frames, name, &TextureFrame::name);
    // Points into `frames`, so it holds only as long as that vector isn't changed.
    return found == frames.end() ? nullptr : &*found;
}

}  // namespace corallune::Rig2D
