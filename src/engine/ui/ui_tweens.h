#pragma once

#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

/// The tweens of UI elements. Graphics and canvas groups fade with the ordinary `Fade`.
namespace corallune {

/// Of the object's rectangle, for `Jump`, `Shake` and `Punch`.
extern const ObjectProperty ANCHORED_POSITION;

/// The target of these five is a scene object with a rectangle, or any component of one.
Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds);
Tween MoveAnchoredX(TweenTarget target, float to, float seconds);
Tween MoveAnchoredY(TweenTarget target, float to, float seconds);
Tween ShakeAnchored(TweenTarget target, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween Resize(TweenTarget target, Vec2 to, float seconds);

Tween FillTo(Ref<Image> image, float amount, float seconds);
/// To a normalised position.
Tween ScrollTo(Ref<ScrollView> view, Vec2 to, float seconds);
/// Along x for `axis` 0 and y for 1; the other is left to the finger and to other tweens.
Tween ScrollAlong(Ref<ScrollView> view, int axis, float to, float seconds);
/// When its delay ends, `words` replace the text and appear character by character, each where it will stay.
Tween TypeText(Ref<Text> text, std::string words, float seconds);

}  // namespace corallune
