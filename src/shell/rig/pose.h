#pragma once

#include "shell/rig/rig.h"

namespace corallune::Rig2D {

/// How a bone differs from its rest pose.
struct BonePose {
    Vec2 move{0};
    float turn = 0;
    Vec2 scale{1};

    /// Where a point gets to when a `share` of this change is made about `joint`.
    Vec2 Carry(Vec2 point, Vec2 joint, float share) const;
};

struct SlotPose {
    int picture = SlotData::NOTHING;
    Color color;
    float order = 0;
};

/// The state of all bones and slots of one rig at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    void Rest(const Rig& rig);
    /// Lays a clip over what the pose already holds.
    void Mix(const Rig& rig, const Clip& clip, double time, float weight = 1);
    /// Goes a `share` of the way to another pose. What can't be blended changes half-way.
    void Approach(const Pose& other, float share);

private:
    void Apply(const Track& track, float time, float weight);
};

}  // namespace corallune::Rig2D
