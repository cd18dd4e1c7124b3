/*
 * Builds the event handlers for the three networks and turns their events into steps for the main
 * thread. A handler captures copies, such as a serial or a placement, and a Relay, which puts the
 * work on the banner network's queue whichever network raised the event. The steps of one event
 * run in the order in which the handler queued them, so changes to the manager's state, notices to
 * the facade and the destruction of an ad must keep their places.
 */
#include "engine/scene/world.h"
#include "platform/ads/ads_manager.h"
#include "platform/plugin_manager.h"

namespace corallune {

using enum AdType;

/// All that a network's handler may touch, for it can run on any thread. Each step is queued by itself, so that a
/// debug line that fails in the host cannot hold back the notice that brings sound and time back.
class AdsManager::Relay {
public:
    // Reads the world when the relay is built, not when an event arrives. The builders therefore
    // make one relay up front, and their handlers copy it.
    Relay() : Relay(*World::Get<AdNetworks>().banner) {}
    explicit Relay(BannerNetwork& network) : m_network(&network) {}

    void Do(std::function<void(AdsManager&)> step) const {
        m_network->Queue([step = std::move(step)] {
            // The manager is looked up when the step runs, not when it is queued, so steps left
            // over after it has gone do nothing.
            if (m_instance) Guarded(m_instance, [&] { step(*m_instance); });
        });
    }

    void Log(const std::string& text) const {
        // Debug mode is asked inside the step, on the main thread. The text is therefore built and
        // queued even when nothing will be printed.
        Do([text](AdsManager&) { DebugLog("AdsManager--->" + text); });
    }

    void Toast(const std::string& text) const {
        Do([text](AdsManager&) { DebugToast(text); });
    }

    // Value is deduced from the operation and from the argument, so the two must match exactly: an
    // operation that takes a bool needs `true`, and 1 would not compile.
    template <class Value>
    void Notice(void (PluginManager::*operation)(Value), Value value) const {
        Do([=](AdsManager&) { (PluginManager::Instance().*operation)(value); });
    }

    void Destroy(Serial serial) const {
        // Queued and not done in the handler, because erasing the entry destroys the very ad that
        // is raising the event. A serial that has already been erased has no effect, so two
        // closing events for one ad may both come here.
        Do([serial](AdsManager& ads) { ads.m_ads.erase(serial); });
    }

private:
    BannerNetwork* m_network;
};

void AdsManager::QueueFirstLoads(BannerNetwork& network) {
    Relay(network).Do([](AdsManager& ads) {
        ads.PreloadBanner();
        ads.PreloadInterstitial();
        // With the video network in use, ShowRewarded does not look at the banner network's
        // rewarded queue, so loading for it would be wasted.
        if (!ads.vungle) ads.PreloadRewarded();
    });
}

BannerNetwork::Events AdsManager::BannerEvents() {
    const Relay relay;
    BannerNetwork::Events events;
    events.loaded = [relay] {
        relay.Log("BannerView loaded! ");
        relay.Do([](AdsManager& ads) {
            // Applies the latest wish. A banner that was only preloaded is hidden here until
            // ShowAds asks for it.
            ads.SetBannerVisible(ads._isNeedBannerShow);
            DebugLog(ads._isNeedBannerShow ? "---OnAdLoaded ShowBanner" : "---OnAdLoaded HideBanner");
        });
        relay.Notice(&PluginManager::OnAdsLoaded, AdTypeBannerAds);
        relay.Toast("Banner广告加载成功！");
    };
    // Nothing is destroyed here, unlike with the full-screen ads: the banner has no serial and
    // stays in _bannerView.
    events.failedToLoad = [relay](const std::string& message) {
        relay.Log("BannerView Failed to load: " + message);
        relay.Notice(&PluginManager::OnAdsFailed, AdTypeBannerAds);
        relay.Toast("Banner广告加载失败：" + message);
    };
    events.closed = [relay] {
        relay.Log("BannerView closed");
        relay.Notice(&PluginManager::OnAdsCollapsed, AdTypeBannerAds);
    };
    events.opening = [relay] { relay.Log("BannerView opening"); };
    events.leavingApplication = [relay] { relay.Log("BannerView LeavingApplication"); };
    return events;
}

BannerNetwork::Events AdsManager::InterstitialEvents(Serial serial) {
    const Relay relay;
    BannerNetwork::Events events;
    events.loaded = [relay, serial] {
        relay.Log("Interstitial loaded!!! ");
        // Ready before the notice, so that whoever hears it can show the ad.
        relay.Do([serial](AdsManager& ads) { ads._interstitials.push_back(serial); });
        relay.Notice(&PluginManager::OnAdsLoaded, AdTypeInterstitialAds);
        relay.Toast("Admob全屏广告加载成功！");
    };
    events.failedToLoad = [relay, serial](const std::string& message) {
        relay.Log("Interstitial failed loaded!!! " + message);
        relay.Notice(&PluginManager::OnAdsFailed, AdTypeInterstitialAds);
        relay.Toast("Admob全屏广告加载失败：" + message);
        // The ad never reached _interstitials, so its entry in m_ads is all there is to drop.
        relay.Destroy(serial);
    };
    events.closed = [relay, serial] {
        relay.Log("Interstitial Closed");
        relay.Notice(&PluginManager::OnAdsCollapsed, AdTypeInterstitialAds);
        // ShowOldest took the serial off the queue before the ad was shown, so no queue still
        // names the ad when it is destroyed.
        relay.Destroy(serial);
    };
    events.opening = [relay] {
        relay.Log("Interstitial AdOpening");
        relay.Notice(&PluginManager::OnAdsExpanded, AdTypeInterstitialAds);
    };
    events.leavingApplication = [relay] { relay.Log("Interstitial LeavingApplication"); };
    return events;
}

BannerNetwork::Events AdsManager::RewardedEvents(Serial serial) {
    const Relay relay;
    BannerNetwork::Events events;
    events.loaded = [relay, serial] {
        relay.Log("Admob RewardAds loaded!!! ");
        // Queued in the order in which loads finish, not in which they were asked for: if serial 4
        // arrives before serial 3, 4 is shown first.
        relay.Do([serial](AdsManager& ads) { ads._admobRewardedAds.push_back(serial); });
        relay.Notice(&PluginManager::OnAdsLoaded, AdTypeRewardedAds);
        relay.Toast("Admob视频广告加载成功！");
    };
    events.failedToLoad = [relay, serial](const std::string& message) {
        relay.Log("Admob RewardAds failed loaded!!! " + message);
        relay.Notice(&PluginManager::OnAdsFailed, AdTypeRewardedAds);
        relay.Toast("Admob视频广告加载失败：" + message);
        relay.Destroy(serial);
    };
    events.opening = [relay] {
        relay.Log("Admob RewardAds AdOpening");
        relay.Notice(&PluginManager::OnAdsExpanded, AdTypeRewardedAds);
    };
    events.failedToShow = [relay, serial](const std::string& message) {
        relay.Log("Admob RewardAds failed to show!!! " + message);
        relay.Toast("Admob视频广告展示失败：" + message);
        // An ad that could not be shown has already left the queue, so it is not picked again, and
        // this erases what remains of it.
        relay.Destroy(serial);
    };
    events.rewardEarned = [relay](const std::string& type, double amount) {
        relay.Log(fmt::format("Admob RewardAds Finished: {} amount: {}", type, amount));
        // This event means that the reward was earned, hence the fixed `true`; type and amount go
        // to the log alone.
        relay.Notice(&PluginManager::OnRewarded, true);
    };
    events.closed = [relay, serial] {
        relay.Log("Admob RewardAds Closed");
        relay.Notice(&PluginManager::OnAdsCollapsed, AdTypeRewardedAds);
        relay.Destroy(serial);
    };
    return events;
}

VideoNetwork::Events AdsManager::VideoEvents(const std::optional<std::string>& interstitial) {
    const Relay relay;
    const auto kindOf = [interstitial](const std::string& placement) {
        // An empty optional equals no string, so without an interstitial placement every placement
        // counts as rewarded.
        return placement == interstitial ? AdTypeInterstitialAds : AdTypeRewardedAds;
    };
    VideoNetwork::Events events;
    events.initialised = [relay] {
        relay.Log("Vungle SDK initialized!");
        // Loading waits for this event. The dictionary belongs to the manager, so it is read in a
        // queued step, and AppID is passed over because it shares the dictionary without being a
        // placement.
        relay.Do([](AdsManager& ads) {
            for (const auto& [id, placement] : ads._vunglePlacementDic) {
                if (id != VungleID::AppID) World::Get<AdNetworks>().video->Load(placement);
            }
        });
    };
    events.playable = [=](const std::string& placement, bool playable) {
        // Only the change to playable is passed on. Nothing has to be cleared for the other one,
        // as IsVideoAvailable asks the network itself.
        if (!playable) return;
        relay.Log(fmt::format("Vungle {} is ready to play! placementID: {}",
                              placement == interstitial ? "Intertitial" : "RewardAds", placement));
        relay.Notice(&PluginManager::OnAdsLoaded, kindOf(placement));
        // The network is to be called on the main thread, so even this question for the log goes
        // through the queue.
        relay.Do([placement](AdsManager&) {
            Log::Info("isAdvertAvailable: {}", World::Get<AdNetworks>().video->IsAvailable(placement));
        });
        relay.Toast("Vungle广告加载成功: " + placement);
    };
    events.started = [=](const std::string& placement) {
        relay.Log(fmt::format("Vungle {} start! placementID: {}",
                              placement == interstitial ? "Interstitial" : "RewardAds", placement));
        relay.Notice(&PluginManager::OnAdsExpanded, kindOf(placement));
    };
    events.finished = [=](const std::string& placement, bool completed) {
        if (placement == interstitial) {
            relay.Log("Vungle Interstitial Closed");
        } else {
            relay.Log(fmt::format("Vungle RewardAds Finished: {} placementID: {}", completed, placement));
            // Queued before the collapse notice, so the facade knows the outcome by the time it
            // hears that the ad has gone. A video that was broken off is reported too, with false.
            relay.Notice(&PluginManager::OnRewarded, completed);
        }
        relay.Notice(&PluginManager::OnAdsCollapsed, kindOf(placement));
        // Done whether or not the video was completed, because the placement has been used either
        // way. ReloadPlacementSoon starts a routine on the manager, so it needs the queued step.
        relay.Do([placement](AdsManager& ads) { ads.ReloadPlacementSoon(placement); });
    };
    // Does nothing, but must be set: calling an empty std::function throws.
    events.log = [](const std::string&) {};
    return events;
}

CrossPromotionNetwork::Events AdsManager::CrossPromotionEvents() {
    const Relay relay;
    CrossPromotionNetwork::Events events;
    events.initialised = [relay](bool status) { relay.Log(fmt::format("CrosspromAds DidInitialize !!! {}", status)); };
    events.failedToLoad = [relay](const std::string&, const std::string& error) {
        relay.Log("CrosspromAds failed loaded!!! " + error);
        relay.Notice(&PluginManager::OnAdsFailed, AdTypeCrosspromoAds);
        relay.Toast("交叉推广广告加载失败：" + error);
    };
    events.cached = [relay](const std::string& location) {
        relay.Log("CrosspromAds is ready to play! location: " + location);
        // A flag and not a count: two cached events before a show still allow one show.
        relay.Do([](AdsManager& ads) { ads._isCrosspromAdsReady = true; });
        relay.Toast("交叉推广广告加载成功：" + location);
    };
    events.shouldDisplay = [relay](const std::string& location) {
        relay.Log("CrosspromAds ShouldDisplay @" + location);
        relay.Notice(&PluginManager::OnAdsExpanded, AdTypeCrosspromoAds);
        // The answer goes back at once, on the network's own thread, while the notice above still
        // waits in the queue. The ad may therefore be up before the facade hears of it.
        return true;
    };
    events.dismissed = [relay](const std::string& location) {
        relay.Log("CrosspromAds didDismiss: " + location);
        // The collapse is reported from this event alone. `closed` and `clicked` merely write to
        // the log, so an ad that raises both dismissed and closed still gives one notice.
        relay.Notice(&PluginManager::OnAdsCollapsed, AdTypeCrosspromoAds);
    };
    events.closed = [relay](const std::string& location) { relay.Log("CrosspromAds didClose: " + location); };
    events.clicked = [relay](const std::string& location) { relay.Log("CrosspromAds didClick: " + location); };
    return events;
}

}  // namespace corallune
