#pragma once

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/captured_log.h"

namespace corallune {

/// A folder that is removed with all that is in it.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    std::string path;
};

/// A fresh world on a virtual clock, with the baked content and an empty data folder.
class WorldTest : public testing::Test {
protected:
    /// Throws when the scene is refused. No frame has run yet, so nothing has started.
    static void LoadScene(const std::string& yaml);
    static void AddTemplate(const std::string& key, const std::string& yaml);

    void Step(int frames = 1);
    void Advance(double seconds);
    /// Steps until `condition` holds and gives the seconds that took; fails the test after `limit` seconds.
    double AdvanceUntil(const std::function<bool()>& condition, double limit = 60);
    /// Ends the world and starts another on the same data folder, as when the game is started again.
    void Restart();

    /// By name or the end of its path, active or not. Throws when there is none.
    static SceneObject& ObjectAt(std::string_view path);
    template <class T>
    static T& Find(std::string_view path) {
        return ObjectAt(path).Need<T>();
    }

    double frameSeconds = 1.0 / 60;
    CapturedLog log;
    TemporaryFolder dataFolder;
    VirtualClock clock;
    World world{clock, {dataFolder.path}};
};

}  // namespace corallune
