#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace CLI {
class App;
}

namespace corallune {

/// Reads "WxH"; nothing when it is not that, or no window could have that size.
std::optional<PixelSize> ParseSize(std::string_view text);

void AddSizeOption(CLI::App& options, std::optional<PixelSize>& size);

/// Gives the exit status when the program should stop here: after the help, or after one line on a bad option.
std::optional<int> ParseCommandLine(CLI::App& options, int argc, char** argv);

}  // namespace corallune
