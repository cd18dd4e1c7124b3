#pragma once

#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

#include <span>

namespace corallune {

/// Everything apart from the words that decides where the characters stand.
struct TextFormat {
    /// Above this a letter is taller than any screen; the type table refuses larger sizes.
    static constexpr float MAX_FONT_SIZE = 1000;

    float fontSize = 32;
    /// When above 0, the text shrinks as far as this size to fit the box.
    float minFontSize = 0;
    float lineSpacing = 1;
    bool bold = false;
    bool wrap = true;
    /// Where the text gathers in the box: (0, 0) is bottom-left, (1, 1) top-right.
    Vec2 alignment{0.5f, 0.5f};
    Vec2 box{0, 0};

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    /// Null when no font could be read: the character is left out.
    const Font* font = nullptr;
    /// On the baseline, from the bottom-left corner of the box.
    Vec2 pen{0, 0};
    float size = 0;
    float advance = 0;
};

struct TextLayout {
    /// One for each character that was given, spaces and line ends included.
    std::vector<PlacedCharacter> characters;
    /// The longest line's width and the height of all lines.
    Vec2 size{0, 0};
    float fontSize = 0;
    int lines = 0;
    /// Nothing sticks out of the box, and no word had to be cut in two.
    bool fits = true;
};

/// Lines break at line ends, after spaces and hyphens, and between Chinese characters.
TextLayout LayOutText(std::span<const StyledCharacter> text, const FontFamily& fonts, const TextFormat& format);

}  // namespace corallune
