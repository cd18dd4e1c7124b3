#pragma once

#include "shell/rig/pose.h"

namespace corallune::Rig2D {

/// Works out where a pose puts the bones, and keeps the swing of those that lag.
class Skeleton {
public:
    explicit Skeleton(const Rig& rig);

    /// `elapsed` is the time since the last pose.
    void Take(const Pose& pose, float elapsed);
    /// From a slot's own space to the rig's.
    Affine Placement(const SlotData& slot) const { return m_bones[slot.bone].carry * RestPlacement(slot); }
    static Affine RestPlacement(const SlotData& slot);
    /// Where the slot's joints take a point of it; both are places in the rest pose of the slot's bone.
    Vec2 Bend(const SlotData& slot, Vec2 point) const;

private:
    struct Bone {
        BonePose pose;
        /// From the rest pose to this one.
        Affine carry;
        /// Of the bone and all above it, in degrees.
        float turn = 0;
        /// For a lagging bone: how far it has been pulled along, and how far and fast it swings, all in degrees.
        std::optional<float> pull;
        float swing = 0;
        float swingSpeed = 0;
    };

    static void Swing(Bone& bone, float pull, float elapsed);

    const Rig& m_rig;
    std::vector<Bone> m_bones;
};

}  // namespace corallune::Rig2D
