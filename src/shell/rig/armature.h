#pragma once

#include "engine/render/renderer.h"
#include "engine/time/animator.h"
#include "shell/rig/texture_frames.h"

namespace corallune::Rig2D {

class Slot;
struct Clip;
struct Rig;

/// Shows a rig (see docs/rigs.md) through one child object for each slot, and poses it as its animator plays.
class Armature : public Component {
public:
    Asset<Rig> rig;
    /// Slots to show although the rig hides them, and slots to hide; child armatures follow these too.
    std::vector<std::string> show, hide;
    /// Raised with the name of each event that a clip passes.
    SceneEvent<std::string> onEvent;

    /// The names of the clips, in index order.
    std::vector<std::string> anims;
    Asset<TextureFrames> textureFrames;
    /// These two are filled when it wakes.
    std::vector<Ref<Renderer>> attachments;
    std::vector<Ref<Armature>> sonArmatures;
    /// Above 0.001 it makes the next change of `animIndex` a cross-fade.
    float crossFade = 0;

    Armature();
    ~Armature() override;
    static void Describe(Type<Armature>& type);

    /// Its speed 0 holds the armature, with its child armatures and the wait for a callback.
    Animator& animator();

    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    float animIndex() const { return m_animIndex; }
    /// Does nothing when the index is the same; -1 plays no clip.
    void SetAnimIndex(float index);

    /// `callBack` is called once the clip has played its length, unless a later playback comes first.
    /// Asking for the clip that was last asked for does not start it again.
    void PlayAnimationByIndex(int index, Callback<> callBack, float fadeDt);
    void PlayAnimationByIndex(int index);
    /// As `PlayAnimationByIndex(int)`, by the clip's name.
    void PlayAnimation(const std::string& animName);
    void PlayAnimation(const std::string& animName, float fadeDt);
    void PlayAnimation(const std::string& animName, Callback<> callBack, float fadeDt);

private:
    friend class ArmatureGraphic;
    friend class Slot;
    struct Posing;

    void OnLoaded() override;
    void Wake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    void ReportUnknownSlots(std::string_view field, const std::vector<std::string>& listed) const;

    /// -1 for a name that the rig lacks.
    int ClipIndex(const std::string& animName) const;
    Routine Playback(int index, Callback<> callBack);
    void PlayIndexedState();
    /// Child armatures follow the one that holds them, so that its cues and colours show in the same frame.
    void Animate();
    /// For the changes that a rig makes by itself.
    void FadeInto(const std::string& clip);
    void FollowClip();
    void PassCues(const Clip& clip, float after, float upTo);
    void MixPose();
    void ShowPose(float elapsed);
    bool IsInGraphic() const { return m_isGraphic || (m_holder && m_holder->IsInGraphic()); }
    void DrawPieces(Batcher& batcher, const Affine& placement, Fill fill) const;
    /// Whether this armature, or one that holds it, has `slot` in that list.
    bool Lists(std::vector<std::string> Armature::*list, const std::string& slot) const;

    Ref<Animator> m_animator;
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    float m_animIndex = -1;
    float __leftAnimationTime = 0;
    Callback<> __callback;
    RoutineHandle m_playback;
    /// A canvas draws it, in canvas units, and its own renderers stay off.
    bool m_isGraphic = false;

    /// What a child armature is given by the one that holds it.
    Ref<const Armature> m_holder;
    Color m_tint;
    float m_thickness = 0.05f;

    std::unique_ptr<Posing> m_posing;
};

}  // namespace corallune::Rig2D
