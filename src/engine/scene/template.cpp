/*
 * Turns a template's parsed document into live objects, as often as asked. The lookup by key loads
 * the asset and passes it to the member Create, which builds outside the world and enters only
 * what was built without a fault.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/input/application.h"
#include "engine/scene/builder.h"

namespace corallune {

Asset<Template> Template::LoadAsset(const ResourceEntry& entry) {
    return std::make_shared<Template>(Template{entry.key, ParseEntry(entry)});
}

SceneObject* Template::Create(std::string_view key, SceneObject* parent) {
    const Asset<Template> source = Resources::Load<Template>(key);
    return source ? source->Create(parent) : nullptr;
}

SceneObject* Template::Create(SceneObject* parent) const {
    // A builder for each call, so a refusal returns before anything of this one has entered the
    // world.
    Builder builder;
    try {
        builder.BuildTemplate(*this);
    } catch (const ContentError& error) {
        // A template that it places may be the one at fault.
        const std::string file = error.File();
        Application::Current().RefusePage({file.empty() ? Resources::FileOf(ASSET_KIND, key) : file, error.HeldBy()},
                                          fmt::format("The template \"{}\" is refused: {}", key, error.FirstLine()));
        return nullptr;
    }
    // The first object entered stands for the whole template.
    const std::vector<SceneObject*> made = builder.Enter(parent);
    return made.empty() ? nullptr : made.front();
}

}  // namespace corallune
