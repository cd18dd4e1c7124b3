/*
 * Draws sprites and textures as quads or a fan, handed to the batcher. `Image::Draw` picks the
 * shown area, binds the texture and bundles both into a `Picture`, whose helpers take positions as
 * shares from 0 to 1. The same shares address the area and the texture, which lets the sliced and
 * filled modes cut both alike or differently.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corallune {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

namespace {

/// A picture in its place, of which parts can be drawn.
struct Picture {
    // These refer to the caller's values, so a `Picture` must not outlive the draw call that made
    // it.
    Batcher& batcher;
    const Affine& placement;
    const Fill& fill;
    Rect area, uv;

    /// `shown` is in shares of the area, `source` in shares of the picture.
    void DrawPart(const Rect& shown, const Rect& source) const {
        // Skips empty cells, such as the left column of a sprite without a left border.
        if (shown.width > 0 && shown.height > 0) batcher.AddQuad(placement, Part(area, shown), Part(uv, source), fill);
    }

    Vertex VertexAt(Vec2 share) const { return {area.Min() + share * area.Size(), uv.Min() + share * uv.Size()}; }

    static Rect Part(const Rect& whole, const Rect& share) {
        return Rect::Between(whole.Min() + share.Min() * whole.Size(), whole.Min() + share.Max() * whole.Size());
    }
};

void DrawSliced(const Picture& picture, const Sprite& sprite) {
    const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
    // Borders that don't fit shrink alike on both axes, so that round corners stay round.
    const Vec2 fitting = picture.area.Size() / glm::max(low + high, 0.001f);
    // Two borders of 30 pixels in an area 40 wide allow 40 / 60 units per pixel, so each becomes
    // 20 wide and the middle column vanishes. The floor of 0.001 above avoids dividing by 0 where
    // there is no border.
    const float unitsPerPixel = std::min({Sprite::PIXELS_PER_UNIT / sprite.pixelsPerUnit, fitting.x, fitting.y});
    const auto cuts = [&](Vec2 sharePerPixel) {
        // A border of 10 in a sprite 40 pixels wide cuts the source at 0, 0.25, 0.75 and 1.
        return std::array{Vec2(0), low * sharePerPixel, 1.f - high * sharePerPixel, Vec2(1)};
    };
    const auto cell = [](const std::array<Vec2, 4>& at, int column, int row) {
        return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
    };
    // Measured against the area here and against the sprite below, so corners keep their size
    // while the middle stretches.
    const auto shown = cuts(unitsPerPixel / picture.area.Size());
    const auto source = cuts(1.f / sprite.rect.Size());
    for (int i = 0; i < 9; ++i) picture.DrawPart(cell(shown, i % 3, i / 3), cell(source, i % 3, i / 3));
}

void DrawSweep(const Picture& picture, float amount) {
    constexpr std::array<std::uint16_t, 15> FAN{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    constexpr std::array TURNS{0.f, 0.125f, 0.375f, 0.625f, 0.875f, 1.f};
    std::array<Vertex, TURNS.size() + 1> vertices{picture.VertexAt({0.5f, 0.5f})};
    for (size_t i = 0; i < TURNS.size(); ++i) {
        const float angle = Radians(360 * std::min(TURNS[i], amount));
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the ray out to the edge of the square: at 45
        // degrees (0.71, 0.71) becomes (1, 1), the corner.
        vertices[i + 1] = picture.VertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    }
    picture.batcher.Add(picture.placement, vertices, FAN, picture.fill);
}

void DrawFilled(const Picture& picture, Image::FillDirection direction, float amount) {
    // The same part of the area and of the picture, so filling uncovers the picture rather than
    // squeezing it.
    const auto draw = [&](const Rect& part) { picture.DrawPart(part, part); };
    switch (direction) {
        case Image::FillDirection::Right: return draw({0, 0, amount, 1});
        case Image::FillDirection::Left: return draw({1 - amount, 0, amount, 1});
        case Image::FillDirection::Up: return draw({0, 0, 1, amount});
        case Image::FillDirection::Down: return draw({0, 1 - amount, 1, amount});
        case Image::FillDirection::Clockwise: return DrawSweep(picture, amount);
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("mode", &Image::mode);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("fillDirection", &Image::fillDirection);
    type.Field("fillAmount", &Image::fillAmount);
    type.Handler("SetNativeSize", &Image::SetNativeSize);
}

Vec2 Image::PreferredSize() const {
    // A sprite of 200 pixels with twice the standard `pixelsPerUnit` is 100 units wide.
    return sprite ? sprite->rect.Size() * Sprite::PIXELS_PER_UNIT / sprite->pixelsPerUnit : Vec2(0);
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(PreferredSize());
}

void Image::OnLoaded() {
    if (sprite) GetRect().SetNaturalSize(PreferredSize());
}

Rect Image::ShownArea() const {
    const RectTransform& rect = GetRect();
    if (!preserveAspect || !sprite) return rect.LocalRect();
    const Vec2 room = rect.Size() / sprite->rect.Size();
    // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 rectangle is shown at 100 by
    // 50.
    const Vec2 size = sprite->rect.Size() * std::min(room.x, room.y);
    // Leftover room is shared out by the pivot: at 0.5 the picture is centred, at 0 it keeps to
    // the low edge.
    return Rect::Between(-rect.Pivot() * size, (1.f - rect.Pivot()) * size);
}

void Image::Draw(Batcher& batcher, const Affine& placement, Fill fill, float) {
    const Rect area = ShownArea();
    // The negated test also turns away sizes that are not numbers, which `width <= 0` would let
    // through.
    if ((sprite && sprite->Released()) || !(area.width > 0 && area.height > 0)) return;
    if (sprite) fill.texture = sprite->texture.get();
    const Picture picture{batcher, placement, fill, area, sprite ? sprite->Uv() : Rect{0, 0, 1, 1}};
    // Comes before slicing, so a filled image stretches its border with the rest.
    if (mode == Mode::Filled) {
        DrawFilled(picture, fillDirection, Clamp01(fillAmount));
    } else if (mode == Mode::Sliced && sprite && sprite->border != Vec4(0)) {
        DrawSliced(picture, *sprite);
    } else {
        batcher.AddQuad(placement, area, picture.uv, fill);
    }
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Extends<Graphic>();
    type.Field("texture", &RawImage::texture);
    type.Field("uv", &RawImage::uv);
}

void RawImage::SetNativeSize() {
    // A 256 pixel wide texture shown with a uv width of 0.5 becomes 128 units wide.
    if (texture) GetRect().SetSize(texture->Size() * uv.Size());
}

void RawImage::Draw(Batcher& batcher, const Affine& placement, Fill fill, float) {
    if (!texture || texture->Released()) return;
    fill.texture = texture.get();
    batcher.AddQuad(placement, GetRect().LocalRect(), uv, fill);
}

}  // namespace corallune
