/*
 * Gives out the game's scene and layer names from the data asset "project", a layer's number being
 * its place in the list.
 */
#include "engine/scene/project.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace corallune {

void Project::Describe(Type<Project>& type) {
    type.Field("scenes", &Project::scenes).Names(Scenes::ASSET_KIND);
    type.Field("layers", &Project::layers);
}

const Project& Project::Current() {
    // `fallback` stands in when the asset isn't loaded; the layers are then "Default" and "UI",
    // numbered 0 and 1.
    struct Held : Tracked {
        Asset<Project> loaded = Resources::Load<Project>("project");
        Project fallback;
    };
    const Held& held = World::Get<Held>();
    return held.loaded ? *held.loaded : held.fallback;
}

const std::vector<std::string>& Layers::Names() {
    return Project::Current().layers;
}

std::string Layers::File() {
    const ResourceEntry* entry = Resources::Find(Project::ASSET_KIND, "project");
    return entry ? entry->FileName() : std::string();
}

// Gives -1 for a name that isn't listed, so check before using it as an index.
int Layers::Index(std::string_view name) {
    const auto found = std::find(Names().begin(), Names().end(), name);
    return found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

}  // namespace corallune
