/*
 * Keeps where an object is relative to its parent and works out from that where it is in the
 * world. The setters store a local value and mark the object and what is below it as moved;
 * `Place` builds the matrix anew on top of the parent's and clears the mark.
 */
#include "engine/scene/scene_object.h"

namespace corallune {
namespace {

/// Inside a mirror, turns go the other way.
Vec3 TurnSense(const SceneObject& parent) {
    // Mirrored on both x and y, a parent is only turned half round, so the sense stays.
    const Vec3 scale = parent.Scale();
    return {1, 1, scale.x * scale.y < 0 ? -1 : 1};
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    m_position = position;
    MarkMoved();
}

void SceneObject::SetLocalAngles(Vec3 angles) {
    m_angles = angles;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal().Point(position) : position);
}

Vec3 SceneObject::Angles() const {
    // With the parent's z at 30 and its scale (-1, 1, 1), a local z of 10 gives 30 - 10 = 20;
    // `SetAngles` turns 20 back into (20 - 30) * -1 = 10.
    return m_parent ? m_parent->Angles() + m_angles * TurnSense(*m_parent) : m_angles;
}

void SceneObject::SetAngles(Vec3 angles) {
    SetLocalAngles(m_parent ? (angles - m_parent->Angles()) * TurnSense(*m_parent) : angles);
}

Vec3 SceneObject::Scale() const {
    return m_parent ? m_parent->Scale() * m_scale : m_scale;
}

void SceneObject::MarkMoved() {
    // What is below a moved object is marked already: nothing is placed before its parent.
    if (std::exchange(m_moved, true)) return;
    for (SceneObject* child : m_children) child->MarkMoved();
}

void SceneObject::Place() const {
    const Affine local = Affine::Compose(m_position, m_angles, m_scale);
    m_toWorld = m_parent ? m_parent->ToWorld() * local : local;
    m_moved = false;
}

}  // namespace corallune
