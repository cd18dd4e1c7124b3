#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corallune::CSV {

using Row = std::vector<std::string>;

/// Reads the dialect of every script file. Lines end with LF alone (a CR is ordinary text), one empty line after a
/// row is swallowed, quotes count only at the start of a field, and nothing is trimmed. A quote that is never closed
/// takes the rest of the text into its field, with a warning that names `script` and the quote's line.
std::vector<Row> Decode(std::string_view text, std::string_view script);

}  // namespace corallune::CSV
