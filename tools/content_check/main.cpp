#include <cstdio>

#include "checks.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
    using namespace corallune;

    int problems = 0;
    {
        const Log::Redirect redirect([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Info) return;
            ++problems;
            fmt::print("{}\n", line);
        });
        const VirtualClock clock;
        // The baked content beside the program, or another folder of it.
        const World world(clock, {.contentFolder = argc > 1 ? argv[1] : ""});
        const std::vector<ContentCheck::Literal> literals = ContentCheck::ReadLiterals(SOURCE_FOLDER);
        ContentCheck::CheckScenesAndTemplates();
        ContentCheck::CheckAssets();
        ContentCheck::CheckPicturesAndSounds();
        ContentCheck::CheckKeys(literals);
        ContentCheck::CheckCharacters(literals);
        ContentCheck::CheckTextsFit();
        ContentCheck::CheckRecordings();
        ContentCheck::ListUnrecordedLines();
    }
    fmt::print("content check: {} problem(s)\n", problems);
    return problems == 0 ? 0 : 1;
}
