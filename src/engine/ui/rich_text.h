#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corallune {

/// One character of a text, with what the markup around it asks for.
struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Decodes UTF-8 (a bad byte becomes U+FFFD). With `markup`, the tags <b>, <i>, <size=30> and <color=#rrggbb> and
/// their closing tags are applied and left out; anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool markup);

void AppendUtf8(std::string& text, char32_t code);

}  // namespace corallune
