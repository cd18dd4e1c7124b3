#pragma once

#include "engine/time/ease.h"
#include "shell/effects/clip_masks.h"

namespace corallune {

/// Grows, shrinks or moves a mask's window.
template <class Mask>
class MaskTweener : public Component {
public:
    /// Without one, the mask on its own object.
    Ref<Mask> mask;
    Rect targetRect;
    float tweenTime = 1;
    float tweenDelay = 0;
    SceneEvent<> OnComplete;

    static void Describe(Type<MaskTweener>& type);

    void play() { play(tweenTime, Ease::Linear); }
    void play(float time, Ease e);

protected:
    void Start() override;
};

class SpriteMaskTweener : public MaskTweener<SpriteMask> {};
class SpriteTextureRectMaskTweener : public MaskTweener<SpriteTextureRectMask> {};

}  // namespace corallune
