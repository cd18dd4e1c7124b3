#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

namespace corallune {

/// Base of everything that a `Ref` can point at and that can own a callback. Main thread only.
class Tracked {
public:
    Tracked() : m_life(new Life) {}
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return m_life->alive; }
    /// How the log names this.
    virtual std::string Path() const;

protected:
    /// Empties every handle to this ahead of the destructor.
    void Expire() { m_life->alive = false; }

private:
    template <class T>
    friend class Ref;

    struct Life {
        int holders = 1;
        bool alive = true;
    };

    static void Release(Life* life);
    [[noreturn]] static void ThrowEmptyHandle();

    Life* m_life;
};

/// A weak handle. It reads as null once its target is destroyed; following an empty one throws, which ends the
/// running hook or handler with a line in the log.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->m_life : nullptr) {}
    template <class U>
    requires std::is_base_of_v<Tracked, U> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : Ref(other.m_target, other.m_life) {}
    Ref(Ref&& other) noexcept { Swap(other); }
    ~Ref() {
        if (m_life) Tracked::Release(m_life);
    }

    Ref& operator=(Ref other) noexcept {
        Swap(other);
        return *this;
    }

    T* Get() const { return m_life && m_life->alive ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!Get()) Tracked::ThrowEmptyHandle();
        return m_target;
    }
    T& operator*() const { return *operator->(); }

private:
    Ref(T* target, Tracked::Life* life) : m_target(target), m_life(life) {
        if (life) ++life->holders;
    }

    void Swap(Ref& other) noexcept {
        std::swap(m_target, other.m_target);
        std::swap(m_life, other.m_life);
    }

    T* m_target = nullptr;
    Tracked::Life* m_life = nullptr;
};

/// Whoever a listener, callback or routine belongs to; it is dropped with them.
using Owner = Ref<const Tracked>;

/// Logs the exception that is being handled, with the path of whoever it escaped from.
void ReportException(const Tracked* culprit);

/// Runs `work`. An exception that escapes it is logged, and the caller goes on.
template <class Work>
void Guarded(const Tracked* culprit, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportException(culprit);
    }
}

}  // namespace corallune
