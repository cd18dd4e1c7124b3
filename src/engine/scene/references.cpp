#include "engine/scene/references.h"

#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace corallune {

std::string OriginOf(const Origins& origins, const SceneObject* object, const Node& where) {
    const auto found = origins.find(object);
    if (found == origins.end() || found->second.empty()) return {};
    const auto& files = found->second;
    const auto placer = std::find_if(files.begin(), files.end(),
                                     [&](const auto& file) { return file && where.file && *file == *where.file; });
    if (placer == files.begin()) return {};
    const auto& holder = placer == files.end() ? files.back() : *(placer - 1);
    return holder ? *holder : std::string();
}

SceneObject& PickByName(const Node& where, const std::vector<SceneObject*>& objects, std::string_view name,
                        std::string_view heldBy) {
    std::vector<std::string> names;
    for (SceneObject* object : objects) {
        if (object->name == name) return *object;
        names.push_back(object->name);
    }
    where.Fail(fmt::format("there is no object \"{}\"{}", name, Choices(name, names)), heldBy);
}

std::string References::MadeIn(const Tracked& candidate, const Node& where) const {
    if (const auto* object = dynamic_cast<const SceneObject*>(&candidate)) return OriginOf(m_origins, object, where);
    if (const auto* component = dynamic_cast<const Component*>(&candidate))
        return OriginOf(m_origins, &component->Object(), where);
    return {};
}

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

SceneObject& References::Follow(const Node& where, std::string_view path) const {
    const std::vector<std::string> steps = Split(path, '/');
    if (path.empty()) where.Fail("the reference is empty");
    // Null stands for the place above the top objects.
    SceneObject* at = steps[0].empty() ? nullptr : &m_holder;
    for (const std::string& step : steps) {
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            if (!at) break;
            at = at->Parent();
        } else {
            at = &step == steps.data()
                     ? &Named(where, step)
                     : &PickByName(where, at ? at->Children() : m_tops, step, OriginOf(m_origins, at, where));
        }
    }
    if (!at) where.Fail(fmt::format("\"{}\" leads out of the file", path));
    return *at;
}

SceneObject& References::Named(const Node& where, const std::string& name) const {
    std::vector<SceneObject*> seen;
    for (const FileScope* scope = &m_scope; scope; scope = scope->outer) {
        for (const auto* objects : {&scope->own, &scope->placed}) {
            SceneObject* found = nullptr;
            for (SceneObject* object : *objects) {
                if (object->name != name) continue;
                if (found) {
                    // Two of one name that came from one other file: that file should have held only one.
                    const std::string one = OriginOf(m_origins, found, where);
                    where.Fail(fmt::format("\"{}\" may be {} or {}; give a path", name, found->Path(), object->Path()),
                               one == OriginOf(m_origins, object, where) ? one : std::string());
                }
                found = object;
            }
            if (found) return *found;
            seen.insert(seen.end(), objects->begin(), objects->end());
        }
    }
    return PickByName(where, seen, name);
}

}  // namespace corallune
