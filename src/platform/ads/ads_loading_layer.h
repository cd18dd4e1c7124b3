#pragma once

#include "engine/core/world_static.h"
#include "engine/scene/component.h"

namespace corallune {

/// The cover that goes up before an interstitial, so that the ad does not cut into play without warning.
class AdsLoadingLayer : public Component {
public:
    enum class AdsLoadingStudio { Default, Brightwick };

    /// The overlays that are up and not yet due to go, oldest first.
    static inline WorldStatic<std::vector<Ref<AdsLoadingLayer>>> blocks;

    AdsLoadingStudio studio = AdsLoadingStudio::Default;
    Ref<SceneObject> spinner;

    static void Describe(Type<AdsLoadingLayer>& type);

    /// Puts an overlay up and runs `call` after `dt` seconds; 2.5 s after that one overlay goes.
    static void ShowAdsBlock(Callback<> call, float dt, AdsLoadingStudio sto);
    /// Destroys the newest overlay after `delay` seconds.
    static void Remove(float delay);
    static Routine DelayCallBack(float dt, Callback<> call);

private:
    void Wake() override;
    void Update() override;
};

ENUM_NAMES(AdsLoadingLayer::AdsLoadingStudio, Default, Brightwick);

}  // namespace corallune
