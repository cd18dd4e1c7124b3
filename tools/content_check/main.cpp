#include <cstdio>

#include "checks.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

int main() {
    using namespace corallune;

    int problems = 0;
    {
        const Log::Redirect redirect([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Info) return;
            ++problems;
            fmt::print("{}\n", line);
        });
        const VirtualClock clock;
        const World world(clock, {});
        const std::vector<ContentCheck::Literal> literals = ContentCheck::ReadLiterals(SOURCE_FOLDER);
        ContentCheck::CheckScenesAndTemplates();
        ContentCheck::CheckAssets();
        ContentCheck::CheckPicturesAndSounds();
        ContentCheck::CheckKeys(literals);
        ContentCheck::CheckCharacters(literals);
        ContentCheck::CheckTextsFit();
        ContentCheck::ListUnrecordedLines();
    }
    fmt::print("content check: {} problem(s)\n", problems);
    return problems == 0 ? 0 : 1;
}
