/*
 * Turns the program's arguments into option values or an exit status. The size option's text goes
 * through ParseSize into the caller's optional; a refused text becomes a CLI error, which
 * ParseCommandLine prints as one line.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"

namespace corallune {
namespace {

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;
constexpr int BAD_USAGE = 2;

}  // namespace

std::optional<PixelSize> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return {};
    // A side that gives no number counts as 0, below MIN_SIDE, so the range check alone refuses
    // it.
    const int width = ParseInt(sides[0]).value_or(0), height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < MIN_SIDE || std::max(width, height) > MAX_SIDE) return {};
    return PixelSize{width, height};
}

void AddSizeOption(CLI::App& options, std::optional<PixelSize>& size) {
    // Keeps a reference, so `size` must outlive the parsing.
    const auto read = [&size](const std::string& text) {
        size = ParseSize(text);
        if (size) return;
        throw CLI::ValidationError("--size",
                                   fmt::format("{} is not WxH with sides from {} to {}", text, MIN_SIDE, MAX_SIDE));
    };
    options.add_option_function<std::string>("--size", read, "The window's size, such as 576x1024")->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& options, int argc, char** argv) {
    try {
        options.parse(argc, argv);
        return {};
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first, or asking for help would
        // end as BAD_USAGE.
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", options.get_name(), error.what());
        return BAD_USAGE;
    }
}

}  // namespace corallune
