#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/ads/ad_type.h"

namespace corallune {

/// How one stand-in ad network behaves.
struct NetworkSettings {
    /// Real time that initialising, and each load, takes.
    float loadSeconds = 0.5f;
    bool failToLoad = false;
    /// For the banner network's full-screen ads.
    bool failToShow = false;
};

/// What a host file says. As made, there are no ad ids, and so no ads.
struct HostSettings {
    bool debugMode = false;
    std::string testDeviceId;
    std::map<AdType, std::string> adIds;
    std::map<std::string, std::string> metaStrings;
    std::string rateAddress;
    std::string moreGamesAddress;
    /// Host methods that throw, to see how the game takes it.
    std::set<std::string> failingMethods;

    NetworkSettings bannerNetwork;
    NetworkSettings videoNetwork;
    NetworkSettings crossPromotionNetwork;

    /// Throws `std::runtime_error`, naming the file and the line, when the file cannot be read or is wrong.
    static HostSettings Load(const std::string& path);
    /// Ids for every kind of ad, and nothing else.
    static HostSettings WithAds();
};

}  // namespace corallune
