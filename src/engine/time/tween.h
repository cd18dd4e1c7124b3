#pragma once

#include "engine/time/tween_track.h"

/// The kinds of tween; `Tween` has the rules that they share. In those of placement, a component stands for its object.
namespace corallune {

/// In the world. A `Vec2` leaves z alone.
Tween Move(TweenTarget target, Vec3 to, float seconds);
Tween Move(TweenTarget target, Vec2 to, float seconds);
Tween MoveX(TweenTarget target, float to, float seconds);
Tween MoveY(TweenTarget target, float to, float seconds);

Tween MoveLocal(TweenTarget target, Vec3 to, float seconds);
Tween MoveLocal(TweenTarget target, Vec2 to, float seconds);
Tween MoveLocalX(TweenTarget target, float to, float seconds);
Tween MoveLocalY(TweenTarget target, float to, float seconds);
Tween MoveLocalZ(TweenTarget target, float to, float seconds);

Tween Scale(TweenTarget target, Vec3 to, float seconds);
Tween Scale(TweenTarget target, float to, float seconds);
Tween ScaleX(TweenTarget target, float to, float seconds);
Tween ScaleY(TweenTarget target, float to, float seconds);

/// `Whole` goes all the way to the number given: a full turn for 360, two for 720. A relative turn is always whole.
enum class Turn { Shortest, Whole };

/// In degrees; a single number is the angle about z.
Tween Rotate(TweenTarget target, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween Rotate(TweenTarget target, float to, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(TweenTarget target, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(TweenTarget target, float to, float seconds, Turn turn = Turn::Shortest);

/// Arcs that rise `height` above the straight way. This and the kinds below are linear unless given an ease.
Tween Jump(TweenTarget target, const ObjectProperty& property, Vec3 to, float height, int jumps, float seconds);

inline Tween JumpLocal(TweenTarget target, Vec3 to, float height, int jumps, float seconds) {
    return Jump(target, LOCAL_POSITION, to, height, jumps, seconds);
}

/// Darts to and fro in x and y, `vibrato` times a second, ever less far, and ends where it began. Each dart strays
/// up to `randomness` degrees from going straight back.
Tween Shake(TweenTarget target, const ObjectProperty& property, float seconds, float strength, int vibrato = 10,
            float randomness = 90);
/// Swings out by `push` and springs back, `swings` times in all, ever less far.
Tween Punch(TweenTarget target, const ObjectProperty& property, Vec3 push, float seconds, int swings = 3);

/// At an even pace along a smooth curve from where it is through `points`, which are local positions.
/// A closed path leads back to its start.
Tween FollowPath(TweenTarget target, std::vector<Vec2> points, float seconds, bool closed = false);

/// Hands `set` the values from `from` to `to`, for as long as `owner` lives.
template <class T, class Set>
Tween TweenValue(TweenTarget owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return TweenProperty(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

/// Any public field: `TweenField(source, &AudioSource::volume, 0, 2)`.
template <class Target, class T, class Class>
Tween TweenField(Target&& target, T Class::*field, std::type_identity_t<T> to, float seconds) {
    auto* holder = PointerTo(target);
    T* value = holder ? &(holder->*field) : nullptr;
    return TweenProperty(
        holder, [value] { return *value; }, [value](const T& now) { *value = now; }, to, seconds, {value});
}

/// Of anything with a public `color`.
template <class Target>
Tween Tint(Target&& target, Color to, float seconds) {
    return TweenField(target, &std::remove_pointer_t<decltype(PointerTo(target))>::color, to, seconds);
}

/// Of anything with a public `color`, or else a public `alpha`.
template <class Target>
Tween Fade(Target&& target, float to, float seconds) {
    auto* holder = PointerTo(target);
    if constexpr (requires { holder->color.a; }) {
        Color* color = holder ? &holder->color : nullptr;
        return TweenProperty(
            holder, [color] { return color->a; }, [color](float alpha) { color->a = alpha; }, to, seconds, {color, 1});
    } else {
        return TweenField(holder, &std::remove_pointer_t<decltype(holder)>::alpha, to, seconds);
    }
}

}  // namespace corallune
