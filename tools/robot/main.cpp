#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/command_line.h"
#include "robot.h"

using namespace corallune;

namespace {

long PeakMemoryInMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int Run(const RobotOptions& options) {
    int problems = 0;
    const Log::Redirect redirect([&](Log::Level level, std::string_view line) {
        const bool isProblem = level != Log::Level::Info;
        problems += isProblem;
        if (isProblem || options.verbose) fmt::print("{}{}\n", isProblem ? "problem: " : "", line);
    });

    bool finished = false;
    std::string figures, timing, refusal;
    {
        Robot robot(options);
        Guarded(&World::Current(), [&] { finished = robot.Play(); });
        figures = fmt::format(R"("game_seconds": {:.1f}, "frames": {})", Time::Now(), Time::Frame());
        timing = robot.TimingJson();
        refusal = Robot::RefusalJson();
    }
    fmt::print(R"({{"finished": {}{}, {}, "problems": {}, "peak_rss_mb": {}{}}})"
               "\n",
               finished, refusal, figures, problems, PeakMemoryInMegabytes(), timing);
    return finished && problems == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    RobotOptions options;
    std::optional<PixelSize> size;
    CLI::App commandLine("Plays Corallune with no display, through pointer and key events.", "robot");
    CLI::Option* level =
        commandLine.add_option("--level", options.level, "Play this stop only")->check(CLI::Range(1, 6));
    commandLine.add_flag("--direct", options.direct, "Leave out the map before and after the level")->needs(level);
    AddSizeOption(commandLine, size);
    commandLine.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 240));
    commandLine.add_option("--seed", options.seed, "For the game's dice and the monkey's");
    commandLine.add_option("--data-dir", options.dataFolder, "In place of a temporary folder")->type_name("DIR");
    commandLine.add_flag("--ads", options.ads, "Turn the stand-in ads on");
    commandLine.add_option("--monkey", options.monkeySeconds, "Mix in a small child for this long")
        ->type_name("SECONDS");
    commandLine.add_option("--shots", options.shotsFolder, "Save a picture of every line and step")->type_name("DIR");
    commandLine.add_flag("--timing", options.timing, "Draw and time every frame");
    commandLine.add_flag("--verbose", options.verbose, "Print the whole log");
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;
    options.size = size.value_or(options.size);

    const bool temporary = options.dataFolder.empty();
    if (temporary) options.dataFolder = std::filesystem::temp_directory_path() / "corallune-robot-XXXXXX";
    int status = EXIT_FAILURE;
    try {
        if (temporary && !mkdtemp(options.dataFolder.data())) throw std::runtime_error("can't make a data folder");
        status = Run(options);
        if (temporary) std::filesystem::remove_all(options.dataFolder);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "robot: {}\n", failure.what());
    }
    return status;
}
