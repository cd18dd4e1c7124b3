/*
 * Tweens maskSize in place and leaves it to the mask to pass each value to its materials; a
 * SpriteMask does that only while updateAlways is set.
 */
#include "shell/effects/mask_tweeners.h"

#include "engine/time/tween.h"

namespace corallune {

template <class Mask>
void MaskTweener<Mask>::Describe(Type<MaskTweener>& type) {
    type.Field("mask", &MaskTweener::mask);
    type.Field("targetRect", &MaskTweener::targetRect);
    type.Field("tweenTime", &MaskTweener::tweenTime);
    type.Field("tweenDelay", &MaskTweener::tweenDelay);
    type.Field("OnComplete", &MaskTweener::OnComplete);
    type.Handler("play", static_cast<void (MaskTweener::*)()>(&MaskTweener::play));
}

template <class Mask>
void MaskTweener<Mask>::Start() {
    if (!mask) mask = Get<Mask>();
}

template <class Mask>
void MaskTweener<Mask>::play(float time, Ease e) {
    TweenField(mask, &ClipMask::maskSize, targetRect, time).Delay(tweenDelay).Ease(e).OnComplete(this, [this] {
        OnComplete();
    });
}

// The template's bodies are in this source, so each mask type needs its own instantiation here for
// other sources to link.
template class MaskTweener<SpriteMask>;
template class MaskTweener<SpriteTextureRectMask>;

REGISTER_COMPONENT(SpriteMaskTweener);
REGISTER_COMPONENT(SpriteTextureRectMaskTweener);

}  // namespace corallune
