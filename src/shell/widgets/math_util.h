#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace corallune::MathUtil {

/// Gives the same area a width and a height that are not negative.
void FlipNegative(Rect& rect);

/// Flips both first. Rectangles that only touch do not intersect.
bool Intersect(Rect& a, Rect& b);

/// A shuffled copy.
template <class T>
std::vector<T> RandomSort(std::vector<T> items) {
    Random::Shuffle(items);
    return items;
}

}  // namespace corallune::MathUtil
