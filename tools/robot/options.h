#pragma once

#include <string>

#include "engine/render/window.h"

namespace corallune {

/// The most that any run may take, in seconds of game time; a run that takes longer counts as stuck.
constexpr double LONGEST_RUN = 6 * 3600;
/// The most mischief that the monkey may make, so that the rest of the longest run is left for the playing.
constexpr double MOST_MONKEY_SECONDS = LONGEST_RUN / 2;

struct RobotOptions {
    /// 0 for the whole game.
    int level = 0;
    bool direct = false;
    PixelSize size{768, 1024};
    int fps = 60;
    int seed = 1;
    std::string dataFolder;
    bool ads = false;
    double monkeySeconds = 0;
    /// Where pictures go; without one, only those of a stuck run are saved, in a folder of the run's own.
    std::string shotsFolder;
    bool timing = false;
    bool verbose = false;
};

}  // namespace corallune
