/*
 * Keeps a table of what the scene objects for a kind and key must provide, and checks trees of
 * objects against it. Add fills the table, and Unmet tries each need on the trees until one object
 * meets it. For a need that names a path, NearestTo finds the object itself or the closest one
 * above it that exists. Paths are compared from the last name upwards.
 */
#include "engine/scene/needs.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/strings.h"

namespace corallune {
namespace {

using Table = std::map<std::pair<std::string, std::string>, std::vector<Need>>;

Table& TheTable() {
    // Created on first use, so Add also works from initialisers that run before main, in whatever
    // order they come.
    static Table table;
    return table;
}

/// Whether `object`'s path from the file's top, `top` included, ends with `path`, or is all of it when that starts
/// with a slash.
bool PathFromTopEndsWith(const SceneObject& object, const SceneObject& top, std::string_view path) {
    // Checks the last name, then climbs with the rest. For "/Hall/Door", the object must be named
    // Door and its parent is tested against "/Hall", where the slash at 0 demands that Hall is the
    // top. "Hall/Door" accepts a Hall at any depth.
    const std::size_t slash = path.rfind('/');
    if (path.substr(slash + 1) != object.name) return false;
    if (slash == std::string_view::npos) return true;
    if (slash == 0) return &object == &top;
    // The climb ends at `top`, even if that has a parent of its own.
    return &object != &top && object.Parent() && PathFromTopEndsWith(*object.Parent(), top, path.substr(0, slash));
}

bool Meets(const Need& need, const SceneObject& object, const SceneObject& top) {
    // A tag decides alone; path and `holds` are not looked at.
    if (!need.tag.empty()) return object.tag == need.tag;
    if (need.object == "/" ? &object != &top : !need.object.empty() && !PathFromTopEndsWith(object, top, need.object))
        return false;
    return !need.holds || need.holds(object);
}

/// The first of `object` and the objects below it that passes `test`, or null.
template <class Test>
const SceneObject* FirstBelow(const SceneObject& object, const Test& test) {
    // Depth first, an object before its children, so the first match in that order is returned.
    if (test(object)) return &object;
    for (const SceneObject* child : object.Children()) {
        if (const SceneObject* found = FirstBelow(*child, test)) return found;
    }
    return nullptr;
}

bool MetBelow(const Need& need, const SceneObject& top) {
    if (need.object == "/") return Meets(need, top, top);
    return FirstBelow(top, [&](const SceneObject& object) { return Meets(need, object, top); }) != nullptr;
}

const SceneObject* FindBelow(const SceneObject& top, std::string_view path) {
    return FirstBelow(top, [&](const SceneObject& object) { return PathFromTopEndsWith(object, top, path); });
}

}  // namespace

std::string Need::Described() const {
    if (absent) {
        // The copy with the flag cleared describes the thing itself, so the recursion goes one
        // level deep. Object "Door" with component "Lock" reads: the absence of an object "Door"
        // with Lock.
        Need present = *this;
        present.absent = false;
        return "the absence of " + present.Described();
    }
    if (!tag.empty()) return fmt::format("an object tagged \"{}\"", tag);
    const std::string with = (component.empty() ? "" : " with " + component) +
                             (calling.empty() ? "" : " calling " + calling) + (saying.empty() ? "" : " " + saying);
    if (object.empty()) return "an object" + with;
    if (object == "/") return "a top object" + with;
    return fmt::format("an object \"{}\"{}", object, with);
}

namespace Needs {

bool Add(std::string_view kind, std::string_view key, std::initializer_list<Need> needs) {
    std::vector<Need>& listed = TheTable()[{std::string(kind), std::string(key)}];
    // Repeated calls for the same kind and key add to the list.
    listed.insert(listed.end(), needs.begin(), needs.end());
    return true;
}

const std::vector<Need>& Of(std::string_view kind, std::string_view key) {
    // Static, so that the returned reference stays valid. Looking up with find leaves no empty
    // entry behind for Declared to report.
    static const std::vector<Need> NONE;
    const auto found = TheTable().find({std::string(kind), std::string(key)});
    return found == TheTable().end() ? NONE : found->second;
}

std::vector<std::pair<std::string, std::string>> Declared() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : TheTable()) files.push_back(entry.first);
    return files;
}

std::vector<const Need*> Unmet(std::string_view kind, std::string_view key, std::span<SceneObject* const> tops,
                               Stage stage) {
    std::vector<const Need*> unmet;
    for (const Need& need : Of(kind, key)) {
        // Stage::Read keeps the needs that don't have to wait until after reading, the other
        // partial stage keeps the rest, and Stage::All keeps both.
        if (stage != Stage::All && (stage == Stage::Read) != need.AfterReading()) continue;
        const bool met =
            std::any_of(tops.begin(), tops.end(), [&](const SceneObject* top) { return top && MetBelow(need, *top); });
        // Unmet means missing though wanted, or found though it should be absent.
        if (met == need.absent) unmet.push_back(&need);
    }
    return unmet;
}

Nearest NearestTo(const Need& need, std::span<SceneObject* const> tops) {
    // Without a path there is no place to point to.
    if (need.absent || !need.tag.empty() || need.object.empty()) return {};
    if (need.object == "/") return {tops.empty() ? nullptr : tops.front(), true};
    std::string_view path = need.object;
    // Drops the last name after each failed round: "Hall/Door/Lock", then "Hall/Door", then
    // "Hall". `named` is true only for the full path. All tops are tried before the path gets
    // shorter, so a longer match in a later tree beats a shorter one in an earlier tree.
    for (bool named = true;; named = false) {
        for (const SceneObject* top : tops) {
            if (const SceneObject* found = top ? FindBelow(*top, path) : nullptr) return {found, named};
        }
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos || slash == 0) return {};
        path = path.substr(0, slash);
    }
}

}  // namespace Needs
}  // namespace corallune
