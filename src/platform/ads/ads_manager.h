#pragma once

#include <deque>
#include <map>

#include "platform/ads/ad_networks.h"
#include "platform/ads/ad_type.h"
#include "platform/ads/ads_loading_layer.h"
#include "platform/persistent_service.h"

namespace corallune {

/// The ad mediator: preloads and shows ads over the world's `AdNetworks`, and reports what becomes of them to the
/// facade. A load that fails is never tried again.
class AdsManager : public PersistentService<AdsManager> {
public:
    static constexpr auto OBJECT_NAME = "[AdsManager]";

    /// The banner network and the video network.
    enum class InterstitialAdType { Admob, Vungle };
    /// Places in the video network's id list.
    enum class VungleID { AppID, Reward, Intertitial };

    AdsLoadingLayer::AdsLoadingStudio studio = AdsLoadingLayer::AdsLoadingStudio::Default;
    InterstitialAdType defaultInterstitialAdType = InterstitialAdType::Admob;
    /// Tags the banner network's requests as directed at children.
    bool forKids = false;
    /// Use the cross-promotion network.
    bool chartboost = true;
    /// Use the video network, which then serves all rewarded videos.
    bool vungle = false;
    /// `ShowAds` turns to the other network when the preferred one has no interstitial.
    bool showInterstitialAsPossible = true;

    static void Describe(Type<AdsManager>& type);

    /// True when an ad was started. It never waits for one to load, but a banner is shown whenever it comes.
    bool ShowAds(AdType type);
    /// Shows an interstitial of either network after 2 s of the loading overlay; false when none is ready.
    bool ShowInterstitialWithLoading();
    void RemoveAd(AdType type);
    void RemoveAllAds();
    void SetBannerVisible(bool visible);

    /// These two do nothing unless the host is in debug mode.
    static void DebugLog(const std::string& text);
    static void DebugToast(const std::string& text);

private:
    class Relay;
    /// Names a full-screen ad of the banner network, also to threads that must not touch it.
    using Serial = int;

    void Wake() override;
    void Start() override;

    Routine Preload();
    void SetUpBannerNetwork();
    BannerNetwork::Request MakeRequest() const;
    void PreloadBanner();
    void PreloadInterstitial();
    void PreloadRewarded();
    void PreloadVideoNetwork();
    void PreloadCrossPromotion();

    static void QueueFirstLoads(BannerNetwork& network);
    static BannerNetwork::Events BannerEvents();
    static BannerNetwork::Events InterstitialEvents(Serial serial);
    static BannerNetwork::Events RewardedEvents(Serial serial);
    static VideoNetwork::Events VideoEvents(const std::optional<std::string>& interstitialPlacement);
    static CrossPromotionNetwork::Events CrossPromotionEvents();

    /// The network whose interstitial is to be shown now, if any.
    std::optional<InterstitialAdType> ChooseInterstitial(bool mayFallBack) const;
    void ShowInterstitial(InterstitialAdType network);
    bool ShowRewarded();
    bool ShowOldest(std::deque<Serial>& ready, void (AdsManager::*reload)());
    void DestroyAll(std::deque<Serial>& ready);
    std::optional<std::string> Placement(VungleID id) const;
    bool IsVideoAvailable(VungleID id) const;
    void ReloadPlacementSoon(const std::string& placement);
    Routine DelayCall(float seconds, std::function<void()> callback);

    bool _isPreloaded = false;
    std::unique_ptr<BannerNetwork::Banner> _bannerView;
    bool _isNeedBannerShow = false;
    /// Every full-screen ad of the banner network, from its load to its end.
    std::map<Serial, std::unique_ptr<BannerNetwork::Ad>> m_ads;
    Serial m_nextSerial = 0;
    /// Those that are ready, oldest first.
    std::deque<Serial> _interstitials, _admobRewardedAds;
    std::map<VungleID, std::string> _vunglePlacementDic;
    bool _isCrosspromAdsReady = false;
};

ENUM_NAMES(AdsManager::InterstitialAdType, Admob, Vungle);

}  // namespace corallune
