/*
 * Keeps two tables by rig name, one of clips and one of events, which static initialisers fill and
 * On and EventsOf read.
 */
#include "shell/rig/played_clips.h"

#include <fmt/core.h>

#include <map>

namespace corallune::Rig2D::PlayedClips {
namespace {

using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

Table& Played() {
    // Built on first use, so initialisers in other files may call Add in whatever order they run.
    static Table table;
    return table;
}

Table& Events() {
    static Table table;
    return table;
}

const std::vector<std::string>& Of(const Table& table, std::string_view rig) {
    // Gives the returned reference something to refer to, so asking about an unknown rig adds no
    // entry.
    static const std::vector<std::string> none;
    const auto found = table.find(rig);
    return found == table.end() ? none : found->second;
}

}  // namespace

bool Add(std::string_view rig, std::initializer_list<std::string_view> clips) {
    std::vector<std::string>& played = Played()[std::string(rig)];
    played.insert(played.end(), clips.begin(), clips.end());
    return true;
}

bool AddEvents(std::string_view rig, std::string_view clip, std::initializer_list<std::string_view> events) {
    // The clip of the events is listed as a played one too.
    Add(rig, {clip});
    for (const std::string_view event : events) Events()[std::string(rig)].push_back(fmt::format("{}.{}", clip, event));
    return true;
}

const std::vector<std::string>& On(std::string_view rig) {
    return Of(Played(), rig);
}

const std::vector<std::string>& EventsOf(std::string_view rig) {
    return Of(Events(), rig);
}

}  // namespace corallune::Rig2D::PlayedClips
