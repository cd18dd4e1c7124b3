/*
 * Runs a test's world by hand: scenes are loaded from text, time passes only through Step, and
 * objects are found by the end of their path.
 */
#include "support/world_test.h"

#include <cmath>
#include <filesystem>

namespace corallune {
namespace {

SceneObject* Search(const std::vector<SceneObject*>& objects, const std::string& ending) {
    for (SceneObject* object : objects) {
        if (object->Path().ends_with(ending)) return object;
        if (SceneObject* below = Search(object->Children(), ending)) return below;
    }
    return nullptr;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "corallune-test-XXXXXX") {
    // mkdtemp writes the final name over the X's in the string itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("can't make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void WorldTest::LoadScene(const std::string& yaml) {
    Resources::AddText("scene", "fixture", yaml);
    if (!Scenes::Load("fixture")) throw std::runtime_error("the fixture scene was refused");
}

void WorldTest::AddTemplate(const std::string& key, const std::string& yaml) {
    Resources::AddText("template", key, yaml);
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(frameSeconds);
        world.Frame();
    }
}

void WorldTest::Advance(double seconds) {
    // Rounded, because a quotient just under 30 would otherwise lose a frame.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

double WorldTest::AdvanceUntil(const std::function<bool()>& condition, double limit) {
    const double start = clock.Now();
    // A condition that already holds gives 0 without running a frame.
    while (!condition()) {
        if (clock.Now() - start > limit) {
            ADD_FAILURE() << "still waiting after " << limit << " s";
            break;
        }
        Step();
    }
    return clock.Now() - start;
}

void WorldTest::Restart() {
    // The old world ends before the new one begins, in the same storage. References to its objects
    // are dead afterwards, while the clock and the log carry on.
    std::destroy_at(&world);
    std::construct_at(&world, clock, WorldOptions{dataFolder.path});
}

SceneObject& WorldTest::ObjectAt(std::string_view path) {
    // The slash makes whole names match: "Arm" finds "/Body/Arm" but not "/Body/LeftArm".
    const std::string ending = (path.starts_with('/') ? "" : "/") + std::string(path);
    if (SceneObject* object = Search(SceneObject::Roots(), ending)) return *object;
    throw std::runtime_error("there is no object " + std::string(path));
}

}  // namespace corallune
