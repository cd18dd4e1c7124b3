#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/scene/codec.h"

namespace corallune {

/// A view of one value on its way to a handler that is called by name. It lasts only as long as the value.
class Argument {
public:
    template <class T>
    explicit Argument(const T& value) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            m_target = const_cast<T*>(&value);
        } else if constexpr (std::is_convertible_v<const T&, Tracked*>) {
            m_target = value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            m_type = &typeid(std::string);
            m_text = value;
        } else {
            m_type = &typeid(T);
            m_value = &value;
        }
    }

private:
    template <class P>
    friend struct ParameterOf;

    const std::type_info* m_type = &typeid(Tracked);
    Tracked* m_target = nullptr;
    std::string_view m_text;
    const void* m_value = nullptr;
};

/// The argument that a scene binding gives to its handler.
struct FixedArgument {
    Ref<Tracked> target;
    /// Set for anything but a scene object or component.
    std::function<Argument()> value;

    Argument View() const { return value ? value() : Argument(target); }
};

/// What the tables know of one parameter of a handler.
struct Parameter {
    bool (*accepts)(const Argument&);
    FixedArgument (*read)(const Node&, const Resolver&);
};

/// The scene object or component class that a parameter of type `P` takes; `void` for any other parameter.
template <class P>
struct TargetOf : std::conditional<std::is_base_of_v<Tracked, P>, P, void> {};
template <class T>
struct TargetOf<T*> : TargetOf<std::remove_const_t<T>> {};
template <class T>
struct TargetOf<Ref<T>> : TargetOf<T> {};

template <class P>
struct ParameterOf {
    using Target = typename TargetOf<P>::type;
    static constexpr bool IS_TARGET = !std::is_void_v<Target>;
    static constexpr bool IS_TEXT = std::same_as<P, std::string> || std::same_as<P, std::string_view>;
    using Stored = std::conditional_t<IS_TEXT, std::string, P>;

    static bool Accepts(const Argument& argument) {
        if constexpr (IS_TARGET) {
            return dynamic_cast<Target*>(argument.m_target) != nullptr;
        } else {
            return *argument.m_type == typeid(Stored);
        }
    }

    static decltype(auto) Take(const Argument& argument) {
        if constexpr (std::same_as<P, Target>) {
            return *dynamic_cast<Target*>(argument.m_target);
        } else if constexpr (IS_TARGET) {
            return dynamic_cast<Target*>(argument.m_target);
        } else if constexpr (IS_TEXT) {
            return P(argument.m_text);
        } else {
            return *static_cast<const P*>(argument.m_value);
        }
    }

    static FixedArgument Read(const Node& node, [[maybe_unused]] const Resolver& resolver) {
        if constexpr (IS_TARGET) {
            return {resolver.Resolve(node, Wanted::Kind<Target>()), {}};
        } else if constexpr (PlainValue<Stored> || (std::is_enum_v<P> && Readable<P>)) {
            return {{}, [value = ReadValue<Stored>(node, resolver)] { return Argument(value); }};
        } else {
            node.Fail("this handler's argument can't be written in a scene");
        }
    }
};

/// A method that can be called by name.
struct HandlerInfo {
    std::string name;
    std::vector<Parameter> parameters;
    std::function<void(Tracked&, std::span<const Argument>)> call;

    /// Whether the first of `arguments` fit its parameters; it ignores the rest.
    bool Accepts(std::span<const Argument> arguments) const;
};

/// Calls the handler of this name that takes most of the arguments. False when `receiver` has none that fits.
bool CallByName(Tracked& receiver, std::string_view name, std::span<const Argument> arguments);

}  // namespace corallune
