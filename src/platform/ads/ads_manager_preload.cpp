/*
 * Brings up the ad networks in a fixed order and asks for their first ads. Preload is the
 * coroutine that sets the pace: banner network, then cross promotion, then video, with waits
 * between them. The loaders read their ids as comma-separated text from the plugin's ads script
 * and leave early when an id they need is missing. Interstitial and rewarded ads are kept in m_ads
 * under a serial, the banner in _bannerView.
 */
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "platform/ads/ads_manager.h"
#include "platform/plugin_manager.h"

namespace corallune {
namespace {

std::string IdList(AdType type) {
    return PluginManager::Instance().adsPlugin().GetAdId(type);
}

}  // namespace

Routine AdsManager::Preload() {
    BannerNetwork* network = World::Get<AdNetworks>().banner.get();
    // The flag is exchanged after the null test, so a call made without a banner network leaves it
    // false and a later call can still do the work. It is set before the first wait, so a second
    // call during the waits ends here.
    if (!network || std::exchange(_isPreloaded, true)) co_return;
    network->StartQueue();
    co_await Seconds(0.2f);

    SetUpBannerNetwork();
    co_await Seconds(0.5f);

    // This is reached 0.7 s after the start. With chartboost on, the video network follows at
    // about 2.7 s, otherwise at once.
    if (chartboost) {
        PreloadCrossPromotion();
        co_await Seconds(2);
    } else {
        DebugToast("未请求chartboost");
    }

    if (vungle) {
        PreloadVideoNetwork();
    } else {
        DebugToast("vungle已关闭");
    }
}

void AdsManager::SetUpBannerNetwork() {
    BannerNetwork& network = *World::Get<AdNetworks>().banner;
    network.SetPauseOnBackground(true);

    BannerNetwork::Configuration configuration;
    AdsManagerScript& script = PluginManager::Instance().adsPlugin();
    // The device id is asked for only in debug mode; without one the configuration keeps its
    // defaults.
    if (const std::string device = script.getDebugMode() ? script.getTestDeviceId() : ""; !device.empty()) {
        DebugLog("AdsManager--->testDeviceId: " + device);
        configuration.testDeviceIds = {device};
        DebugToast("Admob正以测试广告模式运行");
    }
    // Configure comes before Initialise, so the test devices are set before the first loads are
    // queued. The callback holds the network by reference, which must therefore outlive it.
    network.Configure(configuration);
    network.Initialise([&network] { QueueFirstLoads(network); });
}

BannerNetwork::Request AdsManager::MakeRequest() const {
    if (!forKids) return {};
    return {.childDirected = true,
            .extras = {{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}};
}

void AdsManager::PreloadBanner() {
    // The whole text is one id here; it is not split at commas.
    const std::string id = IdList(AdType::AdTypeBannerAds);
    if (id.empty()) return;
    DebugToast("BannerID:" + id);
    DebugLog("AdsManager--->PreLoadBannerAds: " + id);
    _bannerView = World::Get<AdNetworks>().banner->CreateBottomBanner(id, BannerEvents());
    _bannerView->Load(MakeRequest());
}

void AdsManager::PreloadInterstitial() {
    const std::string list = IdList(AdType::AdTypeInterstitialAds);
    DebugLog("AdsManager--->Admob: " + list);
    const std::string id = Split(list, ',')[0];
    if (id.empty()) {
        DebugToast("Admob插页广告ID为空");
        return;
    }
    DebugToast("AdmobInterID: " + id);
    DebugLog("AdsManager--->PreloadInterintialAds: " + id);
    // The serial goes into the event handlers as well as m_ads, which ties an event to its ad. The
    // ad is stored before Load starts.
    const Serial serial = m_nextSerial++;
    m_ads[serial] = World::Get<AdNetworks>().banner->CreateInterstitial(id, InterstitialEvents(serial));
    m_ads[serial]->Load(MakeRequest());
}

void AdsManager::PreloadRewarded() {
    // The rewarded id is the second entry of the interstitial list: "a,b" loads a as the
    // interstitial and b here.
    const std::vector<std::string> ids = Split(IdList(AdType::AdTypeInterstitialAds), ',');
    if (ids.size() < 2) return;
    const std::string& id = ids[1];
    DebugToast("AdmobRewardID: " + id);
    DebugLog("AdsManager--->PreloadAdmobRewardAds: " + id);
    if (id.empty()) {
        DebugToast("Admob视频广告ID为空");
        return;
    }
    const Serial serial = m_nextSerial++;
    m_ads[serial] = World::Get<AdNetworks>().banner->CreateRewarded(id, RewardedEvents(serial));
    m_ads[serial]->Load(MakeRequest());
}

void AdsManager::PreloadVideoNetwork() {
    DebugLog("AdsManager--->PreloadVungleAds");
    const std::string list = IdList(AdType::AdTypeRewardedAds);
    DebugToast("VungleID:" + list);
    const std::vector<std::string> ids = Split(list, ',');
    if (ids.size() < 2) return;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An id's position in the list is its VungleID value, so the host's order must match the
        // enum. The table is filled first because Initialise reads AppID from it.
        _vunglePlacementDic[static_cast<VungleID>(i)] = ids[i];
        DebugLog("AdsManager--->Vungle ID: " + ids[i]);
    }
    VideoNetwork& network = *World::Get<AdNetworks>().video;
    network.Initialise(_vunglePlacementDic[VungleID::AppID], VideoEvents(Placement(VungleID::Intertitial)));
    DebugLog("AdsManager--->Vungle plugin version: " + network.Version());
}

void AdsManager::PreloadCrossPromotion() {
    const std::vector<std::string> ids = Split(IdList(AdType::AdTypeCrosspromoAds), ',');
    // Two ids are required; further ones are ignored.
    if (ids.size() < 2) {
        DebugLog("AdsManager--->Error crossprom ads id!");
        return;
    }
    DebugLog(fmt::format("AdsManager--->PreloadCrosspromAds {0}, {1}", ids[0], ids[1]));
    CrossPromotionNetwork& network = *World::Get<AdNetworks>().crossPromotion;
    network.Create(ids[0], ids[1], CrossPromotionEvents());
    network.CacheInterstitial();
    network.SetAutomaticCaching(true);
}

}  // namespace corallune
