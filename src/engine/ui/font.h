#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace corallune {

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphPicture {
    int width = 0, height = 0;
    /// From the pen, which stands on the baseline, to the picture's left and top edges.
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

/// One font file.
class Font {
public:
    static constexpr std::string_view ASSET_KIND = "font";
    /// Reads the file a piece at a time as glyphs call for it: the fallback is several megabytes, of which a text
    /// needs a few pages.
    static Asset<Font> LoadAsset(const ResourceEntry& entry);

    /// Throws when `file` is not a scalable font.
    explicit Font(std::string file);
    /// The same, for a file that stays open while the font lives.
    explicit Font(std::unique_ptr<Files::Reader> file);
    ~Font();

    bool Has(char32_t code) const;
    /// How far the pen moves, as a share of the font size. Not hinted, so lines break alike at every density.
    float Advance(char32_t code) const;
    /// The glyph at a font size of `pixels`, grown by `outline` pixels on every side.
    GlyphPicture Draw(char32_t code, int pixels, int outline) const;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
};

/// The game's typeface: regular, bold, and a fallback for the characters that those two lack. A face that is missing
/// or can't be read is logged once, with its file, and another stands in: regular and bold for each other, and the
/// fallback for both.
struct FontFamily {
    /// Null when it could not be read.
    Asset<Font> regular, bold;

    /// The fonts "text", "bold" and "fallback" of the resource store.
    static FontFamily Load();

    /// The font that draws `code`. When none has it, one that shows it as a box. Null when no face could be read,
    /// and texts are left out.
    const Font* For(char32_t code, bool isBold) const;
    /// Whether the face that `For` gives draws `code` rather than a box.
    bool Has(char32_t code, bool isBold = false) const;

private:
    /// Large, and needed by few texts, so it is read when a character first calls for it.
    const Font* Fallback() const;

    mutable Asset<Font> m_fallback;
    mutable bool m_fallbackTried = false;
};

}  // namespace corallune
