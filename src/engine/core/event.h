#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace corallune {

/// A function with an owner. Calling one that is empty, or whose owner is gone, does nothing.
///
///     popup.onAnswer = {this, [this](bool yes) { ... }};
///     PlayAnimation("wave", {this, &Greeter::OnWaved});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : m_owner(std::move(owner)), m_function(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return m_owner && m_function; }
    const Tracked* GetOwner() const { return m_owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto kept = m_function;  // The call may replace this very callback.
        Guarded(m_owner, [&] { (*kept)(args...); });
    }

private:
    using Function = std::function<void(Args...)>;

    Owner m_owner;
    std::shared_ptr<const Function> m_function;
};

/// A list of listeners, called in the order of their adding. Raising walks a snapshot: changes made by a listener
/// count from the next raise, except that a listener whose owner has been destroyed is never called.
template <class... Args>
class Event {
public:
    void Add(Owner owner, std::function<void(Args...)> function) { Add({std::move(owner), std::move(function)}); }
    void Add(Callback<Args...> callback) { Append({std::move(callback), {}}); }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) { Append({{owner, method}, method}); }

    /// Removes every listener of this owner.
    void Remove(const Tracked* owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.callback.GetOwner() == owner; });
    }

    /// Removes the latest adding of this method; there need not be one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        std::vector<Listener>& listeners = Edit();
        for (auto listener = listeners.end(); listener != listeners.begin();) {
            const Method* added = std::any_cast<Method>(&(--listener)->method);
            if (!added || *added != method || listener->callback.GetOwner() != owner) continue;
            listeners.erase(listener);
            return;
        }
    }

    void Clear() { m_listeners.reset(); }

    int ListenerCount() const {
        int count = 0;
        if (m_listeners) {
            for (const Listener& listener : *m_listeners) count += listener.callback ? 1 : 0;
        }
        return count;
    }

    void operator()(Args... args) const {
        const auto snapshot = m_listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener.callback(args...);
    }

private:
    struct Listener {
        Callback<Args...> callback;
        std::any method;
    };

    void Append(Listener listener) { Edit().push_back(std::move(listener)); }

    /// The list, unshared from any snapshot and rid of the ownerless.
    std::vector<Listener>& Edit() {
        if (!m_listeners) m_listeners = std::make_shared<std::vector<Listener>>();
        if (m_listeners.use_count() > 1) m_listeners = std::make_shared<std::vector<Listener>>(*m_listeners);
        std::erase_if(*m_listeners, [](const Listener& listener) { return !listener.callback; });
        return *m_listeners;
    }

    std::shared_ptr<std::vector<Listener>> m_listeners;
};

}  // namespace corallune
