#pragma once

#include "interaction/drag/sprite_drag.h"
#include "interaction/tools/tool_effects.h"

namespace corallune {

struct Sprite;

/// A tool among the world's sprites. It sits beside a `SpriteDrag`, and dresses the drag with a picture, tips,
/// particles and sounds, all optional.
class SpriteTool : public Component {
public:
    Asset<Sprite> usedSprite;
    Ref<ParticleSystem> dragingParticle;
    /// Hidden when a drag begins, and shown during one.
    Ref<SceneObject> tips, draggingTips;
    /// The second is looped; the third is a spoken tip, at every pick-up.
    std::string beginDragSoundPath, draggingSoundPath, startDragSoundTipPath;

    /// The target's picture at rest.
    const Asset<Sprite>& defaultSprite() const { return m_defaultSprite; }

protected:
    /// What scenes call the fields above.
    struct FieldNames {
        const char *used, *particle, *tip, *draggingTip, *beginSound, *loopSound;
    };
    static constexpr FieldNames OWN_NAMES{"usedSprite",   "dragingParticle",    "tips",
                                          "draggingTips", "beginDragSoundPath", "draggingSoundPath"};
    static constexpr FieldNames FOAM_NAMES{"used",        "dragParticle",       "tip",
                                           "draggingTip", "startDragSoundPath", "dragingToolSoundPath"};

    template <class T>
    static void DescribeDressing(Type<T>& type, const FieldNames& names) {
        type.Field(names.used, &SpriteTool::usedSprite);
        type.Field(names.particle, &SpriteTool::dragingParticle);
        type.Field(names.tip, &SpriteTool::tips);
        type.Field(names.draggingTip, &SpriteTool::draggingTips);
        type.Field(names.beginSound, &SpriteTool::beginDragSoundPath);
        type.Field(names.loopSound, &SpriteTool::draggingSoundPath);
        type.Field("startDragSoundTipPath", &SpriteTool::startDragSoundTipPath);
    }

    void Start() override;
    void OnDisable() override { StopDragSound(); }

    virtual void OnBeginDragAction();
    virtual void OnDragAction() {}
    /// Leaves the picture as it is.
    virtual void OnEndDragAction();
    virtual void OnTweenBackAction() {}

    SpriteDrag& Drag() const { return Need<SpriteDrag>(); }
    void RememberPicture();
    void RestorePicture();

private:
    void StopDragSound();

    Ref<SpriteRenderer> m_renderer;
    Asset<Sprite> m_defaultSprite;
    bool m_sounding = false;
};

}  // namespace corallune
