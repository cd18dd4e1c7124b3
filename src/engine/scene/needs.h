#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>

#include "engine/scene/scene_event.h"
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
    std::function<bool(const SceneObject&)> holds;
    /// Instead of a name, a tag that some object of the file has.
    std::string tag;
    /// The handler that one of the component's events must call, by name, or empty. Such a need is checked once the
    /// file's fields are read.
    std::string calling;
    /// What the fields of the component must say, as the content check words it ("that starts a clip calling
    /// OnShow"), or empty. Such a need, like `calling`, is checked once the file's fields are read.
    std::string saying;
    /// Met when no object of the file meets the rest: what a file must not hold, such as a page in the empty scene
    /// between two others, which would take the page over.
    bool absent = false;

    template <class T>
    static Need Holding(std::string_view object = {}) {
        return {.object = std::string(object),
                .component = ClassName(typeid(T)),
                .holds = [](const SceneObject& found) { return found.Get<T>() != nullptr; }};
    }
    /// An object whose `T` calls `handler` when `event` is raised: what tells two files apart that hold the same
    /// parts, such as a button that chooses a pattern and one that chooses a pen.
    template <class T, class... Args>
    static Need Calling(std::string_view object, SceneEvent<Args...> T::*event, std::string_view handler) {
        return {.object = std::string(object),
                .component = ClassName(typeid(T)),
                .holds =
                    [event, handler = std::string(handler)](const SceneObject& found) {
                        const T* component = found.Get<T>();
                        return component && (component->*event).Calls(handler);
                    },
                .calling = std::string(handler)};
    }
    /// An object each of whose children holds `T`, as the items of a list that the code goes through.
    template <class T>
    static Need EachHolding(std::string_view object) {
        return {.object = std::string(object),
                .component = "children that each hold " + ClassName(typeid(T)),
                .holds = [](const SceneObject& found) {
                    const std::vector<SceneObject*>& children = found.Children();
                    return std::all_of(children.begin(), children.end(),
                                       [](const SceneObject* child) { return child->Get<T>() != nullptr; });
                }};
    }
    /// An object whose `T`, once read, meets `rule`, which `what` words: a field that the code can't go on without,
    /// such as the state that an animator starts with when that state's events move a story on.
    template <class T>
    static Need Saying(std::string_view object, std::string_view what, std::function<bool(const T&)> rule) {
        return {.object = std::string(object),
                .component = ClassName(typeid(T)),
                .holds =
                    [rule = std::move(rule)](const SceneObject& found) {
                        const T* component = found.Get<T>();
                        return component && rule(*component);
                    },
                .saying = std::string(what)};
    }
    /// As `Saying`, for each child of the object: the items of a list that the code goes through.
    template <class T>
    static Need EachSaying(std::string_view object, std::string_view what, std::function<bool(const T&)> rule) {
        Need need = Saying<T>(object, what, std::move(rule));
        need.component = "children each with " + need.component;
        need.holds = [each = std::move(need.holds)](const SceneObject& found) {
            const std::vector<SceneObject*>& children = found.Children();
            return !children.empty() && std::all_of(children.begin(), children.end(),
                                                    [&](const SceneObject* child) { return each(*child); });
        };
        return need;
    }
    template <class T>
    static Need Without() {
        Need need = Holding<T>();
        need.absent = true;
        return need;
    }
    /// An object that the file leaves inactive, for code that shows it when its time comes.
    static Need Hidden(std::string_view object) {
        return {.object = std::string(object), .component = "\"active: false\"", .holds = [](const SceneObject& found) {
                    return !found.IsActiveSelf();
                }};
    }
    static Need Named(std::string_view object) { return {.object = std::string(object)}; }
    static Need Tagged(std::string_view tag) { return {.tag = std::string(tag)}; }

    /// Whether the need is checked once the file's fields are read rather than as soon as its objects are made.
    bool AfterReading() const { return !calling.empty() || !saying.empty(); }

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
/// Which needs to check: those of objects, tags and components, which hold as soon as the objects are made; those of
/// what the fields say (`Need::Calling`, `Need::Saying`), once they are read; or all.
enum class Stage { Made, Read, All };

/// The needs of the file that the objects made from it lack. `tops` are its top objects: the scene's, or the
/// template's root.
std::vector<const Need*> Unmet(std::string_view kind, std::string_view key, std::span<SceneObject* const> tops,
                               Stage stage = Stage::All);

/// For a need that `tops` lack, where to look for the file that should have met it: the object that the need names
/// but that lacks the rest (`named`), or else the deepest object along the need's path, below which the one named
/// should be. Null when the need names no object, or nothing along its path is there.
struct Nearest {
    const SceneObject* object = nullptr;
    bool named = false;
};
Nearest NearestTo(const Need& need, std::span<SceneObject* const> tops);

}  // namespace Needs
}  // namespace corallune
