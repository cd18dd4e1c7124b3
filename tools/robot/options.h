#pragma once

#include <string>

#include "engine/render/window.h"

namespace corallune {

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
    std::string shotsFolder;
    bool timing = false;
    bool verbose = false;
};

}  // namespace corallune
