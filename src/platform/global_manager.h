#pragma once

#include "platform/ads/open_ads.h"
#include "platform/persistent_service.h"

namespace corallune {

/// Sets the frame rate and multi-touch at the start, and holds sound and game time while an ad covers the game.
class GlobalManager : public PersistentService<GlobalManager> {
public:
    static constexpr auto OBJECT_NAME = "[GlobalManager]";

    int frameRate = 60;
    bool multiTouchEnabled = false;
    SceneEvent<> onAppResume;
    /// When not set, these two are looked up by name as it wakes, and never again.
    Ref<SceneObject> adsManager;
    Ref<SceneObject> audioManager;

    static void Describe(Type<GlobalManager>& type);

    void OnAdsShow(AdType type);
    void OnAdsRemoved(AdType type);
    void OnApplicationWillEnterForeground() { onAppResume(); }

private:
    void Wake() override;
    void OnEnable() override;

    OpenAds m_openAds;
};

}  // namespace corallune
