/*
 * Computes the pose of bones and slots at a moment. Rest sets the starting values, and each Mix
 * lays a clip over them: moves and turns add up, scales and colours multiply, pictures and orders
 * replace. Mix goes through a clip's layers and then applies the value that Sample finds on each
 * track. Approach blends two finished poses of the same rig.
 */
#include "shell/rig/pose.h"

#include <algorithm>
#include <cmath>

namespace corallune::Rig2D {
namespace {

using Property = Track::Property;

/// Nothing before the first key of a track that only steps.
std::optional<Vec4> Sample(const Track& track, float time) {
    if (track.period > 0) {
        // The first key is the amplitude: with period 2 and phase 0, time 0.5 gives the full
        // swing. A scale swings around 1.
        const Vec4 swing = track.keys.front().value * std::sin(Radians(360 * (time / track.period + track.phase)));
        return track.property == Property::Scale ? 1.f + swing : swing;
    }
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Track::Key::time);
    const bool steps = track.property == Property::Show || track.property == Property::Order;
    if (next == track.keys.begin()) return steps ? std::nullopt : std::optional(next->value);
    const Track::Key& last = *std::prev(next);
    if (steps || next == track.keys.end()) return last.value;
    // The next key is later than the time and the last one isn't, so the divisor is above zero
    // even when keys share a time.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

float WeightOf(const Clip::Layer& layer, float time) {
    // The distance to the nearer end: for a layer from 1 to 5 with fade 0.5, times 1.25 and 4.75
    // are both halfway through a fade.
    const float inside = std::min(time - layer.at, layer.until.value_or(INFINITY) - time);
    if (inside < 0) return 0;
    return layer.fade > 0 ? Eased(Ease::InOutSine, inside / layer.fade) : 1;
}

}  // namespace

Vec2 BonePose::Carry(Vec2 point, Vec2 joint, float share) const {
    // Share 0 leaves the point where it is; share 0.5 of a turn by 90 carries it 45 degrees around
    // the joint.
    const Vec2 arm = (point - joint) * Lerp(Vec2(1), scale, share);
    const float angle = Radians(turn * share);
    return joint + move * share + arm * std::cos(angle) + Vec2(-arm.y, arm.x) * std::sin(angle);
}

void Pose::Rest(const Rig& rig) {
    bones.assign(rig.bones.size(), {});
    slots.clear();
    for (const SlotData& slot : rig.slots)
        slots.push_back({slot.hidden ? SlotData::NOTHING : slot.picture, slot.color});
}

void Pose::Mix(const Rig& rig, const Clip& clip, double time, float weight) {
    const bool wraps = clip.loop && clip.length > 0;
    // Wrapped as a double, since the clock of the clips that always run keeps growing: length 2 at
    // time 5 gives 1.
    const auto now = static_cast<float>(wraps ? std::fmod(time, clip.length) : std::min<double>(time, clip.length));
    for (const Clip::Layer& layer : clip.layers) {
        const float share = WeightOf(layer, now);
        if (share > 0) Mix(rig, rig.clips[layer.clip], now - layer.at, weight * share);
    }
    // After the layers, so that the clip's own pictures and orders win.
    for (const Track& track : clip.tracks) Apply(track, now, weight);
}

void Pose::Apply(const Track& track, float time, float weight) {
    const std::optional<Vec4> value = Sample(track, time);
    if (!value) return;
    // Starts from 1, which changes nothing when multiplied: scale 2 at weight 0.5 gives 1.5.
    const Vec4 factor = Lerp(Vec4(1), *value, weight);
    switch (track.property) {
        case Property::Move: bones[track.target].move += Vec2(*value) * weight; break;
        case Property::Turn: bones[track.target].turn += value->x * weight; break;
        case Property::Scale: bones[track.target].scale *= Vec2(factor); break;
        case Property::Color:
        case Property::Alpha:
            slots[track.target].color = slots[track.target].color * Color{factor.x, factor.y, factor.z, factor.w};
            break;
        case Property::Show:
            if (weight >= 0.5f && value->x != Track::BENEATH) slots[track.target].picture = static_cast<int>(value->x);
            break;
        case Property::Order:
            if (weight >= 0.5f) slots[track.target].order = value->x;
            break;
    }
}

void Pose::Approach(const Pose& other, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& goal = other.bones[i];
        // The turn takes the short way: a goal of 350 and a turn of 10 at share 0.5 give 360, not
        // 180.
        bones[i] = {Lerp(bones[i].move, goal.move, share),
                    goal.turn + DeltaDegrees(goal.turn, bones[i].turn) * (1 - share),
                    Lerp(bones[i].scale, goal.scale, share)};
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Mixed before the slot is overwritten, because the colour blends while picture and order
        // switch at half.
        const Color color = Lerp(slots[i].color, other.slots[i].color, share);
        if (share >= 0.5f) slots[i] = other.slots[i];
        slots[i].color = color;
    }
}

}  // namespace corallune::Rig2D
