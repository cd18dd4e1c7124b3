/*
 * Joins the game to its platform. Bridge scripts are built on first use and told this object's
 * name, so that the host's messages reach the handlers registered here. Ad notices update the set
 * of open ads, mute or restore the listener's volume, and then go out as events. When no rewarded
 * video can be shown, an interstitial may stand in for it, and its closing pays the reward.
 */
#include "platform/plugin_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/interop/interop.h"
#include "engine/scene/scenes.h"
#include "platform/bridge/android_helper.h"
#include "platform/bridge/on_phone.h"

namespace corallune {

using enum PluginManager::RequestRewardAdStatus;

REGISTER_COMPONENT(PluginManager);

void PluginManager::Describe(Type<PluginManager>& type) {
    type.Field("showBannerSceneIdx", &PluginManager::showBannerSceneIdx);
    // The strings are the message names a sender uses, as `ShareControllerScript::SaveImage` does
    // with "OnSaveImageSuccessed"; renaming one here cuts its sender off.
    type.Handler("OnShareSuccessed", &PluginManager::OnShareSuccessed);
    type.Handler("OnShareFailed", &PluginManager::OnShareFailed);
    type.Handler("OnSaveImageSuccessed", &PluginManager::OnSaveImageSuccessed);
    type.Handler("OnSaveImageFailed", &PluginManager::OnSaveImageFailed);
    type.Handler("onPermissionGranted", &PluginManager::onPermissionGranted);
    type.Handler("onPermissionDenied", &PluginManager::onPermissionDenied);
    type.Handler("NBViewDidShow", &PluginManager::OnNewsShown);
    type.Handler("NBViewDidNotShow", &PluginManager::OnNewsGone);
    type.Handler("NBViewDidClickCancel", &PluginManager::OnNewsGone);
    type.Handler("viewDidClickOK", &PluginManager::OnNewsGone);
    type.Handler("willShowStoreProductViewController", &PluginManager::OnRatingShown);
    type.Handler("dismissedStoreProductViewController", &PluginManager::OnRatingGone);
}

void PluginManager::Wake() {
    // A later copy must start neither a second banner wait nor a second ready notice.
    if (!Claim()) return;
    Run(CheckIfBannerCanShow());
    notifyGameIsReady();
}

void PluginManager::notifyGameIsReady() {
    try {
        // Builds the ads script first, so this object's name has been handed over before the host
        // hears that the game is ready.
        adsPlugin();
        Interop::ReadStatic("com.common.android.LaunchActivity", "actInstance").Call("gameIsReady");
    } catch (const JavaError& error) {
        Log::Info("Notifying the host that the game is ready went wrong: {}", error.what());
    }
}

// Checks at once and then every 1.5 seconds. With the default index of 1, scene 0 shows no banner,
// and the first check that finds scene 1 or higher requests it.
Routine PluginManager::CheckIfBannerCanShow() {
    while (Scenes::ActiveBuildIndex() < showBannerSceneIdx) co_await Seconds(1.5f);
    adsPlugin().ShowAd(AdType::AdTypeBannerAds);
}

// The setters have different names, so each accessor passes its own as a member pointer. The name
// is handed over once, when the slot is filled; later calls return the same script.
template <class Script>
Script& PluginManager::Introduced(std::optional<Script>& slot, void (Script::*handOverName)(const std::string&)) {
    if (!slot) (slot.emplace().*handOverName)(Name());
    return *slot;
}

AdsManagerScript& PluginManager::adsPlugin() {
    return Introduced(m_adsPlugin, &AdsManagerScript::SetCallbackObjectName);
}

InternalSDKManagerScript& PluginManager::internalSDk() {
    return Introduced(m_internalSDk, &InternalSDKManagerScript::setCallbackObjectNameForInternal);
}

ShareControllerScript& PluginManager::sharePlugin() {
    return Introduced(m_sharePlugin, &ShareControllerScript::SetCallbackObjectNameForShare);
}

RateToolScript& PluginManager::rateTool() {
    return Introduced(m_rateTool, &RateToolScript::SetCallbackObjectNameForRT);
}

RuntimePermissionScript& PluginManager::permissiom() {
    return Introduced(m_permissiom, &RuntimePermissionScript::setCallbackObjectName);
}

NewsBlastScript& PluginManager::newsBlast() {
    return Introduced(m_newsBlast, &NewsBlastScript::SetCallbackObjectNameForNB);
}

bool PluginManager::netAvailable() {
    return Application::Current().InternetReachable();
}

bool PluginManager::isWifi() {
    return netAvailable();  // The engine knows of no mobile data, so any link is a local one.
}

void PluginManager::RequestPermission() {
    constexpr int REQUEST_CODE = 100;
    // The answer arrives later as a message, "onPermissionGranted" or "onPermissionDenied", and
    // reaches the game through `OnPermissionAction`.
    permissiom().requestRuntimePermissions(REQUEST_CODE, kWriteExternalStorage);
}

void PluginManager::AnswerPermission(bool granted) {
    const Callback<bool> answer = OnPermissionAction;  // It may put another in its own place.
    answer(granted);
}

void PluginManager::QuitGame() {
    if (OnPhone()) AndroidHelper::getObj().Call("quitGame");
}

// Tries the video, then the interstitial, and shows a notice when neither is to be had. True means
// that an ad was taken up, not that a reward was earned; that comes through `OnAdsRewardHandler`.
bool PluginManager::ShowRewardAdOrShowCrossIfRewardNotReady() {
    if (adsPlugin().ShowAd(AdType::AdTypeRewardedAds)) return true;
    if (adsPlugin().ShowInterstitialWithLoading()) {
        _requestingRewardAdStatus = RequestRewardAdStatusCrossing;
        return true;
    }
    internalSDk().popAlertDialog("The video clip is not avaliable now. Please try it later! ");
    return false;
}

void PluginManager::OnAdsFailed(AdType type) {
    if (type == AdType::AdTypeInterstitialAds && _requestingRewardAdStatus == RequestRewardAdStatusCrossing) {
        _requestingRewardAdStatus = RequestRewardAdStatusFailed;
    }
    OnAdsFailedHandler(type);
}

void PluginManager::OnAdsExpanded(AdType type) {
    Log::Info("---OnAdsExpanded: {}", AdTypeName(type));
    if (IsFullScreen(type)) {
        // Has to run before `Open` adds this ad. With a volume of 0.8, the first ad stores 0.8 and
        // mutes; a second one on top would read 0, and storing that would leave the game silent
        // afterwards.
        if (!CheckScreenAdIsShowed()) m_Vol = AudioListener::Volume();
        AudioListener::SetVolume(0);
    }
    m_adsShowedKV.Open(type);
    OnAdsShowHandler(type);
}

void PluginManager::OnAdsCollapsed(AdType type) {
    Log::Info("---OnAdsCollapsed: {}", AdTypeName(type));
    // False for an ad that was not recorded as open. The volume is then left alone, because
    // `m_Vol` may be its initial 0 or a value from an earlier ad.
    const bool wasOpen = m_adsShowedKV.Close(type);
    if (type == AdType::AdTypeInterstitialAds && _requestingRewardAdStatus == RequestRewardAdStatusCrossing &&
        OnAdsRewardHandler.ListenerCount() > 0) {
        OnAdsRewardHandler("RewardCross", 1, true);
        _requestingRewardAdStatus = RequestRewardAdStatusNode;
    }
    if (wasOpen && IsFullScreen(type) && !CheckScreenAdIsShowed()) AudioListener::SetVolume(m_Vol);
    OnAdsRemoveHandler(type);
}

}  // namespace corallune
