/*
 * Turns a pose into one transform for each bone, then places slots and bends points by those
 * transforms. `Take` must run before `Placement` and `Bend`, which read what it left in `m_bones`.
 * Swing alone carries over from one pose to the next.
 */
#include "shell/rig/skeleton.h"

#include <algorithm>

namespace corallune::Rig2D {
namespace {

constexpr float STIFFNESS = 55;
constexpr float DAMPING = 6;
constexpr float WIDEST_SWING = 20;
/// What hangs from a joint swings back this many degrees for each unit that the joint moves sideways.
constexpr float DRAG = 30;

}  // namespace

Skeleton::Skeleton(const Rig& rig) : m_rig(rig), m_bones(rig.bones.size()) {}

void Skeleton::Take(const Pose& pose, float elapsed) {
    const Bone outside;
    // A bone reads its parent's result from this same pass, so the rig must list parents before
    // their children.
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const BoneData& data = m_rig.bones[i];
        const Bone& parent = data.parent < 0 ? outside : m_bones[data.parent];
        Bone& bone = m_bones[i];
        bone.pose = pose.bones[i];
        if (data.lag > 0) {
            Swing(bone, parent.turn + DRAG * parent.carry.Point(data.at).x, elapsed);
            bone.pose.turn += bone.swing * data.lag;
        }
        bone.turn = parent.turn + bone.pose.turn;
        Affine own = Affine::Compose({data.at + bone.pose.move, 0}, {0, 0, bone.pose.turn}, {bone.pose.scale, 1});
        // Moves the pivot from the rig's origin to the bone's joint. Without it, a turn would also
        // fling the bone around that origin.
        own.origin = own.Point(-data.at);
        bone.carry = parent.carry * own;
    }
}

void Skeleton::Swing(Bone& bone, float pull, float elapsed) {
    // The first pull has nothing to differ from, so it starts no swing. Later, a joint that moves
    // 0.1 to the right adds 3 to the pull and takes 3 degrees off the swing.
    bone.swing = std::clamp(bone.swing - (pull - bone.pull.value_or(pull)), -WIDEST_SWING, WIDEST_SWING);
    bone.pull = pull;
    bone.swingSpeed -= (STIFFNESS * bone.swing + DAMPING * bone.swingSpeed) * elapsed;
    bone.swing += bone.swingSpeed * elapsed;
}

Affine Skeleton::RestPlacement(const SlotData& slot) {
    return Affine::Compose({slot.at, 0}, {0, 0, slot.angle}, {slot.scale, 1});
}

Vec2 Skeleton::Bend(const SlotData& slot, Vec2 point) const {
    // Each joint turns a point by a share of its angle. Unlike averaging positions, this keeps an elbow round.
    Vec2 bent = point;
    // Later joints go first, while their pivots are still at rest; earlier ones then carry the
    // result along.
    for (auto joint = slot.joints.rbegin(); joint != slot.joints.rend(); ++joint) {
        const BoneData& data = m_rig.bones[*joint];
        // Measured on the unbent point, so the joints don't affect each other's shares. With a
        // softness of 0.6 the share is 0 at 0.3 before the joint, a half at it and 1 at 0.3
        // beyond.
        const float beyond = glm::dot(point - data.at, glm::normalize(data.at - m_rig.bones[data.parent].at));
        const float share = glm::smoothstep(-slot.softness / 2, slot.softness / 2, beyond);
        if (share > 0) bent = m_bones[*joint].pose.Carry(bent, data.at, share);
    }
    return bent;
}

}  // namespace corallune::Rig2D
