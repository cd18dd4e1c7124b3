/*
 * Turns text with tags into characters that each carry their style, and writes single characters
 * back as UTF-8. ReadStyledText offers each possible tag to OpenTags and treats whatever that
 * refuses as plain text.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "engine/core/strings.h"

namespace corallune {
namespace {

// The whole string must be a number: empty input, a sign, trailing characters and overflow all
// give nothing.
std::optional<unsigned> ReadWhole(std::string_view digits, int base) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return {};
    const auto value = ReadWhole(hex, 16);
    if (!value) return {};
    // Six digits get full opacity: ff8000 becomes ff8000ff.
    const unsigned rgba = hex.size() == 6 ? *value << 8 | 0xff : *value;
    return Color::Bytes(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff);
}

// Each kind of tag has its own stack, so different kinds may overlap, as in <b><i></b></i>. A
// closing tag brings back the value before it, and one with nothing to close counts as text.
class OpenTags {
public:
    /// False when `tag` (without its brackets) is not markup.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(m_bold, std::optional(true));
        if (tag == "i") return Open(m_italic, std::optional(true));
        if (tag.starts_with("size=")) return Open(m_sizes, ReadWhole(tag.substr(5), 10));
        if (tag.starts_with("color=#")) return Open(m_colors, ReadColor(tag.substr(7)));
        if (tag == "/b") return Close(m_bold);
        if (tag == "/i") return Close(m_italic);
        if (tag == "/size") return Close(m_sizes);
        if (tag == "/color") return Close(m_colors);
        return false;
    }

    StyledCharacter Style(char32_t code) const {
        StyledCharacter styled{code, !m_bold.empty(), !m_italic.empty()};
        if (!m_sizes.empty()) styled.size = static_cast<float>(m_sizes.back());
        if (!m_colors.empty()) styled.color = m_colors.back();
        return styled;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    std::vector<bool> m_bold, m_italic;
    std::vector<unsigned> m_sizes;
    std::vector<Color> m_colors;
};

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool markup) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        // When a tag is refused, only its "<" is taken as a character, so a later tag is still
        // found: in "<3 <b>", "3 <b" is refused and then "b" applies. Bytes that can't be decoded
        // become U+FFFD, and carriage returns are dropped.
        const size_t close = markup && text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else if (const char32_t code = TakeUtf8(text).value_or(U'\ufffd'); code != U'\r') {
            characters.push_back(tags.Style(code));
        }
    }
    return characters;
}

void AppendUtf8(std::string& text, char32_t code) {
    // The number of bytes after the first. For U+20AC it is 2: the cast keeps the low byte of
    // 0xff80 >> 2, which is e0, and the top bits make it e2; then 82 and ac follow with six bits
    // each.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(following == 0 ? code : 0xff80 >> following | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

}  // namespace corallune
