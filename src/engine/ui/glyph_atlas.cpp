/*
 * Draws glyphs on first request and packs them into one texture, shelf by shelf from the bottom.
 * `Find` returns pointers into a map whose nodes don't move, so they hold while the page lives.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace corallune {
namespace {

/// White even where it is clear, so that filtering leaves no dark fringe.
constexpr Pixel CLEAR{255, 255, 255, 0};
/// Clear pixels around each glyph, for its edge to fade into.
constexpr int MARGIN = 2;

Bitmap WithMargin(const GlyphPicture& picture) {
    Bitmap patch(picture.width + 2 * MARGIN, picture.height + 2 * MARGIN, CLEAR);
    auto coverage = picture.coverage.begin();
    // Coverage starts with the top row while y 0 is the bottom of the bitmap, hence the count
    // down.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) patch.At(x + MARGIN, y + MARGIN).a = *coverage++;
    }
    return patch;
}

}  // namespace

GlyphPage::GlyphPage(int side) : m_texture(Texture::FromBitmap(Bitmap(side, side, CLEAR), "glyphs")) {
    m_texture->readable = false;
}

const GlyphPage::Glyph* GlyphPage::Find(const Key& key) {
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return &known->second;
    const GlyphPicture picture = key.font->Draw(key.code, key.pixels, key.outline);
    // Glyphs without pixels, such as a space, are remembered with an empty area and take no room.
    if (picture.coverage.empty()) return &m_glyphs[key];

    const Bitmap patch = WithMargin(picture);
    if (m_x + patch.Width() > m_texture->Width()) {
        m_x = 0;
        // Climbs by the tallest glyph of the finished shelf and starts the next one at height 0.
        m_y += std::exchange(m_shelfHeight, 0);
    }
    if (patch.Width() > m_texture->Width() || m_y + patch.Height() > m_texture->Height()) return nullptr;
    m_texture->Write(m_x, m_y, patch);

    const Vec2 corner(m_x, m_y), size(patch.Width(), patch.Height());
    // The lower left corner from the pen: a glyph 12 high with its top at 10 starts at 10 - 12 - 2
    // = -4.
    const Vec2 offset(picture.left - MARGIN, picture.top - picture.height - MARGIN);
    m_x += patch.Width();
    m_shelfHeight = std::max(m_shelfHeight, patch.Height());
    return &(m_glyphs[key] = {Rect::Between(offset, offset + size),
                              Rect::Between(corner / m_texture->Size(), (corner + size) / m_texture->Size())});
}

}  // namespace corallune
