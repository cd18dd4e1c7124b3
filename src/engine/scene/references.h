#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace corallune {

/// The files that made each scene object: the one that it is written in first, then each file that placed the
/// template that made it, in turn. What a file finds missing in an object is the file's to hold
/// that it placed to make it.
using Origins = std::unordered_map<const SceneObject*, std::vector<std::shared_ptr<const std::string>>>;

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
    References(const std::vector<SceneObject*>& tops, const FileScope& scope, SceneObject& holder,
               const Origins& origins)
        : m_tops(tops), m_scope(scope), m_holder(holder), m_origins(origins) {}

    std::vector<Tracked*> Candidates(const Node& where, std::string_view path) const override;
    std::string MadeIn(const Tracked& candidate, const Node& where) const override;

private:
    SceneObject& Follow(const Node& where, std::string_view path) const;
    SceneObject& Named(const Node& where, const std::string& name) const;

    const std::vector<SceneObject*>& m_tops;
    const FileScope& m_scope;
    SceneObject& m_holder;
    const Origins& m_origins;
};

/// The file that should hold what `where` finds missing in `object`: the one that `where`'s file placed to make it, or
/// for a file that did not, the one that placed it last; empty when that is `where`'s own file, or unknown.
std::string OriginOf(const Origins& origins, const SceneObject* object, const Node& where);

/// Refuses, listing the names that there are, when none of `objects` has this name. `heldBy` is the file that should
/// have held one, when another than `where`'s.
SceneObject& PickByName(const Node& where, const std::vector<SceneObject*>& objects, std::string_view name,
                        std::string_view heldBy = {});

}  // namespace corallune
