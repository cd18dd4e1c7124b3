#pragma once

#include "engine/scene/codec.h"

namespace corallune {

// clang-format off
/// `Default` is `OutQuad`.
enum class Ease {
    Default, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
};

ENUM_NAMES(Ease, Default, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);
// clang-format on

/// How far a move has come when the share `t` of its time has passed. Exactly 0 and 1 at the ends and beyond them.
float Eased(Ease ease, float t);

}  // namespace corallune
