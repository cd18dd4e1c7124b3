/*
 * Reads a host file into `HostSettings` through a tree of small readers. `Into` makes a reader
 * that fills one variable, `Section` makes one that hands each entry to the reader of its name,
 * and `Load` nests them in the shape of the file. The readers hold references to the variables
 * they fill, so they may run only while those exist. What the file leaves out keeps its default.
 */
#include "host/host_settings.h"

#include <functional>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/storage/files.h"

namespace corallune {
namespace {

using Reader = std::function<void(const Node&)>;

template <class T>
Reader Into(T& value) {
    return [&value](const Node& node) { value = ReadValue<T>(node); };
}

// Chosen over the template for a map of texts, as a plain function wins over an equally good
// template. It takes whatever names the file uses, where a `Section` has a fixed list.
Reader Into(std::map<std::string, std::string>& texts) {
    return [&texts](const Node& node) {
        for (const Node& entry : node.Entries()) texts[entry.key] = entry.Text();
    };
}

Reader Section(std::map<std::string, Reader> readers) {
    return [readers = std::move(readers)](const Node& node) {
        std::vector<std::string> known;
        known.reserve(readers.size());
        for (const auto& [name, reader] : readers) known.push_back(name);
        // Names are checked before the loop, which looks each one up with `at`.
        node.AllowOnly(known);
        for (const Node& entry : node.Entries()) {
            // An entry that is null counts as left out: its reader does not run and the default
            // stays.
            if (!entry.IsNull()) readers.at(entry.key)(entry);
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
    // Building the tree already adds an empty id to `adIds` for each of the four kinds, since `[]`
    // inserts what is missing. The references stay valid, as a map does not move its elements when
    // it grows.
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
    std::string why;
    const std::optional<std::string> text = Files::Read(path, &why);
    if (!text) throw std::runtime_error(path + ": cannot be read: " + why);
    read(Node::Parse(*text, path));
    // The names are read as a list first and then put into the set, where duplicates fall
    // together.
    settings.failingMethods.insert(failing.begin(), failing.end());
    return settings;
}

HostSettings HostSettings::WithAds() {
    // Members that are not named here keep their defaults, so the networks load in half a second
    // and do not fail.
    return {.adIds = {{AdType::AdTypeBannerAds, "banner"},
                      {AdType::AdTypeInterstitialAds, "interstitial,rewarded"},
                      {AdType::AdTypeRewardedAds, "video-app,video-reward,video-interstitial"},
                      {AdType::AdTypeCrosspromoAds, "promo-app,promo-signature"}}};
}

}  // namespace corallune
