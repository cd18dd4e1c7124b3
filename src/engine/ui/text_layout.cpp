/*
 * Breaks styled characters into lines, places them in a box and shrinks them until they fit.
 * LayOutText() makes a new Typesetter for each size it tries. Its constructor measures the
 * characters, and Set() then cuts and places line after line downwards from 0 and finally lifts
 * the whole block to its place in the box. The `fits` flag gathered on the way decides whether a
 * smaller size is tried.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace corallune {
namespace {

// Shares of the font size. The font's own line leaves room for stacked accents and looks too loose in a caption.
constexpr float ASCENT = 0.96f;
constexpr float DESCENT = 0.29f;
// Without this slack, rounding could break a line in a box exactly as wide as its text.
constexpr float TOLERANCE = 0.01f;

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\u3000';
}

bool IsWide(char32_t code) {
    return (code >= 0x2e80 && code <= 0xd7af) || (code >= 0xff00 && code <= 0xffef);
}

// The order of the tests matters: a space allows a break before anything, while the punctuation
// rules overrule the hyphen and the wide characters. So no break comes between a hyphen and a
// closing bracket.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST = U"、。，．！？：；）」』》,.!?:;)";
    constexpr std::u32string_view NEVER_LAST = U"（「『《(";
    if (IsSpace(before)) return true;
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) return false;
    return before == U'-' || IsWide(before) || IsWide(after);
}

class Typesetter {
public:
    Typesetter(std::span<const StyledCharacter> text, const FontFamily& fonts, const TextFormat& format, float size)
        : m_text(text), m_format(format) {
        m_layout.fontSize = size;
        m_layout.characters.reserve(text.size());
        for (const StyledCharacter& character : text) {
            const char32_t code = character.code < U' ' ? U' ' : character.code;
            const Font* font = fonts.For(code, format.bold || character.bold);
            // A size from markup shrinks in proportion: 60 in a text of 32 that is tried at 16
            // becomes 30.
            const float own = character.size ? *character.size * size / format.fontSize : size;
            m_layout.characters.push_back({font, {}, own, font ? font->Advance(code) * own : 0});
        }
    }

    TextLayout Set() && {
        for (size_t first = 0; first < m_text.size();) {
            const size_t end = EndOfLine(first);
            PlaceLine(first, end);
            first = end;
        }
        const Vec2 spare = m_format.box - m_layout.size;
        // In a box 100 high, text 40 high with an alignment of 0.5 has 60 to spare, so its top
        // edge goes to 30 + 40 = 70.
        const float top = spare.y * m_format.alignment.y + m_layout.size.y;
        for (PlacedCharacter& character : m_layout.characters) character.pen.y += top;
        m_layout.fits &= spare.x > -TOLERANCE && spare.y > -TOLERANCE;
        return std::move(m_layout);
    }

private:
    // Returns the index after the line's last character, which is beyond `first` in every case, so
    // Set() moves on even when one character is wider than the box.
    size_t EndOfLine(size_t first) {
        size_t lastBreak = first;
        float width = 0;
        for (size_t i = first; i < m_text.size(); ++i) {
            const char32_t code = m_text[i].code;
            if (code == U'\n') return i + 1;
            width += m_layout.characters[i].advance;
            // Spaces skip the width check and may hang over the edge; PlaceLine leaves those at
            // the end out of the line's width.
            if (!m_format.wrap || i == first || IsSpace(code)) continue;
            if (MayBreakBetween(m_text[i - 1].code, code)) lastBreak = i;
            if (width <= m_format.box.x + TOLERANCE) continue;
            // With characters 20 wide in a box of 100, "aaa bbb" overflows at the second b and
            // breaks before the first. A word without a break is cut, which counts as not fitting.
            if (lastBreak > first) return lastBreak;
            m_layout.fits = false;
            return i;
        }
        return m_text.size();
    }

    void PlaceLine(size_t first, size_t end) {
        const auto line = std::span(m_layout.characters).subspan(first, end - first);
        float pen = 0, width = 0, tallest = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            line[i].pen.x = pen;
            pen += line[i].advance;
            tallest = std::max(tallest, line[i].size);
            if (!IsSpace(m_text[first + i].code)) width = pen;
        }
        // The first line gets no gap. A later one of size 40 with a spacing of 1.5 gets 40 * 1.25
        // * 0.5 = 25.
        const float gap = m_layout.lines++ ? tallest * (ASCENT + DESCENT) * (m_format.lineSpacing - 1) : 0;
        const float baseline = m_layout.size.y + gap + tallest * ASCENT;
        const Vec2 start{(m_format.box.x - width) * m_format.alignment.x, -baseline};
        for (PlacedCharacter& character : line) character.pen += start;
        m_layout.size = {std::max(m_layout.size.x, width), baseline + tallest * DESCENT};
    }

    std::span<const StyledCharacter> m_text;
    // Held by reference, so the format has to outlive the Typesetter.
    const TextFormat& m_format;
    TextLayout m_layout;
};

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, const FontFamily& fonts, const TextFormat& format) {
    // A step of 1 takes any size that the type table allows down to the smallest within that many steps; the count
    // bounds it also for a size set from code, so that no size can keep a frame shrinking.
    constexpr int MOST_STEPS = static_cast<int>(TextFormat::MAX_FONT_SIZE);
    float size = format.fontSize;
    // From 32 with a minimum of 30.5 the sizes tried are 32, 31 and 30.5. The last layout is
    // returned even if it does not fit.
    for (int step = 0;; ++step, size = std::max(size - 1, format.minFontSize)) {
        TextLayout layout = Typesetter(text, fonts, format, size).Set();
        if (layout.fits || !(format.minFontSize > 0) || !(size > format.minFontSize) || step == MOST_STEPS)
            return layout;
    }
}

}  // namespace corallune
