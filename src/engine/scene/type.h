#pragma once

#include <limits>
#include <typeinfo>

#include "engine/scene/message.h"
#include "engine/time/routine.h"

namespace corallune {

class Component;
class SceneObject;

template <class T>
constexpr bool IsRef = false;
template <class T>
constexpr bool IsRef<Ref<T>> = true;
template <class T>
constexpr bool IsRefList = false;
template <class T>
constexpr bool IsRefList<std::vector<Ref<T>>> = true;

/// Bounds that fields of one kind share, so that a number far out of range is refused wherever it is written.
namespace Limits {
/// A length or a size: in canvas units some ten screens, in world units far more than a scene holds.
inline constexpr float LENGTH = 10000;
/// A sorting order, either way.
inline constexpr float SORTING_ORDER = 1000000;
// Narrower bounds, wide enough for any sensible content and narrow enough that the code that uses them still works: a
// tool grown a hundredfold covers the whole screen.
inline constexpr float SCALE = 10;     ///< A factor of size.
inline constexpr float REACH = 20;     ///< A length in world units: the screen is 10 tall.
inline constexpr float PIXELS = 1024;  ///< A length in canvas pixels: the screen is 768 by 1024.
inline constexpr float SECONDS = 60;
/// A scene object's own scale, either way: a world object placed in a canvas takes its pixels, a hundred to the unit,
/// and a picture of a few pixels may be stretched over the whole canvas.
inline constexpr float OBJECT_SCALE = 10000;
}  // namespace Limits

struct FieldInfo {
    /// A scene that does not set this field is refused.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
    /// Each number that the field is written with, every item of a list or a vector too, must lie within these.
    FieldInfo& Range(float least, float most) {
        this->least = least;
        this->most = most;
        return *this;
    }
    FieldInfo& AtLeast(float least) { return Range(least, std::numeric_limits<float>::max()); }
    /// Each number must be above 0.
    FieldInfo& Positive() {
        positive = true;
        return *this;
    }
    /// A list must have from `fewest` to `most` items.
    FieldInfo& Items(std::size_t fewest, std::size_t most = std::numeric_limits<std::size_t>::max()) {
        fewestItems = fewest;
        mostItems = most;
        return *this;
    }
    /// Every reference that a component holds, or list of them, must name another object than the one that holds it
    /// (or one of its components); this is for the few that may rightly name their own.
    FieldInfo& MayNameItsOwn() {
        other = false;
        return *this;
    }

    /// The kind of file that `Names` takes for a file of the streaming-assets folder, named by its path there.
    static constexpr std::string_view STREAMED = "streamed file";
    /// Each name that the field is written with, every item of a list too, must name a file of this asset kind (or a
    /// streamed file) that the index lists: an empty one, or one of a file that isn't there, is refused with its line.
    FieldInfo& Names(std::string_view kind) {
        names = kind;
        return *this;
    }
    /// As `Names`, for a field whose empty name means that there is none: a silent button's click.
    FieldInfo& NamesOrNone(std::string_view kind) {
        noneNamed = true;
        return Names(kind);
    }
    /// A rule that only the value's own kind knows, such as the columns that a script must have: `rule` throws
    /// `ContentError` for a value that the code can't use, as the value's own file and line say it. The rule takes the
    /// field's `Value`; a field that holds a list of them has each item asked.
    template <class Value>
    FieldInfo& Holds(std::function<void(const Value&)> rule) {
        if (valueType == &typeid(Value)) {
            holds = [rule = std::move(rule), value = value](const void* object) {
                rule(*static_cast<const Value*>(value(object)));
            };
        } else if (valueType == &typeid(std::vector<Value>)) {
            holds = [rule = std::move(rule), value = value](const void* object) {
                for (const Value& item : *static_cast<const std::vector<Value>*>(value(object))) rule(item);
            };
        } else {
            throw std::logic_error("the field \"" + name + "\" holds no value of the rule's type");
        }
        return *this;
    }

    /// Refuses `entry`, which has been read into `object`, when it breaks the limits above.
    void Check(const void* object, const Node& entry) const;

    std::string name;
    std::function<void(void* object, const Node&, const Resolver&)> read;
    std::function<void(void* to, const void* from, const Twins&)> copy;
    /// For a reference or a list of them held by a component: what they name, and the component that holds them.
    std::function<std::pair<std::vector<const Tracked*>, const Component*>(const void* object)> reference;
    /// For a field that is a member: where its value lies in an object, and of which type it is.
    std::function<const void*(const void* object)> value;
    const std::type_info* valueType = nullptr;
    std::function<void(const void* object)> holds;
    bool required = false;
    bool positive = false;
    /// Set for each reference that a component holds, unless it says `MayNameItsOwn()`.
    bool other = false;
    std::string_view names;
    bool noneNamed = false;
    std::size_t fewestItems = 0, mostItems = std::numeric_limits<std::size_t>::max();
    float least = std::numeric_limits<float>::lowest(), most = std::numeric_limits<float>::max();
};

/// What a check of a component among the others of its object sees of the file being built, once all of its fields
/// are read.
struct Surroundings {
    /// The maps that set a component's fields, first to last; none for one that the engine added.
    std::function<std::span<const Node* const>(const Component&)> written;
    /// The file that should have held what `where` finds missing in `object`, when another than `where`'s.
    std::function<std::string(const SceneObject& object, const Node& where)> heldBy;
};

/// A class's fields and handlers: the one table behind loading, copying, the content check and calls by name.
/// Its `void*` point at an object of exactly that class.
struct TypeInfo {
    bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }
    /// `entry.key` names the field.
    void ReadField(void* object, const Node& entry, const Resolver& resolver) const;
    /// Reads a map of fields that stands alone, so the required ones must be in it.
    void ReadRecord(void* object, const Node& map, const Resolver& resolver) const;
    /// `maps` are all the places that have set fields of one object.
    /// `heldBy` is the file that should have held the component with its fields, when another than `where`'s.
    void CheckRequired(const Node& where, std::span<const Node* const> maps, std::string_view heldBy = {}) const;
    /// Refuses a value that is faulty only beside another field's, once every field of `object` is read.
    void CheckTogether(const void* object, std::span<const Node* const> maps) const;
    /// Refuses a component that can't work with the other components of its object, once every one of them is read.
    void CheckAmongOthers(const void* object, std::span<const Node* const> maps, const Surroundings& around) const;
    void CopyFields(void* to, const void* from, const Twins& twins) const;

    /// The table of the registered component class of this name, or null.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<std::string> RegisteredNames();
    static bool Register(const std::type_info& type, const TypeInfo& (*table)());

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    std::vector<const TypeInfo*> needs;
    /// The classes that this one works through on its own object, which `Beside` declares.
    std::vector<const TypeInfo*> beside;
    std::function<void(const void* object, std::span<const Node* const> maps)> together;
    std::vector<std::function<void(const void* object, std::span<const Node* const> maps, const Surroundings& around)>>
        amongOthers;
    /// Fields that this class cannot do without beyond those marked `Required()`: each entry is a set of fields of
    /// which one must be set, a field of a base class that other classes of the base may leave out, say.
    std::vector<std::vector<std::string>> requiredAny;
    std::unique_ptr<Component> (*create)() = nullptr;
};

/// Where the field `name` was last set among `maps`, or null.
const Node* FieldWritten(std::span<const Node* const> maps, std::string_view name);

/// A class's name as scenes write it: "Lantern", "Level1::GameViewController".
std::string ClassName(const std::type_info& type);

template <class T>
const TypeInfo& TypeOf();

/// Starts a routine that a handler has returned.
void RunAsHandler(Tracked& component, Routine routine);

/// What a class's `static void Describe(Type<T>&)` fills in.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_info(info) {}

    /// Takes over the fields and handlers of a base class.
    template <class Base>
    void Extends() {
        m_info.base = &TypeOf<Base>();
        m_info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }

    /// A limit that concerns several fields: `check` fails at the node of the one that breaks it.
    /// `FieldWritten(maps, name)` gives where a field was last written.
    void Together(void (*check)(const T& object, std::span<const Node* const> maps)) {
        m_info.together = [check](const void* object, std::span<const Node* const> maps) {
            check(*static_cast<const T*>(object), maps);
        };
    }

    /// A limit that concerns the other components of the object, such as a graphic that catches the touches that this
    /// one takes: `check` runs once every component of the file is read, and fails at a node of `maps` or of
    /// `around.written(other)`.
    void AmongOthers(void (*check)(const T& object, std::span<const Node* const> maps, const Surroundings& around)) {
        m_info.amongOthers.push_back(
            [check](const void* object, std::span<const Node* const> maps, const Surroundings& around) {
                check(*static_cast<const T*>(object), maps, around);
            });
    }

    /// The scene object must hold a component of this class as well, which the code of this one reaches: unlike
    /// `Needs`, none is added, and a file that leaves it out is refused.
    template <class Other>
    void Beside() {
        m_info.beside.push_back(&TypeOf<Other>());
        AmongOthers([](const T& object, std::span<const Node* const> maps, const Surroundings& around) {
            if (object.Object().template Get<Other>()) return;
            maps.front()->Fail(
                object.GetType().name + " needs a " + ClassName(typeid(Other)) + " beside it on its object",
                around.heldBy(object.Object(), *maps.front()));
        });
    }

    /// A scene must set one of these fields: fields of this class or of a base class, which the base and its other
    /// classes may do without.
    template <class... Names>
    void Requires(const char* name, Names... others) {
        m_info.requiredAny.push_back({name, others...});
    }

    /// The scene object gets a component of this class first, unless it has one.
    template <class Other>
    void Needs() {
        m_info.needs.push_back(&TypeOf<Other>());
    }

    template <class Value, class Class>
    FieldInfo& Field(const char* name, Value Class::*member) {
        static_assert(Readable<Value>, "no Codec: is the class complete, or the enumeration's ENUM_NAMES missing?");
        FieldInfo& field = m_info.fields.emplace_back(
            FieldInfo{name,
                      [member](void* object, const Node& node, const Resolver& resolver) {
                          Codec<Value>::Read(static_cast<T*>(object)->*member, node, resolver);
                      },
                      [member](void* to, const void* from, const Twins& twins) {
                          CopyValue(static_cast<T*>(to)->*member, static_cast<const T*>(from)->*member, twins);
                      }});
        field.value = [member](const void* object) -> const void* { return &(static_cast<const T*>(object)->*member); };
        field.valueType = &typeid(Value);
        if constexpr (std::is_base_of_v<Component, T> && (IsRef<Value> || IsRefList<Value>)) {
            field.reference = [member](const void* object) {
                const T& holder = *static_cast<const T*>(object);
                std::vector<const Tracked*> targets;
                if constexpr (IsRef<Value>) {
                    targets.push_back((holder.*member).Get());
                } else {
                    for (const auto& target : holder.*member) targets.push_back(target.Get());
                }
                return std::pair<std::vector<const Tracked*>, const Component*>(std::move(targets), &holder);
            };
            field.other = true;
        }
        return field;
    }

    /// A field behind a getter and a setter. The setter runs before the component wakes.
    template <class Getter, class Setter>
    FieldInfo& Field(const char* name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        return m_info.fields.emplace_back(
            FieldInfo{name,
                      [set](void* object, const Node& node, const Resolver& resolver) {
                          std::invoke(set, *static_cast<T*>(object), ReadValue<Value>(node, resolver));
                      },
                      [get, set](void* to, const void* from, const Twins& twins) {
                          Value value{};
                          CopyValue<Value>(value, std::invoke(get, *static_cast<const T*>(from)), twins);
                          std::invoke(set, *static_cast<T*>(to), std::move(value));
                      }});
    }

    /// A method for messages, bindings and delayed calls. Several may share a name. It takes plain values, and scene
    /// objects and components as `T&`, `T*` or `Ref<T>`. If it returns a routine, that is started.
    template <class Result, class Class, class... Params>
    void Handler(const char* name, Result (Class::*method)(Params...)) {
        AddHandler<Result, std::remove_cvref_t<Params>...>(name, method, std::index_sequence_for<Params...>());
    }

    template <class Result, class Class, class... Params>
    void Handler(const char* name, Result (Class::*method)(Params...) const) {
        AddHandler<Result, std::remove_cvref_t<Params>...>(name, method, std::index_sequence_for<Params...>());
    }

private:
    template <class Result, class... Params, class Method, std::size_t... I>
    void AddHandler(const char* name, Method method, std::index_sequence<I...>) {
        m_info.handlers.push_back({name,
                                   {Parameter{&ParameterOf<Params>::Accepts, &ParameterOf<Params>::Read}...},
                                   [method](Tracked& receiver, [[maybe_unused]] std::span<const Argument> arguments) {
                                       T& self = static_cast<T&>(receiver);
                                       if constexpr (std::same_as<Result, Routine>) {
                                           RunAsHandler(self,
                                                        (self.*method)(ParameterOf<Params>::Take(arguments[I])...));
                                       } else {
                                           (self.*method)(ParameterOf<Params>::Take(arguments[I])...);
                                       }
                                   }});
    }

    TypeInfo& m_info;
};

/// The class whose `Describe` a class has: itself, or the base that it inherits it from.
template <class T>
T* DescribedClass(void (*)(Type<T>&));

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo INFO = [] {
        TypeInfo info{ClassName(typeid(T))};
        Type<T> type(info);
        if constexpr (std::is_base_of_v<Component, T> && !std::same_as<T, Component>) {
            type.template Extends<Component>();
            if constexpr (std::is_default_constructible_v<T>) {
                info.create = []() -> std::unique_ptr<std::conditional_t<true, Component, T>> {
                    return std::make_unique<T>();
                };
            }
        }
        using Described = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
        if constexpr (std::same_as<Described, T>) {
            T::Describe(type);
        } else {
            type.template Extends<Described>();
        }
        return info;
    }();
    return INFO;
}

/// A plain struct with a `Describe` can be a field, written as a map.
template <class T>
requires(!std::is_base_of_v<Tracked, T>) && requires {
    DescribedClass(&T::Describe);
}
struct Codec<T> {
    static void Read(T& record, const Node& node, const Resolver& resolver) {
        TypeOf<T>().ReadRecord(&record, node, resolver);
    }
    static void Copy(T& to, const T& from, const Twins& twins) { TypeOf<T>().CopyFields(&to, &from, twins); }
};

/// The entry's document, which may not be empty. Throws when it can't be read or is no document.
Node ParseEntry(const ResourceEntry& entry);

/// Base of a struct with a `Describe` that is kept in a file of its own under content/data.
template <class T>
struct DataAsset {
    static constexpr std::string_view ASSET_KIND = "data";
    static constexpr bool PAGES_NEED_IT = true;
    static Asset<T> LoadAsset(const ResourceEntry& entry) {
        return std::make_shared<T>(ReadValue<T>(ParseEntry(entry)));
    }
};

#define CORALLUNE_JOIN_NOW(a, b) a##b
#define CORALLUNE_JOIN(a, b) CORALLUNE_JOIN_NOW(a, b)

/// Lets scenes use a component class. Goes in the class's source file.
#define REGISTER_COMPONENT(T)                                                  \
    [[maybe_unused]] static const bool CORALLUNE_JOIN(REGISTERED_, __LINE__) = \
        ::corallune::TypeInfo::Register(typeid(T), &::corallune::TypeOf<T>)

}  // namespace corallune
