#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/ending_watch.h"
#include "engine/core/log.h"
#include "engine/input/application.h"
#include "engine/storage/files.h"
#include "host/desktop.h"

using namespace corallune;

namespace {

int Play(const GameOptions& options, const std::string& firstScene) {
    const SystemClock clock;
    Game game(clock, options);
    Application& application = Application::Current();
    application.ConnectToSystem();
    // After the game has made its window, whose handlers turn the signals into a quit that the loop below hears. A
    // frame and the end after it take far less than half a second; the rest of the second that an ending may take is
    // left to the system, which takes longer to tear a large process down on a busy machine.
    const EndingWatch watch(std::chrono::milliseconds(500));
    game.Start(firstScene);

    auto due = std::chrono::steady_clock::now();
    while (game.Frame()) {
        const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(application.targetFrameRate, 1);
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + frame, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }
    if (game.GaveUpOn().empty()) return EXIT_SUCCESS;
    game.TellWhyItGaveUp();
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options{.window = WindowOptions{.title = "Corallune"}, .audible = true};
    std::string firstScene = Game::FIRST_SCENE;
    CLI::App commandLine("Corallune: a story game for young children.", "corallune");
    AddSizeOption(commandLine, options.window->size);
    commandLine.add_flag("--fullscreen", options.window->fullScreen, "Fill the screen");
    commandLine.add_option("--data-dir", options.world.dataFolder, "Where progress and photos are kept")
        ->type_name("DIR");
    commandLine.add_option("--host", options.host, "The stand-in host layer's file, or none")->type_name("FILE");
    commandLine.add_option("--scene", firstScene, "For developers: the scene to start in")->type_name("NAME");
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        if (options.world.dataFolder.empty()) {
            options.world.dataFolder = Files::UserDataFolder("corallune").value_or("");
            options.picturesFolder = PicturesFolder();
            if (options.world.dataFolder.empty()) {
                const char* home = std::getenv("HOME");
                const std::string why = home && *home ? fmt::format("HOME is \"{}\", which is no absolute path", home)
                                                      : std::string("HOME is not set");
                Log::Warning(
                    "There is no home folder ({}, and the user database has no entry for this user), so nothing is "
                    "saved: play goes on",
                    why);
            }
        }
        options.world.seed = std::chrono::system_clock::now().time_since_epoch().count();
        return Play(options, firstScene);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "corallune: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
