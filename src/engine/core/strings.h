#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corallune {

/// These read the whole text, blanks around it aside, without regard to the locale. Only finite numbers count.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Removes the first character of a text that is not empty, and gives it; nothing when its bytes are not UTF-8.
std::optional<char32_t> TakeUtf8(std::string_view& text);

/// Changes ASCII letters only.
std::string Lowercase(std::string_view text);

/// How many letters must be put in, taken out or changed to make one text the other.
std::size_t EditDistance(std::string_view a, std::string_view b);

/// "; choose from a, b, c" for an error message: all of a short list, and of a long one those nearest to `given`.
std::string Choices(std::string_view given, std::vector<std::string> valid);

}  // namespace corallune
