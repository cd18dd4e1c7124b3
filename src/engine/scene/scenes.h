#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace corallune {

/// A scene that is loading over frames. The handle empties when the scene is in, or has been refused, and then
/// tells which.
class SceneLoad {
public:
    SceneLoad() = default;
    SceneLoad(Ref<Tracked> arrival, std::shared_ptr<const bool> refused)
        : m_arrival(std::move(arrival)), m_refused(std::move(refused)) {}

    explicit operator bool() const { return static_cast<bool>(m_arrival); }
    /// True once the scene has been refused, and the present one has stayed.
    bool Refused() const { return !m_arrival && m_refused && *m_refused; }

private:
    Ref<Tracked> m_arrival;
    std::shared_ptr<const bool> m_refused;
};

/// Loading a scene destroys every object that is not kept across scenes. A scene that is unknown or faulty is
/// refused with the reasons in the log, and the present one stays.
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
