#pragma once

#include <functional>
#include <utility>

namespace corallune {

/// The part of `WorldStatic` that the world sees.
class WorldStatics {
public:
    static void ResetAll();

protected:
    static void Enrol(std::function<void()> reset);
};

/// A static variable that starts fresh with each world: `static inline WorldStatic<bool> isOnUI;`.
/// (A static `Ref` needs no such help: it empties when its world ends.)
template <class T>
class WorldStatic : WorldStatics {
public:
    WorldStatic() {
        Enrol([this] { m_value = T{}; });
    }
    explicit WorldStatic(const T& initial) : m_value(initial) {
        Enrol([this, initial] { m_value = initial; });
    }
    WorldStatic(const WorldStatic&) = delete;

    WorldStatic& operator=(T value) {
        m_value = std::move(value);
        return *this;
    }

    operator T&() { return m_value; }
    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value{};
};

}  // namespace corallune
