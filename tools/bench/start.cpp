/*
 * Runs the game offscreen in a fresh temporary data folder until the home page is up, and returns
 * the real milliseconds that took. A virtual clock drives the game while a steady clock does the
 * measuring.
 */
#include "start.h"

#include <cstdlib>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "app/game.h"
#include "engine/scene/scenes.h"
#include "shell/pages/loading.h"

namespace corallune {

double TimeStart() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The waits are skipped in as few frames as the world allows, so that the work is what is timed.
    constexpr double LONGEST_FRAME = 0.1;
    constexpr int MOST_FRAMES = 600;
    std::string data = std::filesystem::temp_directory_path() / "corallune-bench-XXXXXX";
    // mkdtemp replaces the six X's in place, so from here on the string names the new folder.
    if (!mkdtemp(data.data())) throw std::runtime_error("can't make " + data);
    const auto began = std::chrono::steady_clock::now();
    VirtualClock clock;
    Game game(clock, {.world = {.dataFolder = data},
                      .window = WindowOptions{.size = PixelSize{768, 1024}, .offscreen = true},
                      .audible = true,
                      .host = "none"});
    game.Start(Game::FIRST_SCENE);
    // The page must be active and the loading screen gone. The limit of 600 frames is 60 seconds
    // of game time.
    for (int frame = 0; Scenes::ActiveName() != "HomePage" || Loading::current; ++frame) {
        if (frame == MOST_FRAMES || !game.Frame()) throw std::runtime_error("the home page never came");
        clock.Advance(LONGEST_FRAME);
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    std::filesystem::remove_all(data);
    return milliseconds;
}

}  // namespace corallune
