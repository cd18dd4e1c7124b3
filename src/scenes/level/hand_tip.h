#pragma once

#include "engine/time/tween.h"

namespace corallune {

/// Shows `tip` going from one point of the world to another, over and over. Its first `Picture` fades after each
/// stroke.
template <class Picture>
Tween LoopHandTip(SceneObject& tip, Vec3 startPos, Vec3 endPos, float during) {
    tip.SetActive(true);
    Picture* hand = tip.GetBelow<Picture>();
    hand->color = Color::White();
    tip.SetPosition(startPos);
    tip.SetAsLastSibling();
    return Sequence(tip)
        .Then(Fade(hand, 1, 0.2f))
        .Then(Move(tip, endPos, during).Ease(Ease::OutSine))
        .Then(Fade(hand, 0, 0.2f))
        .Wait(0.2f)
        .Loops(FOREVER);
}

}  // namespace corallune
