/*
 * Opens scalable fonts with FreeType, from memory or through a stream read on demand, then
 * measures and draws their glyphs and chooses a face for each character. `Face` owns the FreeType
 * handles together with the bytes or reader that they go on using. Drawing sets the pixel size on
 * the shared face, so calls on one font must not overlap, even though the methods are const.
 * `FontFamily` loads regular and bold up front and the fallback on first need.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace corallune {

REGISTER_ASSET(Font);

// Lives on the heap, so the addresses of the stream and the bytes given to FreeType stay the same
// while the font is open.
struct Font::Face {
    /// One of these two holds the font.
    std::string file;
    std::unique_ptr<Files::Reader> reader;
    FT_StreamRec stream{};
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closes the face along with the library. This runs before the members are destroyed, so the
    // reader and bytes are still there for FreeType.
    ~Face() { FT_Done_FreeType(library); }

    void Open(const FT_Open_Args& arguments) {
        // FreeType returns 0 for success, so the first call that fails ends the chain.
        if (FT_Init_FreeType(&library) || FT_Open_Face(library, &arguments, 0, &face) || !FT_IS_SCALABLE(face)) {
            throw std::runtime_error("not a scalable font");
        }
    }
};

namespace {

void Grow(FT_Library library, FT_Glyph& glyph, int pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) return;
    // The radius is in 64ths of a pixel: an outline of 3 pixels is 192.
    FT_Stroker_Set(stroker, pixels * 64L, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border and replaces the glyph, freeing the old one. On failure the glyph
    // stays as it was and is drawn without growth.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphPicture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
    picture.coverage.reserve(size_t{bitmap.width} * bitmap.rows);
    for (ptrdiff_t row = 0; row < picture.height; ++row) {
        // `pitch` is the distance in bytes between rows and may exceed the width, so rows are
        // copied one by one to leave out the filler.
        const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.width);
    }
    return picture;
}

constexpr const char* FALLBACK = "fallback";

/// A face that the content doesn't list is told here; one that can't be read, once, by the resource store.
bool Listed(const char* key) {
    if (Resources::Find(Font::ASSET_KIND, key)) return true;
    Log::Error("The content has no font named {}", key);
    return false;
}

}  // namespace

Asset<Font> Font::LoadAsset(const ResourceEntry& entry) {
    if (entry.bytes) return std::make_shared<Font>(*entry.bytes);
    std::unique_ptr<Files::Reader> file = entry.Open();
    try {
        return std::make_shared<Font>(std::move(file));
    } catch (const std::runtime_error& error) {
        // Puts the path in front, so the message reads "<path> is not a scalable font".
        throw std::runtime_error(entry.path + " is " + error.what());
    }
}

Font::Font(std::string file) : m_face(std::make_unique<Face>()) {
    // Moved in before its address is taken: FreeType doesn't copy the bytes, and moving a short
    // string afterwards would change where they are.
    m_face->file = std::move(file);
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_MEMORY;
    arguments.memory_base = reinterpret_cast<const FT_Byte*>(m_face->file.data());
    arguments.memory_size = static_cast<FT_Long>(m_face->file.size());
    m_face->Open(arguments);
}

Font::Font(std::unique_ptr<Files::Reader> file) : m_face(std::make_unique<Face>()) {
    m_face->reader = std::move(file);
    FT_StreamRec& stream = m_face->stream;
    stream.size = m_face->reader->Size();
    stream.descriptor.pointer = m_face->reader.get();
    // FreeType asks for nothing to move the position, and then wants 0 for success.
    stream.read = [](FT_Stream from, unsigned long offset, unsigned char* into, unsigned long count) -> unsigned long {
        auto& reader = *static_cast<Files::Reader*>(from->descriptor.pointer);
        if (count == 0) return offset <= reader.Size() ? 0 : 1;
        return reader.ReadAt(offset, into, count);
    };
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    m_face->Open(arguments);
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    // Index 0 stands for the missing glyph.
    return FT_Get_Char_Index(m_face->face, code) != 0;
}

float Font::Advance(char32_t code) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face->face, FT_Get_Char_Index(m_face->face, code), FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 1024 in a font of 2048 units per em gives 0.5. A failed
    // call leaves 0.
    return static_cast<float>(advance) / m_face->face->units_per_EM;
}

GlyphPicture Font::Draw(char32_t code, int pixels, int outline) const {
    FT_Face face = m_face->face;
    FT_Glyph glyph = nullptr;
    // A width of 0 means the same as the height. Embedded bitmaps are refused because growing a
    // glyph needs its outline.
    if (FT_Set_Pixel_Sizes(face, 0, pixels) || FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) Grow(m_face->library, glyph, outline);
    GlyphPicture picture;
    // Success replaces the outline with a bitmap and frees it; failure leaves the outline. Either
    // way one glyph remains to be freed below.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        picture = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
}

FontFamily FontFamily::Load() {
    FontFamily family;
    if (Listed("text")) family.regular = Resources::Load<Font>("text");
    if (Listed("bold")) family.bold = Resources::Load<Font>("bold");
    // The fallback is read later, but its absence is told now.
    Listed(FALLBACK);
    return family;
}

const Font* FontFamily::For(char32_t code, bool isBold) const {
    // Bold also stands in for a missing regular, and regular for a missing bold.
    const Font* first = (isBold && bold) || !regular ? bold.get() : regular.get();
    if (first && first->Has(code)) return first;
    const Font* fallback = Fallback();
    // A fallback without the character is used just when there is no other face; otherwise the
    // first face shows the box. Regular and bold are not searched for each other's missing
    // characters.
    return fallback && (!first || fallback->Has(code)) ? fallback : first;
}

bool FontFamily::Has(char32_t code, bool isBold) const {
    const Font* font = For(code, isBold);
    return font && font->Has(code);
}

const Font* FontFamily::Fallback() const {
    // Unlisted, it is none, and was told of by `Load`.
    if (!std::exchange(m_fallbackTried, true)) m_fallback = Resources::Load<Font>(FALLBACK);
    return m_fallback.get();
}

}  // namespace corallune
