#pragma once

#include <map>

#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace corallune {

/// A texture that fills up with glyphs as they are asked for.
class GlyphPage {
public:
    struct Key {
        const Font* font;
        char32_t code;
        int pixels;
        int outline;

        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): the compiler's own "< 0"
    };

    struct Glyph {
        /// In the glyph's pixels, from the pen.
        Rect area;
        Rect uv;
    };

    explicit GlyphPage(int side);

    /// Null when it is not here yet and there is no room for it.
    const Glyph* Find(const Key& key);
    Texture& GetTexture() const { return *m_texture; }

private:
    std::shared_ptr<Texture> m_texture;
    std::map<Key, Glyph> m_glyphs;
    /// Glyphs stand side by side on shelves; this is the free end of the top one.
    int m_x = 0, m_y = 0, m_shelfHeight = 0;
};

/// The world's fonts and the page that takes new glyphs. A full page is never repacked: it is left to the texts that
/// use it, and goes with the last of them.
class GlyphAtlas : public Tracked {
public:
    static constexpr int PAGE_SIDE = 1024;

    const FontFamily fonts = FontFamily::Load();

    const std::shared_ptr<GlyphPage>& Page() { return m_page ? m_page : StartPage(PAGE_SIDE); }
    const std::shared_ptr<GlyphPage>& StartPage(int side) { return m_page = std::make_shared<GlyphPage>(side); }

private:
    std::shared_ptr<GlyphPage> m_page;
};

}  // namespace corallune
