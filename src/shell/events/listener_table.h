#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace corallune {

/// Methods listed under event names. All methods under one name take the same arguments; text of any kind counts as
/// `std::string`. A method whose receiver has been destroyed counts as removed.
class ListenerTable {
public:
    enum class Misuse { Listener, Broadcast };
    /// Throws the exception that the table's keeper wants for a misuse.
    using Refuse = void (*)(Misuse, const std::string& message);

    explicit ListenerTable(Refuse refuse) : m_refuse(refuse) {}

    template <class Receiver, class Method>
    void Add(std::string_view name, Receiver* receiver, Method method) {
        Add(name, Bind(receiver, method));
    }

    /// Takes out the latest adding of this method; there need not be one.
    template <class Receiver, class Method>
    void Remove(std::string_view name, Receiver* receiver, Method method) {
        Remove(name, Bind(receiver, method));
    }

    /// Calls the methods that are listed now, in order. An exception from one of them ends the dispatch.
    template <class... Args>
    void Dispatch(std::string_view name, const Args&... args) {
        const Arguments<Args...> arguments(args...);
        Call(name, typeid(arguments), &arguments);
    }

    bool Has(std::string_view name);
    /// Each name with the short type name of its methods.
    std::vector<std::pair<std::string, std::string>> Describe() const;
    int ListenerCount() const;
    void Clear(const std::vector<std::string>& except = {});

private:
    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;
    template <class... Args>
    using Arguments = std::tuple<Carried<Args>...>;

    struct Listener {
        Owner receiver;
        const std::type_info* signature;
        std::size_t arity;
        std::any method;
        std::function<bool(const std::any&)> isMethod;
        /// Takes the `Arguments` of its signature. Empty for a null method.
        std::function<void(const void*)> call;
    };
    using Listeners = std::vector<Listener>;

    template <class Receiver, class Class, class... Params>
    static Listener Bind(Receiver* receiver, void (Class::*method)(Params...)) {
        const auto isMethod = [method](const std::any& other) {
            const auto* held = std::any_cast<decltype(method)>(&other);
            return held && *held == method;
        };
        Listener listener{receiver, &typeid(Arguments<Params...>), sizeof...(Params), method, isMethod, {}};
        if (!method) return listener;
        listener.call = [receiver, method](const void* arguments) {
            std::apply([&](const auto&... args) { (receiver->*method)(args...); },
                       *static_cast<const Arguments<Params...>*>(arguments));
        };
        return listener;
    }

    void Add(std::string_view name, Listener listener);
    void Remove(std::string_view name, const Listener& listener);
    void Call(std::string_view name, const std::type_info& signature, const void* arguments);
    /// Forgets destroyed receivers on the way, and the name with its last one.
    Listeners* Find(std::string_view name);
    void OnListenerAdding(std::string_view name, const Listener& listener);
    void OnListenerRemoving(std::string_view name, const Listeners& listed, const Listener& listener) const;
    void OnListenerRemoved(std::string_view name, const Listeners& listed);
    static void OnBroadcasting(std::string_view /*name*/) {}
    void CheckSignature(std::string_view name, const Listeners& listed, const Listener& other, bool adding) const;

    Refuse m_refuse;
    std::map<std::string, Listeners, std::less<>> m_listeners;
};

}  // namespace corallune
