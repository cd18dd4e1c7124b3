/*
 * Shows one slot of a rig on a scene object, as a plain quad, a bendable grid or a whole child
 * armature. `Equip` picks one of these and has to come first. `Place` then writes the object's
 * transform, `Show` sets frame and colour, and `Bend` shapes the grid if `Show` left it visible.
 * `Draw` reuses that state to put the same picture into a batch.
 */
#include "shell/rig/slot.h"

#include "shell/rig/armature.h"
#include "shell/rig/skeleton.h"
#include "shell/rig/sprite_frame.h"
#include "shell/rig/sprite_mesh.h"

namespace corallune::Rig2D {

REGISTER_COMPONENT(Slot);

void Slot::Describe(Type<Slot>& type) {
    type.Field("color", &Slot::color);
}

void Slot::Equip(const SlotData& data, Armature& owner) {
    if (data.child) {
        m_child = Get<Armature>();
        if (!m_child) m_child = Object().Add<Armature>([&](Armature& child) { child.rig = data.child; });
        m_child->m_holder = owner;
        owner.sonArmatures.push_back(m_child);
        // A child slot gets no attachment, so `Show` and `Bend` do nothing for it.
        return;
    }
    if (data.joints.empty()) {
        SpriteFrame& quad = Object().GetOrAdd<SpriteFrame>();
        // Set before the quad is made, because `CreateQuad` may look up its frame by name there.
        quad.textureFrames = owner.textureFrames;
        quad.CreateQuad();
        m_attachment = quad;
    } else {
        constexpr float CELLS_TO_A_JOINT = 6;
        m_attachment = m_mesh = Object().GetOrAdd<SpriteMesh>();
        // The bend at a joint is as wide as the softness, so about six cells share it: 0.6 gives
        // cells of 0.1.
        m_mesh->cellSize = data.softness / CELLS_TO_A_JOINT;
    }
    owner.attachments.emplace_back(m_attachment->meshRenderer());
}

void Slot::Place(const SlotData& data, const Skeleton& skeleton, float depth, float zoom) {
    // A scene object can't be sheared, so a turned piece under a squashed bone keeps its area and its upright.
    const Affine placement = skeleton.Placement(data);
    const float height = glm::length(placement.y);
    const Vec2 up = height > 0 ? Vec2(placement.y) / height : Vec2(0, 1);
    // The cross product with `up` keeps width times height equal to the placement's determinant,
    // so a mirrored piece gets a negative width. A height of 0 falls back to a plain upright
    // above, which avoids dividing by it.
    const float width = placement.x.x * up.y - placement.x.y * up.x;
    Object().SetLocalPosition(Vec3(Vec2(placement.origin), depth) * zoom);
    Object().SetLocalAngle(Degrees(std::atan2(-up.x, up.y)));
    Object().SetLocalScale(Vec3(width, height, 1) * zoom);
}

void Slot::Show(const TextureFrame* frame, Color tint, bool byRenderer) {
    if (!m_attachment) return;
    // Stays true when `byRenderer` is false: the renderer is off then, but `Bend` and `Draw` still
    // work.
    m_shown = frame && tint.a > 0;
    m_attachment->meshRenderer().SetEnabled(m_shown && byRenderer);
    if (!m_shown) return;
    m_attachment->SetFrame(frame);
    if (tint == m_attachment->color()) return;
    m_attachment->SetColor(tint);
    m_attachment->UpdateVertexColor();
}

void Slot::Bend(const SlotData& data, const Skeleton& skeleton) {
    if (!m_mesh || !m_shown) return;
    const Affine toRig = Skeleton::RestPlacement(data);
    const Affine toSlot = toRig.Inverse();
    // The grid is bent in the bone's rest pose, since the object's own transform already carries
    // the bone's movement. Using the posed placement here would apply it twice.
    m_mesh->Bend([&](Vec2 flat) { return Vec2(toSlot.Point(skeleton.Bend(data, toRig.Point(flat)))); });
}

void Slot::Draw(Batcher& batcher, const Affine& placement, Fill fill) const {
    const SceneObject& object = Object();
    if (!object.IsActive()) return;
    // The object's local transform comes from `Place`, so its zoom is already in it.
    const Affine own = placement * Affine::Compose(object.LocalPosition(), object.LocalAngles(), object.LocalScale());
    if (m_child) m_child->DrawPieces(batcher, own, fill);
    if (!m_attachment || !m_shown) return;
    fill.texture = m_attachment->frame()->uiMaterial->MainTexture().get();
    batcher.Add(own, *m_attachment->meshRenderer().mesh, fill);
}

}  // namespace corallune::Rig2D
