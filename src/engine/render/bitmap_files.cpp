/*
 * Turns PNG and JPEG bytes into bitmaps and back. Decoding first reads the stated size from the
 * head, which settles both the kind and the size limit. A PNG then goes through libpng row by row,
 * while a JPEG, or a PNG that the row reader declines without an error, goes through SDL_image as
 * a whole surface. Encoding copies the bitmap to a surface that SDL_image writes into a string.
 * Files and surfaces put the top row first and a bitmap the bottom row, so each path reverses the
 * rows.
 */
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"

namespace corallune {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

struct StatedSize {
    std::uint32_t width, height;
};

// Going through unsigned char keeps bytes of 0x80 and above from widening to negative numbers. The
// bytes 00 00 01 02 give 258.
std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<StatedSize> PngSize(std::string_view file) {
    if (file.size() < 24 || !file.starts_with("\x89PNG\r\n\x1a\n") || file.substr(12, 4) != "IHDR") return {};
    return StatedSize{BigEndian(file.substr(16, 4)), BigEndian(file.substr(20, 4))};
}

std::optional<StatedSize> JpegSize(std::string_view file) {
    if (!file.starts_with("\xff\xd8")) return {};
    // Walks the segments from just after the two opening bytes. The 9 bytes asked for reach to the
    // end of the width in a frame header, so the reads below stay inside the file.
    for (size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';) {
        const unsigned char marker = file[at + 1];
        // Frame headers have the markers c0 to cf, except c4, c8 and cc, which lie in that range
        // but state no size.
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // A frame header gives the height before the width, after a two-byte length and a byte of
        // sample precision.
        if (startsFrame) return StatedSize{BigEndian(file.substr(at + 7, 2)), BigEndian(file.substr(at + 5, 2))};
        // The length counts its own two bytes but not the marker's: ff e0 00 10 at 2 leads to 2 +
        // 2 + 16 = 20. A second ff is padding, so it steps by one.
        at += marker == 0xff ? 1 : 2 + BigEndian(file.substr(at + 2, 2));
    }
    return {};
}

/// Reads a PNG file a row at a time, from the top, as straight RGBA.
class PngRows {
public:
    explicit PngRows(std::string_view file) : m_file(file) {
        m_png =
            png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngRows::Fail, [](png_structp, png_const_charp) {});
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    ~PngRows() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    /// False for a file that is corrupt, or interlaced: its rows can't be had one by one.
    bool ReadHead() {
        // An error inside libpng jumps back here through Fail, and the method then returns false
        // with m_problem set.
        if (!m_info || setjmp(png_jmpbuf(m_png))) return false;
        png_set_read_fn(m_png, this, &PngRows::Supply);
        png_read_info(m_png, m_info);
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xff, PNG_FILLER_AFTER);
        // Leaves m_problem empty, which tells Decode to go on to SDL_image instead of reporting
        // corruption.
        if (png_set_interlace_handling(m_png) != 1) return false;
        png_read_update_info(m_png, m_info);
        // ReadRow writes straight into Pixel arrays, so a converted row must be exactly as long as
        // the width in pixels.
        return png_get_rowbytes(m_png, m_info) == png_get_image_width(m_png, m_info) * sizeof(Pixel);
    }
    PixelSize Size() const {
        return {static_cast<int>(png_get_image_width(m_png, m_info)),
                static_cast<int>(png_get_image_height(m_png, m_info))};
    }
    bool ReadRow(Pixel* into) {
        // Set afresh on each call, because a jump target dies when the function that set it
        // returns.
        if (setjmp(png_jmpbuf(m_png))) return false;
        png_read_row(m_png, reinterpret_cast<png_bytep>(into), nullptr);
        return true;
    }
    const std::string& Problem() const { return m_problem; }

private:
    static void Fail(png_structp png, png_const_charp message) {
        static_cast<PngRows*>(png_get_error_ptr(png))->m_problem = message;
        png_longjmp(png, 1);
    }
    static void Supply(png_structp png, png_bytep into, png_size_t length) {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        if (length > self.m_file.size() - self.m_at) png_error(png, "the file ends early");
        std::memcpy(into, self.m_file.data() + self.m_at, length);
        self.m_at += length;
    }

    std::string_view m_file;
    size_t m_at = 0;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    std::string m_problem;
};

std::optional<Bitmap> DecodeRows(PngRows& png, std::string_view name, std::optional<PixelSize> shrinkTo) {
    const PixelSize size = png.Size();
    bool whole = true;
    Bitmap bitmap;
    if (!shrinkTo || *shrinkTo == size) {
        bitmap = Bitmap(size.width, size.height);
        for (int y = size.height - 1; y >= 0 && whole; --y) whole = png.ReadRow(&bitmap.At(0, y));
    } else {
        // The rows come from the top, so the picture is shrunk upside down, then turned.
        std::vector<Pixel> row(size.width);
        bitmap = Bitmap::Shrink(size, *shrinkTo, [&](int) {
            // After a failed row no more are read, but Shrink still gets a valid pointer for each
            // row it asks for; the result is dropped below.
            whole = whole && png.ReadRow(row.data());
            return row.data();
        });
        bitmap.Flip();
    }
    if (whole) return bitmap;
    Log::Error("Picture {} is corrupt: {}", name, png.Problem());
    return {};
}

/// The codecs start themselves on first use, but not in a way that is safe on several threads.
void StartCodecs() {
    // The language runs a local static's initializer once, and other threads that arrive meanwhile
    // wait for it.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Uint8* RowFromBottom(const SDL_Surface& surface, int y) {
    // In a surface 10 rows high, y 0 is stored row 9. Stepping by pitch allows for padding at the
    // ends of rows.
    return static_cast<Uint8*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    StartCodecs();
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (bitmap.Empty() || !surface) {
        Log::Error("Cannot encode a picture of {} x {} pixels", bitmap.Width(), bitmap.Height());
        return {};
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(RowFromBottom(*surface, y), &bitmap.Pixels()[y * bitmap.Width()], bitmap.Width() * sizeof(Pixel));
    }

    std::string file;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &file;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(surface.get(), &sink) == 0) return file;
    Log::Error("Cannot encode a picture: {}", IMG_GetError());
    return {};
}

}  // namespace

std::optional<PixelSize> Bitmap::Measure(std::string_view file, std::string_view name) {
    auto size = PngSize(file);
    if (!size) size = JpegSize(file);
    if (!size || size->width == 0 || size->height == 0) {
        Log::Error("Picture {} is neither PNG nor JPEG", name);
        return {};
    }
    if (size->width > MAX_SIDE || size->height > MAX_SIDE) {
        Log::Error("Picture {} is too large: {} x {}, at most {} a side", name, size->width, size->height, MAX_SIDE);
        return {};
    }
    return PixelSize{static_cast<int>(size->width), static_cast<int>(size->height)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file, std::string_view name, std::optional<PixelSize> shrinkTo) {
    if (!Measure(file, name)) return {};
    if (PngSize(file)) {
        PngRows png(file);
        if (png.ReadHead()) return DecodeRows(png, name, shrinkTo);
        if (!png.Problem().empty()) {
            Log::Error("Picture {} is corrupt: {}", name, png.Problem());
            return {};
        }
    }
    StartCodecs();
    // As the kind that its head names: left to guess, the library takes bytes for any of the many formats it knows.
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SdlSurface surface(PngSize(file) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    // The conversion runs before reset frees the old surface, and a null result falls into the
    // failure below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        Log::Error("Picture {} is corrupt: {}", name, IMG_GetError());
        return {};
    }
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.Width() * sizeof(Pixel));
    }
    if (shrinkTo && *shrinkTo != PixelSize{bitmap.Width(), bitmap.Height()}) {
        return bitmap.Shrunk(shrinkTo->width, shrinkTo->height);
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The 0 tells the library not to close the sink, which is a local variable of Encode.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

bool Bitmap::SavePng(const std::string& path) const {
    const std::string file = EncodePng();
    if (file.empty()) return false;
    // Flushing before the test lets a late write error, such as a full disk, count as a failure.
    if (std::ofstream(path, std::ios::binary) << file << std::flush) return true;
    Log::Error("Cannot write the picture {}", path);
    return false;
}

}  // namespace corallune
