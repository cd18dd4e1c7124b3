/*
 * Runs the robot from the command line and prints its outcome as one JSON line. Log lines above
 * the info level count as problems, and the exit status is success only when the play finished
 * without one. The game's data goes to the folder given, or to a temporary one that is made before
 * the run and removed after it.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "app/command_line.h"
#include "robot.h"

using namespace corallune;

namespace {

long PeakMemoryInMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return usage.ru_maxrss / 1024;
}

/// Reads a number of seconds from 0 to `most`; nothing for anything else, not-a-number and infinity among them.
std::optional<double> ParseSeconds(std::string_view text, double most) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be used up, so "5s" is refused. The test for finite numbers is needed
    // because from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) return {};
    if (seconds < 0 || seconds > most) return {};
    return seconds;
}

void AddMonkeyOption(CLI::App& options, double& seconds) {
    // Keeps a reference to `seconds`, which must therefore live until the command line has been
    // parsed. The option is taken as text so that ParseSeconds decides what counts as a number.
    const auto read = [&seconds](const std::string& text) {
        const std::optional<double> parsed = ParseSeconds(text, MOST_MONKEY_SECONDS);
        if (!parsed)
            throw CLI::ValidationError(
                "--monkey", fmt::format("{} is not a number of seconds from 0 to {}", text, MOST_MONKEY_SECONDS));
        seconds = *parsed;
    };
    options.add_option_function<std::string>("--monkey", read, "Mix in a small child for this long")
        ->type_name("SECONDS");
}

int Run(const RobotOptions& options) {
    int problems = 0;
    // Stays in place until Run returns, so problems logged while the robot is taken down are
    // counted as well.
    const Log::Redirect redirect([&](Log::Level level, std::string_view line) {
        const bool isProblem = level != Log::Level::Info;
        problems += isProblem;
        if (isProblem || options.verbose) fmt::print("{}{}\n", isProblem ? "problem: " : "", line);
    });

    // Stays false when Play is left by an exception.
    bool finished = false;
    std::string figures, timing, refusal;
    {
        Robot robot(options);
        Guarded(&World::Current(), [&] { finished = robot.Play(); });
        // Collected while the robot still exists; the line itself is printed after the block, when
        // its teardown can add no more problems.
        figures = fmt::format(R"("game_seconds": {:.1f}, "frames": {})", Time::Now(), Time::Frame());
        timing = robot.TimingJson();
        refusal = Robot::RefusalJson();
    }
    // Doubled braces print as single ones. The refusal and the timing follow with no comma here,
    // so each must bring its own or be empty. With both empty: {"finished": true, "game_seconds":
    // 61.5, "frames": 3690, "problems": 0, "peak_rss_mb": 210}.
    fmt::print(R"({{"finished": {}{}, {}, "problems": {}, "peak_rss_mb": {}{}}})"
               "\n",
               finished, refusal, figures, problems, PeakMemoryInMegabytes(), timing);
    return finished && problems == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    RobotOptions options;
    // Empty unless a size is given, in which case it replaces the default in the options.
    std::optional<PixelSize> size;
    CLI::App commandLine("Plays Corallune with no display, through pointer and key events.", "robot");
    CLI::Option* level =
        commandLine.add_option("--level", options.level, "Play this stop only")->check(CLI::Range(1, 6));
    // Refused without --level, as there would be no single level to go to directly.
    commandLine.add_flag("--direct", options.direct, "Leave out the map before and after the level")->needs(level);
    AddSizeOption(commandLine, size);
    commandLine.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 240));
    commandLine.add_option("--seed", options.seed, "For the game's dice and the monkey's");
    commandLine.add_option("--data-dir", options.dataFolder, "In place of a temporary folder")->type_name("DIR");
    commandLine.add_flag("--ads", options.ads, "Turn the stand-in ads on");
    AddMonkeyOption(commandLine, options.monkeySeconds);
    commandLine.add_option("--shots", options.shotsFolder, "Save a picture of every line and step")->type_name("DIR");
    commandLine.add_flag("--timing", options.timing, "Draw and time every frame");
    commandLine.add_flag("--verbose", options.verbose, "Print the whole log");
    // A status here means that there is nothing to play, and the program ends with it.
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;
    options.size = size.value_or(options.size);

    // Noted now, since the folder's name is filled in below and would no longer tell.
    const bool temporary = options.dataFolder.empty();
    // Stands when an exception cuts the run short.
    int status = EXIT_FAILURE;
    try {
        if (temporary) options.dataFolder = MakeOwnFolder("corallune-robot");
        status = Run(options);
        // Only a folder made here is removed; one named with --data-dir is left with what the game
        // saved in it.
        if (temporary) std::filesystem::remove_all(options.dataFolder);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "robot: {}\n", failure.what());
    }
    return status;
}
