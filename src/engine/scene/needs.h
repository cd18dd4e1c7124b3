#pragma once

#include <initializer_list>
#include <span>

#include "engine/scene/scene_object.h"

namespace corallune {

/// One thing that the game's code finds by name in a scene or template and can't do without: an object, perhaps
/// holding a component, or a tag. A file that lacks one can't be built, as one with a faulty field can't: the page
/// that needs it is refused, naming the file, and the content check reports it.
struct Need {
    /// The object's name or the end of its path below the file's top ("Tray", "Tray/Slot1", "/Canvas/Tray"), as
    /// `SceneObject::Find` takes it. "/" is the file's top object (a template's root); empty is any object of it.
    std::string object;
    /// The class that the object must hold, as scenes write it, or empty.
    std::string component;
    bool (*holds)(const SceneObject&) = nullptr;
    /// Instead of a name, a tag that some object of the file has.
    std::string tag;

    template <class T>
    static Need Holding(std::string_view object = {}) {
        return {std::string(object),
                ClassName(typeid(T)),
                [](const SceneObject& found) { return found.Get<T>() != nullptr; },
                {}};
    }
    static Need Named(std::string_view object) { return {std::string(object), {}, nullptr, {}}; }
    static Need Tagged(std::string_view tag) { return {{}, {}, nullptr, std::string(tag)}; }

    /// As the content check and the log say it: "an object \"GameView\" with LevelView".
    std::string Described() const;
};

/// The needs of the game's code, by the file that must meet them. Each is declared where the code that looks it up
/// is, by a static initialiser, and `Builder` checks them as it builds the file.
namespace Needs {

/// For a static initialiser. `kind` is the file's asset kind ("scene" or "template").
bool Add(std::string_view kind, std::string_view key, std::initializer_list<Need> needs);
/// None when the code needs nothing of it by name.
const std::vector<Need>& Of(std::string_view kind, std::string_view key);
/// The kind and key of every file that has needs, in order.
std::vector<std::pair<std::string, std::string>> Declared();
/// The needs of the file that the objects made from it lack, each as `Need::Described` says it. `tops` are its top
/// objects: the scene's, or the template's root.
std::vector<std::string> Lacking(std::string_view kind, std::string_view key, std::span<SceneObject* const> tops);

}  // namespace Needs
}  // namespace corallune
