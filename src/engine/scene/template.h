#pragma once

#include "engine/scene/scene_object.h"

namespace corallune {

/// A scene object with all below it, written once and made as often as wanted.
struct Template {
    static constexpr std::string_view ASSET_KIND = "template";
    static constexpr bool PAGES_NEED_IT = true;
    static Asset<Template> LoadAsset(const ResourceEntry& entry);

    /// A new object as the last child of `parent`, with the template's placement as its local one. It wakes inside
    /// this call. Null, with the reason in the log, when the template is unknown or faulty, which refuses the page.
    static SceneObject* Create(std::string_view key, SceneObject* parent = nullptr);
    SceneObject* Create(SceneObject* parent = nullptr) const;

    std::string key;
    Node root;
};

}  // namespace corallune
