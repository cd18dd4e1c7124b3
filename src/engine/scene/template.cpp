#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/scene/builder.h"

namespace corallune {

Asset<Template> Template::LoadAsset(const ResourceEntry& entry) {
    return std::make_shared<Template>(Template{entry.key, ParseEntry(entry)});
}

SceneObject* Template::Create(std::string_view key, SceneObject* parent) {
    if (!Resources::Find(ASSET_KIND, key)) Log::Error("There is no template \"{}\"", key);
    const Asset<Template> source = Resources::Load<Template>(key);
    return source ? source->Create(parent) : nullptr;
}

SceneObject* Template::Create(SceneObject* parent) const {
    Builder builder;
    try {
        builder.BuildTemplate(*this);
    } catch (const ContentError& error) {
        Log::Error("The template \"{}\" is refused: {}", key, error.FirstLine());
        return nullptr;
    }
    return builder.Enter(parent).front();
}

}  // namespace corallune
