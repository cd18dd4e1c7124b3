/*
 * Applies the frame rate and multi-touch setting on waking, then follows the facade's ad events to
 * pause sound and freeze game time. The set of open ads decides when each comes back, since
 * full-screen ads can overlap.
 */
#include "platform/global_manager.h"

#include "engine/input/input.h"
#include "platform/bridge/on_phone.h"
#include "platform/plugin_manager.h"

namespace corallune {
namespace {

/// A scene change may be under way behind a cross-promotion.
bool StopsTime(AdType type) {
    return IsFullScreen(type) && type != AdType::AdTypeCrosspromoAds;
}

}  // namespace

REGISTER_COMPONENT(GlobalManager);

void GlobalManager::Describe(Type<GlobalManager>& type) {
    type.Field("frameRate", &GlobalManager::frameRate).Range(1, 240);
    type.Field("multiTouchEnabled", &GlobalManager::multiTouchEnabled);
    type.Field("onAppResume", &GlobalManager::onAppResume);
    type.Field("adsManager", &GlobalManager::adsManager);
    type.Field("audioManager", &GlobalManager::audioManager);
    type.Handler("OnApplicationWillEnterForeground", &GlobalManager::OnApplicationWillEnterForeground);
}

void GlobalManager::Wake() {
    // A later copy must not apply its own settings over those of the live one.
    if (!Claim()) return;
    Application::Current().targetFrameRate = frameRate;
    Input::SetMultiTouch(multiTouchEnabled);

    if (!adsManager) adsManager = SceneObject::Find("[AdsManager]");
    // Without a host there are no ads to miss.
    if (!adsManager) Log::Write(OnPhone() ? Log::Level::Error : Log::Level::Info, "adsManager is null");
    if (!audioManager) audioManager = SceneObject::Find("[AudioManager]");
}

void GlobalManager::OnEnable() {
    PluginManager& facade = PluginManager::Instance();
    // Enabling can happen more than once; removing first keeps one registration, so an ad doesn't
    // send "Pause" or "Resume" twice.
    facade.OnAdsShowHandler.Remove(this);
    facade.OnAdsRemoveHandler.Remove(this);
    facade.OnAdsShowHandler.Add(this, &GlobalManager::OnAdsShow);
    facade.OnAdsRemoveHandler.Add(this, &GlobalManager::OnAdsRemoved);
}

void GlobalManager::OnAdsShow(AdType type) {
    if (!IsFullScreen(type)) return;
    m_openAds.Open(type);
    if (audioManager) audioManager->Send("Pause");
    if (StopsTime(type)) Time::SetScale(0);
}

void GlobalManager::OnAdsRemoved(AdType type) {
    if (!IsFullScreen(type)) return;
    m_openAds.Close(type);
    if (audioManager && !m_openAds.Any(IsFullScreen)) audioManager->Send("Resume");
    // Sound and time have separate conditions. If an interstitial closes over an open
    // cross-promotion, time runs again at once, but the sound waits until the cross-promotion
    // closes too.
    if (StopsTime(type) && !m_openAds.Any(StopsTime)) Time::SetScale(1);
}

}  // namespace corallune
