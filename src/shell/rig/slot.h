#pragma once

#include "engine/render/batcher.h"
#include "engine/scene/component.h"

namespace corallune::Rig2D {

class Armature;
class Attachment;
class Skeleton;
class SpriteMesh;
struct SlotData;
struct TextureFrame;

/// On each child object through which an armature shows one of its rig's slots.
class Slot : public Component {
public:
    /// Multiplies the colour that the rig gives the slot.
    Color color;

    static void Describe(Type<Slot>& type);

private:
    friend class Armature;

    /// Gives the object what the slot needs; it may have it already, from a scene or as a copy.
    void Equip(const SlotData& data, Armature& owner);
    /// `zoom` is the armature's units to a world unit.
    void Place(const SlotData& data, const Skeleton& skeleton, float depth, float zoom);
    /// With no frame it shows nothing.
    void Show(const TextureFrame* frame, Color tint, bool byRenderer);
    void Bend(const SlotData& data, const Skeleton& skeleton);
    /// In place of its renderer; `placement` is the armature's.
    void Draw(Batcher& batcher, const Affine& placement, Fill fill) const;

    Ref<Attachment> m_attachment;
    Ref<SpriteMesh> m_mesh;
    Ref<Armature> m_child;
    bool m_shown = false;
};

}  // namespace corallune::Rig2D
