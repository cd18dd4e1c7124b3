#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corallune {

/// A small generator that gives the same numbers for a seed on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint32_t Next() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
    }

    /// From 0 up to 1.
    float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, and without, `end`; `min` when there is nothing between them.
    int Range(int min, int end) { return end <= min ? min : min + static_cast<int>(Next() % (end - min)); }

private:
    std::uint64_t m_state;
};

/// The world's own stream, seeded by its options.
namespace Random {

RandomStream& Stream();

inline float Value() {
    return Stream().Value();
}

inline float Range(float min, float max) {
    return Stream().Range(min, max);
}

inline int Range(int min, int end) {
    return Stream().Range(min, end);
}

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

/// Like "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string Guid();

}  // namespace Random
}  // namespace corallune
