#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace corallune {

/// A straight colour, a byte for each channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in main memory. As on the screen, y counts up from the bottom row. Needs no graphics and no
/// particular thread.
class Bitmap {
public:
    /// The longest side of any picture.
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// The size that the head of a PNG or JPEG file states, without decoding it. A file of another kind, or one
    /// that is too large, is logged under `name` and gives nothing.
    static std::optional<PixelSize> Measure(std::string_view file, std::string_view name);
    /// Decodes the bytes of a PNG or JPEG file. A failure is logged under `name`. Given a smaller size, it shrinks
    /// the picture as `Shrunk` does; a PNG file that is not interlaced is shrunk as its rows are read, and never held
    /// at full size.
    static std::optional<Bitmap> Decode(std::string_view file, std::string_view name,
                                        std::optional<PixelSize> shrinkTo = {});
    /// The bytes of a file; empty after a logged failure.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;
    bool SavePng(const std::string& path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_pixels.empty(); }
    Pixel& At(int x, int y) { return m_pixels[y * m_width + x]; }
    Pixel At(int x, int y) const { return m_pixels[y * m_width + x]; }
    std::span<Pixel> Pixels() { return m_pixels; }
    std::span<const Pixel> Pixels() const { return m_pixels; }

    /// A copy of `area`, rounded to whole pixels. What lies outside this bitmap is transparent.
    Bitmap Crop(const Rect& area) const;
    /// A smaller copy, each pixel the average of the area that it covers, weighted by alpha so that clear pixels
    /// darken no edge. Where the whole area is clear, its colours are averaged as they are. Neither side may grow.
    Bitmap Shrunk(int width, int height) const;
    /// The same, of a picture that is read a row at a time. Each row is asked for once, upwards from the bottom, and
    /// need only last until the next is asked for.
    using RowSource = std::function<const Pixel*(int y)>;
    static Bitmap Shrink(PixelSize from, PixelSize to, const RowSource& row);
    /// Turns it upside down.
    void Flip();
    bool Opaque() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace corallune
