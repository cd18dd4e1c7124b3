#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace corallune {

/// A scene that is loading over frames. The handle empties when the scene is in, or has been refused.
class SceneLoad {
public:
    SceneLoad() = default;
    explicit SceneLoad(Ref<Tracked> arrival) : m_arrival(std::move(arrival)) {}

    explicit operator bool() const { return static_cast<bool>(m_arrival); }

private:
    Ref<Tracked> m_arrival;
};

/// Loading a scene destroys every object that is not kept across scenes. A scene that is unknown or faulty is
/// refused with the reasons in the log, and the present one stays: it refuses the page
/// (`Application::RefusePage`), naming the file to mend, which is the scene's or a template's that it places.
namespace Scenes {

/// Where the index lists scenes.
constexpr std::string_view ASSET_KIND = "scene";

bool Load(std::string_view name);
/// Reads the scene and decodes its pictures in the background, then swaps it in at the start of a frame:
/// `const SceneLoad load = Scenes::LoadOverFrames(name); while (load) co_await NextFrame();`
SceneLoad LoadOverFrames(std::string_view name);

const std::string& ActiveName();
/// Its place in the data asset "project"'s list of scenes; -1 when it is not there.
int ActiveBuildIndex();
/// Raised with the scene's name after its objects have woken and before their start hooks.
Event<const std::string&>& Loaded();

}  // namespace Scenes
}  // namespace corallune
