/*
 * Converts, crops, flips and shrinks pictures held in memory. Shrinking averages source pixels by
 * the area they cover: `Spans` works out the weights for each side, `ShrinkRow` applies them
 * across a row, and `Shrink` adds up the rows. Taking rows one at a time from a function, it does
 * not need the whole source in memory.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corallune {

Pixel Pixel::From(Color color) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// A negative side gives an empty bitmap. The pixel count uses the clamped members, which must
// therefore be declared before `m_pixels`.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(std::clamp(width, 0, MAX_SIDE)),
      m_height(std::clamp(height, 0, MAX_SIDE)),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

Bitmap Bitmap::Crop(const Rect& area) const {
    // The clamp keeps the conversion, and the sums of position and size below, within the range of
    // an int.
    const auto whole = [](float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); };
    const int left = whole(area.x), bottom = whole(area.y);
    Bitmap part(whole(area.width), whole(area.height));
    // Only the overlap is copied; what lies outside the source keeps the fill. With `left` at -2,
    // source column 0 lands in column 2.
    for (int y = std::max(bottom, 0); y < std::min(bottom + part.m_height, m_height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + part.m_width, m_width); ++x) {
            part.At(x - left, y - bottom) = At(x, y);
        }
    }
    return part;
}

namespace {

/// How much of each source pixel along one side falls into each pixel of the smaller side.
struct Spans {
    struct Share {
        int source;
        float weight;
    };
    /// For each smaller pixel, its range in `shares`.
    std::vector<std::pair<int, int>> ranges;
    std::vector<Share> shares;

    // From 5 to 2 the step is 2.5: the first pixel takes 0.4 of sources 0 and 1 and 0.2 of source
    // 2, the second 0.2 of source 2 and 0.4 of sources 3 and 4. Each set adds up to 1.
    Spans(int from, int to) {
        const double step = static_cast<double>(from) / to;
        for (int pixel = 0; pixel < to; ++pixel) {
            const double begin = pixel * step, end = (pixel + 1) * step;
            const int first = static_cast<int>(shares.size());
            for (int source = static_cast<int>(begin); source < std::min<double>(end, from); ++source) {
                const double covered = std::min<double>(source + 1, end) - std::max<double>(source, begin);
                // Drops slivers that come from rounding in the products above.
                if (covered > 1e-6) shares.push_back({source, static_cast<float>(covered / step)});
            }
            ranges.emplace_back(first, static_cast<int>(shares.size()));
        }
    }
};

/// For each pixel of a row: colour times alpha, alpha, and the colour as it is, for an area that is wholly clear.
constexpr int SUMS = 7;

void ShrinkRow(const Pixel* source, const Spans& across, std::vector<float>& row) {
    std::fill(row.begin(), row.end(), 0.f);
    for (std::size_t x = 0; x < across.ranges.size(); ++x) {
        float* sum = &row[x * SUMS];
        for (int share = across.ranges[x].first; share < across.ranges[x].second; ++share) {
            const Pixel pixel = source[across.shares[share].source];
            // Weighting colour by alpha keeps the hidden colour of clear pixels from bleeding into
            // visible ones.
            const float weight = across.shares[share].weight, covered = weight * pixel.a;
            sum[0] += covered * pixel.r;
            sum[1] += covered * pixel.g;
            sum[2] += covered * pixel.b;
            sum[3] += covered;
            sum[4] += weight * pixel.r;
            sum[5] += weight * pixel.g;
            sum[6] += weight * pixel.b;
        }
    }
}

std::uint8_t Channel(float value) {
    // Adding a half before the cut to a whole number rounds to the nearest.
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
}

}  // namespace

Bitmap Bitmap::Shrunk(int width, int height) const {
    return Shrink({m_width, m_height}, {width, height}, [this](int y) { return &m_pixels[y * m_width]; });
}

Bitmap Bitmap::Shrink(PixelSize from, PixelSize to, const RowSource& row) {
    // Refusing sides below 1 also keeps `Spans` from dividing by zero.
    if (to.width > from.width || to.height > from.height || to.width < 1 || to.height < 1) {
        throw std::invalid_argument("a bitmap can only shrink");
    }
    const Spans across(from.width, to.width), up(from.height, to.height);
    Bitmap smaller(to.width, to.height);
    // A source row falls into one smaller row or two, so the last one shrunk is kept for the next.
    std::vector<float> shrunk(static_cast<std::size_t>(to.width) * SUMS), sums(shrunk.size());
    int shrunkRow = -1;
    for (int y = 0; y < to.height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.f);
        for (int share = up.ranges[y].first; share < up.ranges[y].second; ++share) {
            const auto [sourceY, weight] = up.shares[share];
            // Rows are asked for in rising order and none twice; from 5 rows to 2, row 2 is shrunk
            // once and serves both. The starting -1 matches no row, so the first is always shrunk.
            if (std::exchange(shrunkRow, sourceY) != sourceY) ShrinkRow(row(sourceY), across, shrunk);
            for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += shrunk[i] * weight;
        }
        for (int x = 0; x < to.width; ++x) {
            const float* sum = &sums[static_cast<std::size_t>(x) * SUMS];
            // Below a half the alpha rounds to 0, and dividing by it could mean dividing by zero;
            // the plain average is used instead, so clear areas keep their colour.
            const bool clear = sum[3] < 0.5f;
            // Dividing by the summed alpha takes it out of the colour again. Opaque red and clear
            // green in equal parts give 32512.5 / 127.5 = 255 red, no green, and alpha 128.
            const float scale = clear ? 1 : 1 / sum[3];
            const float* colour = clear ? sum + 4 : sum;
            smaller.At(x, y) = {Channel(colour[0] * scale), Channel(colour[1] * scale), Channel(colour[2] * scale),
                                Channel(sum[3])};
        }
    }
    return smaller;
}

void Bitmap::Flip() {
    // Stops halfway, as going on would swap the rows back; the middle row of an odd height stays.
    for (int y = 0; y < m_height / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + m_width, &At(0, m_height - 1 - y));
    }
}

bool Bitmap::Opaque() const {
    // An empty bitmap counts as opaque.
    return std::all_of(m_pixels.begin(), m_pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace corallune
