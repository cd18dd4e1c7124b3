#include <SDL_image.h>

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
    for (size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';) {
        const unsigned char marker = file[at + 1];
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return StatedSize{BigEndian(file.substr(at + 7, 2)), BigEndian(file.substr(at + 5, 2))};
        at += marker == 0xff ? 1 : 2 + BigEndian(file.substr(at + 2, 2));
    }
    return {};
}

/// The codecs start themselves on first use, but not in a way that is safe on several threads.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Uint8* RowFromBottom(const SDL_Surface& surface, int y) {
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

std::optional<Bitmap> Bitmap::Decode(std::string_view file, std::string_view name) {
    if (!Measure(file, name)) return {};
    StartCodecs();
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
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
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

bool Bitmap::SavePng(const std::string& path) const {
    const std::string file = EncodePng();
    if (file.empty()) return false;
    if (std::ofstream(path, std::ios::binary) << file << std::flush) return true;
    Log::Error("Cannot write the picture {}", path);
    return false;
}

}  // namespace corallune
