/*
 * Chooses and starts ads, and keeps track of what is ready to show. Full-screen ads of the banner
 * network live in m_ads under a serial, and the two queues hold the serials of those that have
 * loaded; network events fill the queues and ShowOldest empties them from the front, asking for a
 * replacement a second later. The video network is asked about availability at the moment of
 * choice instead, and cross-promotion is tracked by a single flag.
 */
#include "platform/ads/ads_manager.h"

#include "engine/scene/world.h"
#include "platform/plugin_manager.h"

namespace corallune {
namespace {

constexpr float OVERLAY_SECONDS = 2;
constexpr float RELOAD_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(AdsManager);

void AdsManager::Describe(Type<AdsManager>& type) {
    type.Field("studio", &AdsManager::studio);
    type.Field("defaultInterstitialAdType", &AdsManager::defaultInterstitialAdType);
    type.Field("forKids", &AdsManager::forKids);
    type.Field("chartboost", &AdsManager::chartboost);
    type.Field("vungle", &AdsManager::vungle);
    type.Field("showInterstitialAsPossible", &AdsManager::showInterstitialAsPossible);
}

void AdsManager::Wake() {
    // Without the video network a preference for it could not be met: with
    // showInterstitialAsPossible off, ChooseInterstitial would return nothing however many Admob
    // ads were waiting.
    if (Claim() && !vungle) defaultInterstitialAdType = InterstitialAdType::Admob;
}

void AdsManager::Start() {
    Run(Preload());
}

bool AdsManager::ShowAds(AdType type) {
    DebugLog(fmt::format("AdsManager---> ShowAds: {}", AdTypeName(type)));
    switch (type) {
        case AdType::AdTypeBannerAds:
            // Remembered as well as applied, because the banner may still be loading; its loaded
            // event reads this flag and shows or hides the banner accordingly.
            _isNeedBannerShow = true;
            SetBannerVisible(true);
            return true;
        case AdType::AdTypeInterstitialAds: {
            const auto network = ChooseInterstitial(showInterstitialAsPossible);
            if (network) ShowInterstitial(*network);
            return network.has_value();
        }
        case AdType::AdTypeRewardedAds: return ShowRewarded();
        case AdType::AdTypeCrosspromoAds:
            // Asking for the ad spends the flag, and the network's next cached event sets it
            // again.
            if (!std::exchange(_isCrosspromAdsReady, false)) return false;
            World::Get<AdNetworks>().crossPromotion->ShowInterstitial();
            return true;
        case AdType::AdTypeNone: break;
    }
    return false;
}

bool AdsManager::ShowInterstitialWithLoading() {
    // Chosen before the cover goes up, so that nobody waits behind it when no ad is ready. The
    // choice is kept through the wait and not made again; if the Admob queue has been emptied
    // meanwhile, ShowOldest returns false.
    const auto network = ChooseInterstitial(true);
    if (!network) return false;
    AdsLoadingLayer::ShowAdsBlock({this, [this, network] { ShowInterstitial(*network); }}, OVERLAY_SECONDS, studio);
    return true;
}

std::optional<AdsManager::InterstitialAdType> AdsManager::ChooseInterstitial(bool mayFallBack) const {
    using enum InterstitialAdType;
    const auto isReady = [this](InterstitialAdType network) {
        return network == Admob ? !_interstitials.empty() : IsVideoAvailable(VungleID::Intertitial);
    };
    const InterstitialAdType preferred = defaultInterstitialAdType;
    // A value outside the two names gets no ad; without this test isReady would treat it as
    // Vungle.
    if (preferred != Admob && preferred != Vungle) return {};
    if (isReady(preferred)) return preferred;
    const InterstitialAdType other = preferred == Admob ? Vungle : Admob;
    // With Admob preferred, an empty queue and a playable video, the result is Vungle if
    // mayFallBack is true and empty otherwise.
    if (mayFallBack && isReady(other)) return other;
    return {};
}

void AdsManager::ShowInterstitial(InterstitialAdType network) {
    if (network == InterstitialAdType::Admob) {
        ShowOldest(_interstitials, &AdsManager::PreloadInterstitial);
        return;
    }
    // value() throws on an empty optional. This relies on ChooseInterstitial, which returns Vungle
    // only after it has found this placement.
    const std::string placement = Placement(VungleID::Intertitial).value();
    World::Get<AdNetworks>().video->Play(placement, {});
    ReloadPlacementSoon(placement);
}

bool AdsManager::ShowRewarded() {
    if (!vungle) return ShowOldest(_admobRewardedAds, &AdsManager::PreloadRewarded);
    if (!IsVideoAvailable(VungleID::Reward)) return false;
    const AdOptions options = {{"alertText", "You will lose the reward if you didn't watch the full video."},
                               {"closeText", "Stop"},
                               {"continueText", "Continue"}};
    World::Get<AdNetworks>().video->Play(Placement(VungleID::Reward).value(), options);
    // No reload is started here: the network's finished event asks for it.
    return true;
}

bool AdsManager::ShowOldest(std::deque<Serial>& ready, void (AdsManager::*reload)()) {
    if (ready.empty()) return false;
    const Serial oldest = ready.front();
    ready.pop_front();
    // The ad stays in m_ads while it is on screen, since erasing the entry would destroy it; its
    // closed event does that. at() needs an entry for each queued serial, which is why DestroyAll
    // drops the two together.
    m_ads.at(oldest)->Show();
    Run(DelayCall(RELOAD_SECONDS, [this, reload] { (this->*reload)(); }));
    return true;
}

void AdsManager::RemoveAd(AdType type) {
    if (type == AdType::AdTypeBannerAds) _bannerView.reset();
    if (type == AdType::AdTypeInterstitialAds) DestroyAll(_interstitials);
    if (type == AdType::AdTypeRewardedAds && !vungle) DestroyAll(_admobRewardedAds);
}

void AdsManager::RemoveAllAds() {
    DestroyAll(_interstitials);
    _bannerView.reset();
    DestroyAll(_admobRewardedAds);
}

void AdsManager::DestroyAll(std::deque<Serial>& ready) {
    // Ads still loading or already on screen are not in the queue, so they keep their entries, and
    // a loading one can still become ready later.
    for (const Serial serial : ready) m_ads.erase(serial);
    ready.clear();
}

void AdsManager::SetBannerVisible(bool visible) {
    if (!_bannerView) return;
    if (visible) {
        _bannerView->Show();
    } else {
        _bannerView->Hide();
    }
}

std::optional<std::string> AdsManager::Placement(VungleID id) const {
    const auto found = _vunglePlacementDic.find(id);
    if (found == _vunglePlacementDic.end()) return {};
    return found->second;
}

bool AdsManager::IsVideoAvailable(VungleID id) const {
    const auto placement = Placement(id);
    // The order matters: the network is asked only when it is in use and the placement is known.
    return vungle && placement && World::Get<AdNetworks>().video->IsAvailable(*placement);
}

void AdsManager::ReloadPlacementSoon(const std::string& placement) {
    // The string is captured by copy, because the caller's may be gone when the second is over.
    Run(DelayCall(RELOAD_SECONDS, [placement] { World::Get<AdNetworks>().video->Load(placement); }));
}

Routine AdsManager::DelayCall(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

void AdsManager::DebugLog(const std::string& text) {
    if (PluginManager::Instance().adsPlugin().getDebugMode()) Log::Info("{}", text);
}

void AdsManager::DebugToast(const std::string& text) {
    PluginManager& facade = PluginManager::Instance();
    if (facade.adsPlugin().getDebugMode()) facade.internalSDk().makeToast(text);
}

}  // namespace corallune
