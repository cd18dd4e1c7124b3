#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corallune::Rig2D {

/// The clips that the game's code plays by name, by the rig that it plays them on. A clip that is not there never
/// ends and never calls back, so a rig that lacks one of these is damaged: it can't be loaded, and the page that needs
/// it is refused, as the content check reports it. Each is listed by a static initialiser beside the code that plays
/// it, which plays it by name and not by its place among the rig's clips, so that a rig whose clips change order or
/// lose one that the code doesn't play still plays right.
namespace PlayedClips {

/// For a static initialiser.
bool Add(std::string_view rig, std::initializer_list<std::string_view> clips);
/// For the table of clips that the code chooses from.
template <std::size_t N>
bool Add(std::string_view rig, const std::array<const char*, N>& clips) {
    for (const char* clip : clips) Add(rig, {clip});
    return true;
}
/// A clip that the game plays, and the events that it must raise because the game waits for what they do.
bool AddEvents(std::string_view rig, std::string_view clip, std::initializer_list<std::string_view> events);
/// Those played on this rig, or on one that includes it under this key: none when the game plays none by name.
const std::vector<std::string>& On(std::string_view rig);
/// The events that the game waits for from this rig, each after its clip and a dot: "pour.soaked".
const std::vector<std::string>& EventsOf(std::string_view rig);

}  // namespace PlayedClips
}  // namespace corallune::Rig2D
