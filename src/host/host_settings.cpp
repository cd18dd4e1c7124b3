#include "host/host_settings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <functional>
#include <vector>

namespace corallune {
namespace {

using Reader = std::function<void(const YAML::Node&)>;

template <class T>
Reader Into(T& value) {
    return [&value](const YAML::Node& node) { value = node.as<T>(); };
}

Reader Section(std::map<std::string, Reader> readers) {
    return [readers = std::move(readers)](const YAML::Node& node) {
        if (!node.IsMap() && !node.IsNull()) throw YAML::Exception(node.Mark(), "expected keys and values");
        for (const auto& entry : node) {
            const auto key = entry.first.as<std::string>();
            const auto reader = readers.find(key);
            if (reader == readers.end()) {
                std::string known;
                for (const auto& [name, unused] : readers) known += " " + name;
                throw YAML::Exception(entry.first.Mark(), fmt::format("unknown key \"{}\"; known:{}", key, known));
            }
            if (!entry.second.IsNull()) reader->second(entry.second);
        }
    };
}

Reader Network(NetworkSettings& network) {
    return Section({{"loadSeconds", Into(network.loadSeconds)},
                    {"failToLoad", Into(network.failToLoad)},
                    {"failToShow", Into(network.failToShow)}});
}

}  // namespace

HostSettings HostSettings::Load(const std::string& path) {
    HostSettings settings;
    std::vector<std::string> failing;
    const Reader read = Section({
        {"debugMode", Into(settings.debugMode)},
        {"testDeviceId", Into(settings.testDeviceId)},
        {"adIds", Section({{"banner", Into(settings.adIds[AdType::AdTypeBannerAds])},
                           {"interstitial", Into(settings.adIds[AdType::AdTypeInterstitialAds])},
                           {"video", Into(settings.adIds[AdType::AdTypeRewardedAds])},
                           {"crossPromotion", Into(settings.adIds[AdType::AdTypeCrosspromoAds])}})},
        {"metaStrings", Into(settings.metaStrings)},
        {"addresses", Section({{"rate", Into(settings.rateAddress)}, {"moreGames", Into(settings.moreGamesAddress)}})},
        {"failingMethods", Into(failing)},
        {"networks", Section({{"banner", Network(settings.bannerNetwork)},
                              {"video", Network(settings.videoNetwork)},
                              {"crossPromotion", Network(settings.crossPromotionNetwork)}})},
    });
    try {
        read(YAML::LoadFile(path));
    } catch (const YAML::BadFile&) {
        throw std::runtime_error(fmt::format("{}: cannot be read", path));
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
    settings.failingMethods.insert(failing.begin(), failing.end());
    return settings;
}

HostSettings HostSettings::WithAds() {
    return {.adIds = {{AdType::AdTypeBannerAds, "banner"},
                      {AdType::AdTypeInterstitialAds, "interstitial,rewarded"},
                      {AdType::AdTypeRewardedAds, "video-app,video-reward,video-interstitial"},
                      {AdType::AdTypeCrosspromoAds, "promo-app,promo-signature"}}};
}

}  // namespace corallune
