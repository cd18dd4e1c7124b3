#pragma once

#include <initializer_list>
#include <optional>
#include <typeinfo>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/storage/resources.h"

namespace corallune {

/// Tells whether a scene object or component is of the kind that a reference wants.
struct Wanted {
    const std::type_info& type;
    bool (*fits)(Tracked*);

    template <class T>
    static Wanted Kind() {
        return {typeid(T), [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }};
    }
};

/// Finds what a reference in a file points at. A file without scene objects has this plain one, which refuses all.
class Resolver {
public:
    virtual ~Resolver() = default;
    /// Everything that `path` may mean, the scene object first and then its components; never nothing.
    virtual std::vector<Tracked*> Candidates(const Node& where, std::string_view path) const;
    /// The file that should hold what `where` wants of a candidate and it lacks; empty when unknown.
    virtual std::string MadeIn(const Tracked&, const Node&) const { return {}; }
    Tracked* Resolve(const Node& path, Wanted wanted) const;
};

/// While an object is copied: the twin in the copy of something inside the original, and anything else itself.
class Twins {
public:
    virtual ~Twins() = default;
    virtual Tracked* Of(Tracked* original) const = 0;
};

/// How a field of type `T` is read from a file. A specialisation has
/// `static void Read(T&, const Node&, const Resolver&)` and, if `T` can hold references,
/// `static void Copy(T& to, const T& from, const Twins&)`.
template <class T>
struct Codec;

template <class T>
concept Readable = requires(T& value, const Node& node, const Resolver& resolver) {
    Codec<T>::Read(value, node, resolver);
};

template <class T>
T ReadValue(const Node& node, const Resolver& resolver = {}) {
    T value{};
    Codec<T>::Read(value, node, resolver);
    return value;
}

template <class T>
void CopyValue(T& to, const T& from, const Twins& twins) {
    if constexpr (requires { Codec<T>::Copy(to, from, twins); }) {
        Codec<T>::Copy(to, from, twins);
    } else {
        to = from;
    }
}

/// Vectors are `[x, y]` or one number for both (a `Vec3` may leave out z), colours "#rrggbb", "#rrggbbaa" or
/// `[r, g, b, a]`, and rectangles `[x, y, width, height]`.
template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Color> || std::same_as<T, Rect> || std::same_as<T, LayerMask>;

template <PlainValue T>
void ReadPlain(T& value, const Node& node);

template <PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const Resolver&) { ReadPlain(value, node); }
};

int ReadLayer(const Node& node);

/// The names of an enumeration's values. Reading ignores case and hyphens: "top-left" is `TopLeft`.
class EnumNames {
public:
    template <class E>
    EnumNames(std::string_view commaSeparated, std::initializer_list<E> values) : EnumNames(commaSeparated) {
        for (const E value : values) m_values.push_back(static_cast<int>(value));
    }

    int Read(const Node& node) const;
    /// Empty for a value without a name.
    std::string NameOf(int value) const;

private:
    explicit EnumNames(std::string_view commaSeparated);

    std::vector<std::string> m_names;
    std::vector<int> m_values;
};

/// Lets scenes name an enumeration's values. Goes after the enumeration, or its class, in their namespace:
/// `ENUM_NAMES(Lantern::Fuel, Oil, Wax);`
#define ENUM_NAMES(E, ...)                                                                              \
    [[maybe_unused]] inline const ::corallune::EnumNames& NamesOf(E) {                                  \
        using enum E;                                                                                   \
        static const ::corallune::EnumNames NAMES(#__VA_ARGS__, std::initializer_list<E>{__VA_ARGS__}); \
        return NAMES;                                                                                   \
    }                                                                                                   \
    static_assert(true)

template <class E>
requires std::is_enum_v<E> && requires(E value) {
    NamesOf(value);
}
struct Codec<E> {
    static void Read(E& value, const Node& node, const Resolver&) { value = static_cast<E>(NamesOf(value).Read(node)); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, const Resolver& resolver) {
        value = node.IsNull() ? nullptr : dynamic_cast<T*>(resolver.Resolve(node, Wanted::Kind<T>()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Twins& twins) { to = dynamic_cast<T*>(twins.Of(from)); }
};

/// The key that `node` gives, which the resource store must list under `kind`.
const std::string& ReadAssetKey(const Node& node, std::string_view kind);

template <Loadable T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& value, const Node& node, const Resolver&) {
        value = node.IsNull() ? nullptr : Resources::Load<T>(ReadAssetKey(node, T::ASSET_KIND));
    }
};

template <Readable T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Node& node, const Resolver& resolver) {
        value.clear();
        for (const Node& item : node.Items()) value.push_back(ReadValue<T>(item, resolver));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Twins& twins) {
        to = from;
        if constexpr (std::is_class_v<T>) {
            for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], twins);
        }
    }
};

template <Readable T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const Resolver& resolver) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadValue<T>(node, resolver));
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Twins& twins) {
        to = from;
        if (from) CopyValue(*to, *from, twins);
    }
};

}  // namespace corallune
