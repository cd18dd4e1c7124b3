#include "shell/rig/played_clips.h"

#include <map>

namespace corallune::Rig2D::PlayedClips {
namespace {

std::map<std::string, std::vector<std::string>, std::less<>>& Table() {
    static std::map<std::string, std::vector<std::string>, std::less<>> table;
    return table;
}

}  // namespace

bool Add(std::string_view rig, std::initializer_list<std::string_view> clips) {
    std::vector<std::string>& played = Table()[std::string(rig)];
    played.insert(played.end(), clips.begin(), clips.end());
    return true;
}

const std::vector<std::string>& On(std::string_view rig) {
    static const std::vector<std::string> none;
    const auto found = Table().find(rig);
    return found == Table().end() ? none : found->second;
}

}  // namespace corallune::Rig2D::PlayedClips
