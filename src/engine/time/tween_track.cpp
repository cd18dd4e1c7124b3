/*
 * Moves, turns, shakes and punches vectors of scene objects. Each public function builds an
 * ObjectTrack or a kind of it and passes it to ObjectTrack::Start, which binds the object and the
 * channel. Begin then reads the start value, and Apply computes a value that Set writes to the
 * chosen axes. Jump, Shake and Punch share Detour, which adds an offset to the straight way.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace corallune {

const ObjectProperty LOCAL_POSITION{[](SceneObject& object) { return object.LocalPosition(); },
                                    [](SceneObject& object, Vec3 value) { object.SetLocalPosition(value); }};
const ObjectProperty WORLD_POSITION{[](SceneObject& object) { return object.Position(); },
                                    [](SceneObject& object, Vec3 value) { object.SetPosition(value); },
                                    &LOCAL_POSITION};
const ObjectProperty LOCAL_SCALE{[](SceneObject& object) { return object.LocalScale(); },
                                 [](SceneObject& object, Vec3 value) { object.SetLocalScale(value); }};
const ObjectProperty LOCAL_ANGLES{[](SceneObject& object) { return object.LocalAngles(); },
                                  [](SceneObject& object, Vec3 value) { object.SetLocalAngles(value); }};
const ObjectProperty WORLD_ANGLES{[](SceneObject& object) { return object.Angles(); },
                                  [](SceneObject& object, Vec3 value) { object.SetAngles(value); }, &LOCAL_ANGLES};

namespace {

/// Goes straight from the start value to `to`.
class ObjectTrack : public TweenTrack {
public:
    // The property is kept by reference and its address marks the channel, so it must outlive the
    // tween.
    ObjectTrack(const ObjectProperty& property, Vec3 to, Axes axes) : m_to(to), m_axes(axes), m_property(property) {}

    static Tween Start(TweenTarget target, std::unique_ptr<ObjectTrack> track, float seconds) {
        const ObjectProperty& property = track->m_property;
        // The last value ties the tween to the scene object and not to a component given as the
        // target. That is what keeps the plain `m_object` pointer usable: TweenState applies
        // nothing once its subject is gone.
        const TweenChannel channel{property.sameAs ? property.sameAs : &property, track->m_axes, true};
        track->m_object = target.object;
        return StartTween(target, std::move(track), seconds, channel);
    }

    void Begin(bool relative) override {
        m_from = m_property.get(*m_object);
        // Turns an offset into an end value. It relies on being called once, since a second call
        // would add the start again.
        if (relative) m_to += m_from;
    }

    void Apply(float progress) override { Set(Blend(m_from, m_to, progress)); }

protected:
    void Set(Vec3 value) const {
        if (m_axes != AXES_XYZ) {
            // The other axes are read afresh each time, so changes made to them by others during
            // the tween survive.
            const Vec3 now = m_property.get(*m_object);
            for (int axis = 0; axis < 3; ++axis) {
                // The shift binds before the `&`. For AXES_XY (3), axis 2 tests bit 4 and finds
                // nothing, so z keeps its present value.
                if (!(m_axes & 1u << axis)) value[axis] = now[axis];
            }
        }
        m_property.set(*m_object, value);
    }

    Vec3 m_from, m_to;

private:
    Axes m_axes;
    const ObjectProperty& m_property;
    SceneObject* m_object = nullptr;
};

class TurnTrack : public ObjectTrack {
public:
    TurnTrack(const ObjectProperty& property, Vec3 to, Axes axes, Turn turn)
        : ObjectTrack(property, to, axes), m_turn(turn) {}

    void Begin(bool relative) override {
        ObjectTrack::Begin(relative);
        // A relative turn keeps the start as read, so turning by 720 makes two full turns.
        if (relative) return;
        for (int axis = 0; axis < 3; ++axis) {
            const float nearTo = m_turn == Turn::Shortest ? m_to[axis] : 0;
            // Shifts the start by whole turns and leaves the end as given. From 350 to 10, the
            // shortest way starts at -10 and turns by 20 instead of 340. Otherwise the start is
            // brought near 0, and the end keeps whatever full turns it holds.
            m_from[axis] = nearTo + DeltaDegrees(nearTo, m_from[axis]);
        }
    }

private:
    Turn m_turn;
};

/// The straight way, and on top of it an offset that depends on the progress.
template <class Offset>
Tween Detour(TweenTarget target, const ObjectProperty& property, Vec3 to, Axes axes, float seconds, Offset offset) {
    struct Track : ObjectTrack {
        Track(const ObjectProperty& property, Vec3 to, Axes axes, Offset offset)
            : ObjectTrack(property, to, axes), offset(std::move(offset)) {}
        // The straight part may overshoot with the ease, but the offset gets a progress within 0
        // to 1, which Shake needs to stay inside its list of stops.
        void Apply(float progress) override { Set(Blend(m_from, m_to, progress) + offset(Clamp01(progress))); }

        Offset offset;
    };
    return ObjectTrack::Start(target, std::make_unique<Track>(property, to, axes, std::move(offset)), seconds)
        .Ease(Ease::Linear);
}

// Samples a smooth curve through the points and walks it by distance, so that equal progress
// covers equal length however far apart the points lie.
class PathTrack : public ObjectTrack {
public:
    PathTrack(std::vector<Vec2> points, bool closed)
        : ObjectTrack(LOCAL_POSITION, {}, AXES_XY), m_points(std::move(points)), m_closed(closed) {}

    void Begin(bool relative) override {
        constexpr int SAMPLES = 16;
        // Only the start value is wanted here; `m_to` is not used, and the points are shifted by
        // the start themselves.
        ObjectTrack::Begin(false);
        for (Vec2& point : m_points) point += relative ? Vec2(m_from) : Vec2();
        // The start becomes the first point, after the shift, so that it is not moved itself.
        m_points.insert(m_points.begin(), Vec2(m_from));

        m_curve = {m_points.front()};
        m_distances = {0};
        // A closed path has one more leg, back to the start. Three given points make four with the
        // start: 3 legs and 48 samples when open, 4 legs and 64 samples when closed.
        const int legs = static_cast<int>(m_points.size()) - (m_closed ? 0 : 1);
        for (int sample = 1; sample <= legs * SAMPLES; ++sample) {
            // The last sample is share 0 of the leg after the last, which is exactly the final
            // point, or the start on a closed path.
            const Vec2 point = Spline(sample / SAMPLES, static_cast<float>(sample % SAMPLES) / SAMPLES);
            m_distances.push_back(m_distances.back() + glm::distance(m_curve.back(), point));
            m_curve.push_back(point);
        }
    }

    void Apply(float progress) override {
        const float distance = Clamp01(progress) * m_distances.back();
        // The first distance is 0 and `distance` is not below it, so `next` is at least 1. Being
        // strictly greater, the entry found also keeps the divisor below from being 0 where points
        // coincide.
        const size_t next = std::upper_bound(m_distances.begin(), m_distances.end(), distance) - m_distances.begin();
        // Reached at the end of the path, and at once if the path has no length.
        if (next == m_curve.size()) return Set(Vec3(m_curve.back(), 0));
        // With distances 0, 2 and 6, progress 0.5 gives distance 3, so `next` is 2 and the share
        // is 0.25.
        const float share = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
        Set(Vec3(Lerp(m_curve[next - 1], m_curve[next], share), 0));
    }

private:
    Vec2 Point(int index) const {
        const int count = static_cast<int>(m_points.size());
        // A leg asks for one point before it and two after. A closed path wraps around, with
        // `count` added for index -1; an open one repeats its end points.
        return m_points[m_closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    }

    /// Catmull-Rom, from point `leg` to the next.
    Vec2 Spline(int leg, float t) const {
        const Vec2 a = Point(leg - 1), b = Point(leg), c = Point(leg + 1), d = Point(leg + 2);
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    std::vector<Vec2> m_points, m_curve;
    /// Along the curve, to each of its points.
    std::vector<float> m_distances;
    bool m_closed;
};

Tween TurnTo(TweenTarget target, const ObjectProperty& property, Vec3 to, float seconds, Axes axes, Turn turn) {
    return ObjectTrack::Start(target, std::make_unique<TurnTrack>(property, to, axes, turn), seconds);
}

}  // namespace

Tween TweenTo(TweenTarget target, const ObjectProperty& property, Vec3 to, float seconds, Axes axes) {
    return ObjectTrack::Start(target, std::make_unique<ObjectTrack>(property, to, axes), seconds);
}

Tween Rotate(TweenTarget target, Vec3 to, float seconds, Turn turn) {
    return TurnTo(target, WORLD_ANGLES, to, seconds, AXES_XYZ, turn);
}

Tween Rotate(TweenTarget target, float to, float seconds, Turn turn) {
    // All three axes get the angle, but the mask lets only z be written.
    return TurnTo(target, WORLD_ANGLES, Vec3(to), seconds, AXIS_Z, turn);
}

Tween RotateLocal(TweenTarget target, Vec3 to, float seconds, Turn turn) {
    return TurnTo(target, LOCAL_ANGLES, to, seconds, AXES_XYZ, turn);
}

Tween RotateLocal(TweenTarget target, float to, float seconds, Turn turn) {
    return TurnTo(target, LOCAL_ANGLES, Vec3(to), seconds, AXIS_Z, turn);
}

Tween Jump(TweenTarget target, const ObjectProperty& property, Vec3 to, float height, int jumps, float seconds) {
    return Detour(target, property, to, AXES_XYZ, seconds, [=](float progress) {
        // At progress 1 the product is a whole number and the share 0, so the last jump lands on
        // `to`.
        const float share = glm::fract(progress * static_cast<float>(jumps));
        // A parabola that is 0 at both ends and `height` in the middle: 4 * height * 0.5 * 0.5.
        return Vec3(0, 4 * height * share * (1 - share), 0);
    });
}

Tween Shake(TweenTarget target, const ObjectProperty& property, float seconds, float strength, int vibrato,
            float randomness) {
    // At least two, so that there is a stop between the two ends and the division by `darts - 1`
    // below is not by 0.
    const int darts = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    // The first and last stops remain zero, so the shake begins and ends at rest.
    std::vector<Vec2> stops(darts + 1);
    float angle = Random::Range(0.f, 360.f);
    for (int i = 1; i < darts; ++i) {
        // Fades from full strength to a small rest: 5 darts give 1, 3/4, 1/2 and 1/4 of it.
        const float reach = strength * static_cast<float>(darts - i) / static_cast<float>(darts - 1);
        stops[i] = reach * Vec2(std::cos(Radians(angle)), std::sin(Radians(angle)));
        // Each dart goes roughly to the opposite side, off by up to `randomness` degrees.
        angle += 180 + Random::Range(-randomness, randomness);
    }
    const auto offset = [darts, stops = std::move(stops)](float progress) {
        const float at = progress * static_cast<float>(darts);
        // At progress 1 this holds the index at the last dart, whose share is then 1, so that
        // `dart + 1` stays in the list.
        const int dart = std::min(static_cast<int>(at), darts - 1);
        return Vec3(Blend(stops[dart], stops[dart + 1], at - static_cast<float>(dart)), 0);
    };
    // With an offset of zero, relative makes the end equal to the start, so the straight part
    // stands still and only the offset moves.
    return Detour(target, property, {}, AXES_XY, seconds, offset).Relative();
}

Tween Punch(TweenTarget target, const ObjectProperty& property, Vec3 push, float seconds, int swings) {
    const auto offset = [=](float progress) {
        // Each swing is half a wave, and the sides alternate. With 3 swings, progress 0.5 gives
        // sin(270) * 0.5, half the push backwards. The last factor brings it to rest at the end.
        return push * std::sin(Radians(180 * progress * static_cast<float>(swings))) * (1 - progress);
    };
    return Detour(target, property, {}, AXES_XYZ, seconds, offset).Relative();
}

Tween FollowPath(TweenTarget target, std::vector<Vec2> points, float seconds, bool closed) {
    return ObjectTrack::Start(target, std::make_unique<PathTrack>(std::move(points), closed), seconds)
        .Ease(Ease::Linear);
}

}  // namespace corallune
