/*
 * Gives the game one entry point for ads with two routes behind it. Ids, the test device and the
 * debug switch come from the host layer and are empty or false off a phone, while showing and
 * removing ads goes to the AdsManager on the global manager's ads object.
 */
#include "platform/bridge/ads_manager_script.h"

#include "platform/ads/ads_manager.h"
#include "platform/bridge/adapters.h"
#include "platform/bridge/android_helper.h"
#include "platform/bridge/on_phone.h"
#include "platform/global_manager.h"

namespace corallune {
namespace {

// Looked up on each call, so a replaced ads object is picked up. The result can be null and
// callers test it.
AdsManager* Mediator() {
    const SceneObject* object = GlobalManager::Instance().adsManager;
    return object ? object->Get<AdsManager>() : nullptr;
}

}  // namespace

void AdsManagerScript::SetCallbackObjectName(const std::string& name) {
    CallOnPhone(&KelvoAdsAdapter::setCallbackObjName, name);
}

// The enum's number is what Java receives, so reordering AdType changes which ids come back.
std::string AdsManagerScript::GetAdId(AdType adType) {
    return CallOnPhone(&KelvoAdsAdapter::getAdid, static_cast<int>(adType));
}

std::string AdsManagerScript::getTestDeviceId() {
    return CallOnPhone(&KelvoAdsAdapter::getTestDeviceID);
}

std::string AdsManagerScript::GetMetaString(const std::string& key) {
    return CallOnPhone(&KelvoAdsAdapter::getMetaString, key);
}

// Asks the activity itself, not the ads service. The && keeps Java untouched off a phone.
bool AdsManagerScript::getDebugMode() {
    return OnPhone() && AndroidHelper::getObj().Call<bool>("getDebugMode");
}

bool AdsManagerScript::ShowInterstitialWithLoading() {
    AdsManager* mediator = Mediator();
    return mediator && mediator->ShowInterstitialWithLoading();
}

// False covers both a missing mediator and one that declined.
bool AdsManagerScript::ShowAd(AdType adType) {
    AdsManager* mediator = Mediator();
    return mediator && mediator->ShowAds(adType);
}

void AdsManagerScript::RemoveAd(AdType adType) {
    if (AdsManager* mediator = Mediator()) mediator->RemoveAd(adType);
}

}  // namespace corallune
