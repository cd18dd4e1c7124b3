#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corallune::Rig2D {

/// The clips that the game's code plays by name, by the rig that it plays them on. A clip that is not there never
/// ends and never calls back, so a rig that lacks one of these is damaged: it can't be loaded, and the page that needs
/// it is refused, as the content check reports it. The game lists them in `scenes/played_clips.cpp`.
namespace PlayedClips {

/// For a static initialiser.
bool Add(std::string_view rig, std::initializer_list<std::string_view> clips);
/// Those played on this rig, or on one that includes it under this key: none when the game plays none by name.
const std::vector<std::string>& On(std::string_view rig);

}  // namespace PlayedClips
}  // namespace corallune::Rig2D
