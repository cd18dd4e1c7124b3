#pragma once

#include "engine/time/tween_handle.h"

namespace corallune {

/// What one kind of tween does to its target. Neither step is called once the target is gone.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    /// Reads the start value, once.
    virtual void Begin([[maybe_unused]] bool relative) {}
    /// From 0 to 1, and beyond them where the ease overshoots.
    virtual void Apply(float progress) = 0;
};

/// Tells which tweens of a target write the same thing.
struct TweenChannel {
    /// Any address that stands for the property; with none, the tween gives way to no other.
    const void* property = nullptr;
    /// Its axes or colour channels, as bits.
    unsigned parts = ~0u;
    /// It belongs to the target's scene object, and so outlives a component that was given as the target.
    bool ofObject = false;
};

/// An empty target is logged, and gives an empty handle.
Tween StartTween(TweenTarget target, std::unique_ptr<TweenTrack> track, float seconds, TweenChannel channel = {});

/// Exactly `to` at progress 1.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

inline Rect Blend(const Rect& from, const Rect& to, float progress) {
    const Vec2 corner = Blend(from.Min(), to.Min(), progress), size = Blend(from.Size(), to.Size(), progress);
    return {corner.x, corner.y, size.x, size.y};
}

/// Tweens a float, vector, colour or rectangle behind a getter and a setter. They may capture `target` plainly.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween TweenProperty(TweenTarget target, Get get, Set set, std::type_identity_t<T> to, float seconds,
                    TweenChannel channel = {}) {
    struct Track : TweenTrack {
        Track(Get get, Set set, T to) : get(std::move(get)), set(std::move(set)), to(to) {}

        void Begin([[maybe_unused]] bool relative) override {
            from = get();
            if constexpr (!std::same_as<T, Rect>) to = relative ? from + to : to;
        }
        void Apply(float progress) override { set(Blend(from, to, progress)); }

        Get get;
        Set set;
        T from{}, to;
    };
    return StartTween(target, std::make_unique<Track>(std::move(get), std::move(set), to), seconds, channel);
}

/// A vector of a scene object that tweens can move, shake and punch.
struct ObjectProperty {
    Vec3 (*get)(SceneObject&);
    void (*set)(SceneObject&, Vec3);
    /// Another property that is only a different view of the same thing.
    const ObjectProperty* sameAs = nullptr;
};

extern const ObjectProperty LOCAL_POSITION, WORLD_POSITION, LOCAL_SCALE, LOCAL_ANGLES, WORLD_ANGLES;

enum Axes : unsigned { AXIS_X = 1, AXIS_Y = 2, AXIS_Z = 4, AXES_XY = 3, AXES_XYZ = 7 };

/// The other axes are left to whoever else sets them.
Tween TweenTo(TweenTarget target, const ObjectProperty& property, Vec3 to, float seconds, Axes axes = AXES_XYZ);

}  // namespace corallune
