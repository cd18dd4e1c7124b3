/*
 * Parses numbers, decodes UTF-8, and cuts, joins and compares text. `Choices` builds on
 * `EditDistance` and `Join` to word the hint at the end of an error message.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <numeric>

namespace corallune {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" is left whole and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12px", is refused, and so are "inf" and "nan", which `from_chars`
    // reads as floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the usual table is enough: `row[i]` is the distance from the letters of `a` taken
    // so far to the first `i` letters of `b`. With no letters taken, that is `i` insertions.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])});
            // Saves the previous row's value before it is overwritten; the next column needs it as
            // its diagonal.
            diagonal = row[i];
            row[i] = best;
        }
    }
    return row.back();
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<char32_t> TakeUtf8(std::string_view& text) {
    // Indexed by length in bytes. A code below the least for its length is overlong and refused,
    // such as 0xC0 0x80 for 0.
    constexpr std::array<char32_t, 5> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, three for 0xE2. Exactly one marks a
    // continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return {};
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte stays in `text`, so the next call can start a new character from it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return {};
        // Each byte adds six bits: 0xE2 0x82 0xAC goes from 0x2 to 0x82 to 0x20AC.
        code = code << 6 | (text.front() & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code < 0xe000;
    if (code < LEAST_OF_LENGTH[length] || code > 0x10ffff || surrogate) return {};
    return code;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // Whatever follows the last separator, even nothing: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not text, so that only the first piece goes without a separator,
        // even among equal pieces.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string Choices(std::string_view given, std::vector<std::string> valid) {
    constexpr std::size_t SHORT_LIST = 40, NEAREST = 12, LONGEST_NAME = 100;
    // `unique` drops only neighbouring duplicates, so the sort must come first.
    std::sort(valid.begin(), valid.end());
    valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
    if (valid.empty()) return "; there is nothing to choose from";
    if (valid.size() <= SHORT_LIST) return "; choose from " + Join(valid, ", ");

    std::vector<std::pair<std::size_t, std::string>> ranked;
    ranked.reserve(valid.size());
    // Cutting `given` bounds the cost of comparing a very long text with every name.
    for (const std::string& name : valid) ranked.emplace_back(EditDistance(given.substr(0, LONGEST_NAME), name), name);
    // Pairs sort by distance, then by name, so ties come out in a fixed order.
    std::sort(ranked.begin(), ranked.end());
    std::string choices = "; choose from ";
    // More than SHORT_LIST names remain here, so NEAREST of them exist. Of 50 names, 12 are
    // listed, "and 38 more".
    for (std::size_t i = 0; i < NEAREST; ++i) choices += ranked[i].second + ", ";
    return choices + "and " + std::to_string(valid.size() - NEAREST) + " more";
}

}  // namespace corallune
