#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace corallune {

/// The files that made each scene object: the one that it is written in first, then each file that placed the
/// template that made it, in turn. What a file finds missing in an object is one of these files' to hold.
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

/// The file that should hold what `where` finds missing in `object`, such as a component: the one that it is written
/// in, however deep among the templates that placed it; empty when that is `where`'s own file, or unknown.
std::string OriginOf(const Origins& origins, const SceneObject* object, const Node& where);
/// The file that placed the one of `where` to make `object`, which should fill in what that leaves open; empty when
/// none did.
std::string PlacerOf(const Origins& origins, const SceneObject* object, const Node& where);
/// The deepest file that made both objects: the one that holds both where one was wanted.
std::string CommonOrigin(const Origins& origins, const SceneObject* one, const SceneObject* other, const Node& where);
/// The file that should hold a child that `object` lacks: the first in its chain that made one of its children, or
/// the one that it is written in when it has none.
std::string ChildrensOrigin(const Origins& origins, const SceneObject* object, const Node& where);
/// The one file that made some object and is called `name`, as a template whose root goes by another name is: the file
/// that should hold an object of that name that no object goes by. Empty when no file or several are so called.
std::string FileCalled(const Origins& origins, std::string_view name, const Node& where);

/// Refuses, listing the names that there are, when none of `objects` has this name. `heldBy` is the file that should
/// have held one, when another than `where`'s; with `origins`, one of `objects` made from a template of this name that
/// goes by another name is that template's to mend.
SceneObject& PickByName(const Node& where, const std::vector<SceneObject*>& objects, std::string_view name,
                        std::string_view heldBy = {}, const Origins* origins = nullptr);

}  // namespace corallune
