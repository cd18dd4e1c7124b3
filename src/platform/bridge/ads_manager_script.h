#pragma once

#include <string>

#include "platform/ads/ad_type.h"

namespace corallune {

/// Ad ids and the debug switch from the host layer (empty or false off a phone), and requests to the ad mediator.
class AdsManagerScript {
public:
    void SetCallbackObjectName(const std::string& name);
    /// The ids for that kind, separated by commas.
    std::string GetAdId(AdType adType);
    std::string getTestDeviceId();
    std::string GetMetaString(const std::string& key);
    bool getDebugMode();
    /// The facade sends the ready notice itself.
    void GameIsReady() {}

    // These go to the global manager's ads object on every platform, and give false when it has none.
    bool ShowInterstitialWithLoading();
    bool ShowAd(AdType adType);
    void RemoveAd(AdType adType);
};

}  // namespace corallune
