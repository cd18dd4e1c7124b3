#pragma once

#include "engine/scene/scene_object.h"

namespace corallune {

/// The scene objects that one file has made, in which its references are looked up.
struct FileScope {
    /// The file that placed this one as a template.
    FileScope* outer = nullptr;
    std::string templateKey;
    std::vector<SceneObject*> own, placed;
};

/// Reads the references that one object's fields hold.
class References : public Resolver {
public:
    References(const std::vector<SceneObject*>& tops, const FileScope& scope, SceneObject& holder)
        : m_tops(tops), m_scope(scope), m_holder(holder) {}

    std::vector<Tracked*> Candidates(const Node& where, std::string_view path) const override;

private:
    SceneObject& Follow(const Node& where, std::string_view path) const;
    SceneObject& Named(const Node& where, const std::string& name) const;

    const std::vector<SceneObject*>& m_tops;
    const FileScope& m_scope;
    SceneObject& m_holder;
};

/// Refuses, listing the names that there are, when none of `objects` has this name.
SceneObject& PickByName(const Node& where, const std::vector<SceneObject*>& objects, std::string_view name);

}  // namespace corallune
