/*
 * Shapes the progress of a move over time. `Eased` splits the enum value into a curve and a
 * direction by arithmetic, then gets the Out and InOut forms by mirroring and halving what `In`
 * returns.
 */
#include "engine/time/ease.h"

#include <cmath>
#include <numbers>

namespace corallune {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// In the order of `Ease`, which lists In, Out and InOut for each.
enum class Curve { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };

/// A ball dropped from 0 that comes to rest on 1 after three bounces.
float Drop(float t) {
    // Time is stretched so that the first fall lasts from 0 to 1. Each arc equals 1 at its edges:
    // the second runs from 1 to 2 and dips to 0.75 at 1.5.
    const float x = t * 2.75f;
    const auto arc = [x](float top, float halfWidth) { return (x - top) * (x - top) + 1 - halfWidth * halfWidth; };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float In(Curve curve, float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * PI / 2);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        // 1023 is 2 to the 10th less 1, so the curve ends on 1.
        case Curve::Expo: return (std::exp2(10 * t) - 1) / 1023;
        case Curve::Circ: return 1 - std::sqrt(1 - t * t);
        case Curve::Back: return t * t * (t + TEN_PERCENT_OVERSHOOT * (t - 1));
        case Curve::Elastic: return In(Curve::Expo, t) * std::cos((1 - t) * 2 * PI / 0.3f);
        case Curve::Bounce: return 1 - Drop(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Default) ease = Ease::OutQuad;

    // `OutQuad` has index 4: 4 / 3 picks `Quad` and 4 % 3 picks Out. Both enums must keep their
    // order.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = static_cast<Curve>(index / 3);
    switch (index % 3) {
        case 0: return In(curve, t);
        case 1: return 1 - In(curve, 1 - t);
        default: return t < 0.5f ? In(curve, 2 * t) / 2 : 1 - In(curve, 2 - 2 * t) / 2;
    }
}

}  // namespace corallune
