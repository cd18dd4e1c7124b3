#include <cstdio>
#include <set>

#include "checks.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
    using namespace corallune;

    int problems = 0;
    {
        // Several checks may meet the same damaged file; each problem is told once.
        std::set<std::string, std::less<>> told;
        const Log::Redirect redirect([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Info || !told.emplace(line).second) return;
            ++problems;
            fmt::print("{}\n", line);
        });
        // A check that meets damage it can't go past is a problem of its own, and the others still run.
        const auto run = [](const char* what, const auto& check) {
            try {
                check();
            } catch (const std::exception& failure) {
                Log::Error("The check of {} stopped: {}", what, failure.what());
            }
        };
        const VirtualClock clock;
        // The baked content beside the program, or another folder of it.
        const World world(clock, {.contentFolder = argc > 1 ? argv[1] : ""});
        const std::vector<ContentCheck::Literal> literals = ContentCheck::ReadLiterals(SOURCE_FOLDER);
        if (ContentCheck::CheckIndex()) {
            run("files", ContentCheck::CheckFiles);
            run("scenes and templates", ContentCheck::CheckScenesAndTemplates);
            run("needs", ContentCheck::CheckNeeds);
            run("assets", ContentCheck::CheckAssets);
            run("pictures and sounds", ContentCheck::CheckPicturesAndSounds);
            run("scripts", ContentCheck::CheckScripts);
            run("keys", [&] { ContentCheck::CheckKeys(literals); });
            run("characters", [&] { ContentCheck::CheckCharacters(literals); });
            run("the texts' fit", ContentCheck::CheckTextsFit);
            run("recordings", ContentCheck::CheckRecordings);
            run("unrecorded lines", ContentCheck::ListUnrecordedLines);
        }
    }
    fmt::print("content check: {} problem(s)\n", problems);
    return problems == 0 ? 0 : 1;
}
