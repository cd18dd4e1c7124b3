#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>

namespace corallune {

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(std::clamp(width, 0, MAX_SIDE)),
      m_height(std::clamp(height, 0, MAX_SIDE)),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

Bitmap Bitmap::Crop(const Rect& area) const {
    const auto whole = [](float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); };
    const int left = whole(area.x), bottom = whole(area.y);
    Bitmap part(whole(area.width), whole(area.height));
    for (int y = std::max(bottom, 0); y < std::min(bottom + part.m_height, m_height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + part.m_width, m_width); ++x) {
            part.At(x - left, y - bottom) = At(x, y);
        }
    }
    return part;
}

bool Bitmap::Opaque() const {
    return std::all_of(m_pixels.begin(), m_pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace corallune
