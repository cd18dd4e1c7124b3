#pragma once

#include "engine/scene/type.h"

namespace corallune {

/// What the engine needs to know about the game as a whole: the data asset "project".
struct Project : DataAsset<Project> {
    static void Describe(Type<Project>& type);
    static const Project& Current();

    /// In build order.
    std::vector<std::string> scenes;
    std::vector<std::string> layers{"Default", "UI"};
};

}  // namespace corallune
