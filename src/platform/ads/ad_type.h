/*
 * Gives the ad kinds fixed numbers, with a name for each and a test that sets the banner apart
 * from the other values.
 */
#pragma once

#include <string_view>

namespace corallune {

/// The host layer knows the kinds by these numbers.
enum class AdType {
    AdTypeNone = -1,
    AdTypeBannerAds = 2720,
    AdTypeInterstitialAds = 2722,
    AdTypeRewardedAds = 2724,
    AdTypeCrosspromoAds = 2725,
};

constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::AdTypeBannerAds: return "AdTypeBannerAds";
        case AdType::AdTypeInterstitialAds: return "AdTypeInterstitialAds";
        case AdType::AdTypeRewardedAds: return "AdTypeRewardedAds";
        case AdType::AdTypeCrosspromoAds: return "AdTypeCrosspromoAds";
        case AdType::AdTypeNone: break;
    }
    // Reached by AdTypeNone and by a number cast from outside the list, so a caller gets a
    // printable name in either case.
    return "AdTypeNone";
}

constexpr bool IsFullScreen(AdType type) {
    return type != AdType::AdTypeBannerAds;
}

}  // namespace corallune
