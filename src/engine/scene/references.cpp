/*
 * Finds the objects and components that a reference in a content file means and, when one is
 * missing, the file that should have held it. `Candidates` splits off the component's class,
 * `Follow` walks the path, and `Named` looks up a leading name through the scopes from the inside
 * out. The functions over `Origins` choose the file to name from an object's chain, which runs
 * from the file it is written in outwards. Their answer goes to `Node::Fail` and is empty when it
 * would be the referring file itself.
 */
#include "engine/scene/references.h"

#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace corallune {

namespace {

using File = std::shared_ptr<const std::string>;

// Null both for an unknown object and for an empty chain, so that callers may take `front()` of
// what they get.
const std::vector<File>* FilesOf(const Origins& origins, const SceneObject* object) {
    const auto found = origins.find(object);
    return found == origins.end() || found->second.empty() ? nullptr : &found->second;
}

/// Whether both name one file.
bool Same(const File& one, const File& other) {
    // Compares the names, not the pointers. A missing file is the same as nothing, not even
    // another missing one.
    return one && other && *one == *other;
}

std::string Unless(const File& file, const Node& where) {
    return !file || Same(file, where.file) ? std::string() : *file;
}

/// What a template's root is called when it goes without a name: its file's name.
std::string_view Stem(std::string_view file) {
    // "ui/Tray.a.yaml" gives "Tray": the cut is at the first dot, not the last. Without a slash,
    // `rfind` gives `npos`, and adding 1 wraps round to 0, which keeps the whole name.
    file = file.substr(file.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

}  // namespace

std::string OriginOf(const Origins& origins, const SceneObject* object, const Node& where) {
    const auto* files = FilesOf(origins, object);
    return files ? Unless(files->front(), where) : std::string();
}

std::string PlacerOf(const Origins& origins, const SceneObject* object, const Node& where) {
    const auto* files = FilesOf(origins, object);
    if (!files) return {};
    // With the chain slot, tray, scene and `where` in tray, the answer is scene. It is empty when
    // `where` is in scene, the last, or in a file outside the chain.
    const auto own =
        std::find_if(files->begin(), files->end(), [&](const auto& file) { return Same(file, where.file); });
    return own == files->end() || own + 1 == files->end() ? std::string() : Unless(*(own + 1), where);
}

std::string CommonOrigin(const Origins& origins, const SceneObject* one, const SceneObject* other, const Node& where) {
    const auto* ones = FilesOf(origins, one);
    const auto* others = FilesOf(origins, other);
    if (!ones || !others) return {};
    // Goes from the inside out, so the first match is the deepest: the chains slot, tray, scene
    // and lid, tray, scene give tray.
    for (const auto& file : *ones) {
        if (std::any_of(others->begin(), others->end(), [&](const auto& each) { return Same(each, file); }))
            return Unless(file, where);
    }
    return {};
}

std::string ChildrensOrigin(const Origins& origins, const SceneObject* object, const Node& where) {
    if (!object) return {};
    const auto* files = FilesOf(origins, object);
    if (!files) return {};
    // The first in the object's own chain that made one of its children is the one that writes them.
    for (const auto& file : *files) {
        for (const SceneObject* child : object->Children()) {
            const auto* made = FilesOf(origins, child);
            // Only the file that a child is written in counts. One placed from a template of its
            // own belongs to that template here, not to the file that placed it.
            if (made && Same(made->front(), file)) return Unless(file, where);
        }
    }
    return Unless(files->front(), where);
}

std::string FileCalled(const Origins& origins, std::string_view name, const Node& where) {
    File called;
    for (const auto& [object, files] : origins) {
        for (const auto& file : files) {
            // The same file turns up once for each object it made, so only a second, different
            // file of this name makes the answer doubtful.
            if (!file || Stem(*file) != name || Same(called, file)) continue;
            if (called) return {};
            called = file;
        }
    }
    return called ? Unless(called, where) : std::string();
}

SceneObject& PickByName(const Node& where, const std::vector<SceneObject*>& objects, std::string_view name,
                        std::string_view heldBy, const Origins* origins) {
    std::vector<std::string> names;
    std::string renamedBy;
    for (SceneObject* object : objects) {
        // The first of that name is taken, even if there are more; `Named` is the one that refuses
        // doubles.
        if (object->name == name) return *object;
        names.push_back(object->name);
        // A template's root is called as its file is, unless the file names it: one made from a file of this name,
        // or placed by one as its root, that goes by another name is that file's to mend.
        const auto* files = origins ? FilesOf(*origins, object) : nullptr;
        for (std::size_t i = 0; files && renamedBy.empty() && i < files->size(); ++i) {
            if ((*files)[i] && Stem(*(*files)[i]) == name) renamedBy = Unless((*files)[i], where);
        }
    }
    where.Fail(fmt::format("there is no object \"{}\"{}", name, Choices(name, names)),
               renamedBy.empty() ? heldBy : renamedBy);
}

std::string References::MadeIn(const Tracked& candidate, const Node& where) const {
    if (const auto* object = dynamic_cast<const SceneObject*>(&candidate)) return OriginOf(m_origins, object, where);
    if (const auto* component = dynamic_cast<const Component*>(&candidate))
        return OriginOf(m_origins, &component->Object(), where);
    return {};
}

// "Tray" gives the object and then all its components, for the caller to choose from;
// "Tray:Button" gives only its components of exactly that class name, perhaps several. The holder
// itself is written ".", as in ".:Button", since nothing before the colon is refused as an empty
// reference.
std::vector<Tracked*> References::Candidates(const Node& where, std::string_view path) const {
    const std::size_t colon = path.find(':');
    SceneObject& object = Follow(where, path.substr(0, colon));
    std::vector<Tracked*> candidates;
    if (colon == std::string_view::npos) {
        candidates.push_back(&object);
        candidates.insert(candidates.end(), object.Components().begin(), object.Components().end());
        return candidates;
    }

    const std::string_view wanted = path.substr(colon + 1);
    std::vector<std::string> present;
    for (Component* component : object.Components()) {
        present.push_back(component->GetType().name);
        if (present.back() == wanted) candidates.push_back(component);
    }
    if (!candidates.empty()) return candidates;
    where.Fail(fmt::format("\"{}\" has no {}{}", object.name, wanted, Choices(wanted, present)),
               OriginOf(m_origins, &object, where));
}

// A leading name is looked up anywhere in the scopes, a later one only among the direct children:
// "Lid" may be far away, "./Lid" is a child of the holder. "/Canvas" starts at the top objects,
// and so does "../Canvas" from a holder that is itself a top object.
SceneObject& References::Follow(const Node& where, std::string_view path) const {
    const std::vector<std::string> steps = Split(path, '/');
    if (path.empty()) where.Fail("the reference is empty");
    // Null stands for the place above the top objects.
    SceneObject* at = steps[0].empty() ? nullptr : &m_holder;
    for (const std::string& step : steps) {
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            // One more step up from above the top objects. Stopping here leaves `at` null, which
            // is refused below.
            if (!at) break;
            at = at->Parent();
        } else {
            // The address, not the text, tells the first step from a later one of the same name,
            // as in "Tray/Tray".
            at = &step == steps.data() ? &Named(where, step)
                                       : &PickByName(where, at ? at->Children() : m_tops, step,
                                                     ChildrensOrigin(m_origins, at, where), &m_origins);
        }
    }
    if (!at) where.Fail(fmt::format("\"{}\" leads out of the file", path));
    return *at;
}

// The nearest match hides those further out: a file's own objects come before the ones it placed,
// and both before the file that placed it. Two of one name are refused only within the same list.
SceneObject& References::Named(const Node& where, const std::string& name) const {
    std::vector<SceneObject*> seen;
    for (const FileScope* scope = &m_scope; scope; scope = scope->outer) {
        for (const auto* objects : {&scope->own, &scope->placed}) {
            SceneObject* found = nullptr;
            for (SceneObject* object : *objects) {
                if (object->name != name) continue;
                if (found) {
                    // Two of one name that came from one other file: that file should have held only one.
                    where.Fail(fmt::format("\"{}\" may be {} or {}; give a path", name, found->Path(), object->Path()),
                               CommonOrigin(m_origins, found, object, where));
                }
                found = object;
            }
            if (found) return *found;
            seen.insert(seen.end(), objects->begin(), objects->end());
        }
    }
    // None of `seen` has the name, so this always throws; it is called for its message and its
    // search for a renamed template.
    return PickByName(where, seen, name, {}, &m_origins);
}

}  // namespace corallune
