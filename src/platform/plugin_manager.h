#pragma once

#include <optional>

#include "platform/ads/open_ads.h"
#include "platform/bridge/ads_manager_script.h"
#include "platform/bridge/internal_sdk_manager_script.h"
#include "platform/bridge/outreach_scripts.h"
#include "platform/bridge/runtime_permission_script.h"
#include "platform/bridge/share_controller_script.h"
#include "platform/persistent_service.h"

namespace corallune {

/// The one place where the game meets its platform: it owns the service scripts, and turns the ad mediator's notices
/// and the host layer's messages into events.
class PluginManager : public PersistentService<PluginManager> {
public:
    static constexpr auto OBJECT_NAME = "[PluginManager]";

    enum class RequestRewardAdStatus {
        RequestRewardAdStatusNode,
        RequestRewardAdStatusRewarding,
        /// An interstitial stands in for the rewarded video.
        RequestRewardAdStatusCrossing,
        RequestRewardAdStatusFailed,
    };

    /// The banner is requested once the active scene's build index has reached this.
    int showBannerSceneIdx = 1;

    Event<AdType> OnAdsLoadedHandler, OnAdsFailedHandler, OnAdsShowHandler, OnAdsRemoveHandler;
    /// The kind of reward, its amount, and whether the ad was watched to its end.
    Event<const std::string&, int, bool> OnAdsRewardHandler;
    Event<> OnImageSaveSuccessed, OnShareDidSuccessed, OnShareDidFailed;
    /// With why, in the words of `ShareControllerScript`.
    Event<const std::string&> OnImageSaveFailed;
    /// Gets every permission answer until it is replaced.
    Callback<bool> OnPermissionAction;

    static void Describe(Type<PluginManager>& type);

    AdsManagerScript& adsPlugin();
    InternalSDKManagerScript& internalSDk();
    ShareControllerScript& sharePlugin();
    RateToolScript& rateTool();
    RuntimePermissionScript& permissiom();
    NewsBlastScript& newsBlast();
    MoreGameManagerScript& moreGame() { return m_moreGamePage; }
    AnalyticsSDKScript& analyticsPlugin() { return m_analyticsPlugin; }

    static bool netAvailable();
    static bool isWifi();
    bool newsblastIsShow() const { return m_newsblastIsShow; }
    bool isShowRate() const { return m_isShowRate; }

    /// Asks for leave to write to the album. Set `OnPermissionAction` first.
    void RequestPermission();
    void QuitGame();
    void RateUs() { internalSDk().rateUs(); }
    bool HasRated() { return rateTool().HasRated(); }
    bool ShowRewardAdOrShowCrossIfRewardNotReady();
    bool CheckScreenAdIsShowed() const { return m_adsShowedKV.Any(IsFullScreen); }
    bool CheckAdIsShowed(AdType type) const { return m_adsShowedKV.Has(type); }

    // The ad mediator's notices.
    void OnAdsLoaded(AdType type) { OnAdsLoadedHandler(type); }
    void OnAdsFailed(AdType type);
    void OnAdsExpanded(AdType type);
    void OnAdsCollapsed(AdType type);
    void OnAdsClicked(AdType /*type*/) {}
    void OnRewarded(bool complete) { OnAdsRewardHandler("Reward", 1, complete); }

private:
    void Wake() override;
    void notifyGameIsReady();
    Routine CheckIfBannerCanShow();

    /// The script in `slot`, which is made and told this object's name on first use.
    template <class Script>
    Script& Introduced(std::optional<Script>& slot, void (Script::*handOverName)(const std::string&));

    // The host's messages, whose text is of no use here but for a failed save's.
    void OnShareSuccessed() { OnShareDidSuccessed(); }
    void OnShareFailed() { OnShareDidFailed(); }
    void OnSaveImageSuccessed() { OnImageSaveSuccessed(); }
    void OnSaveImageFailed(const std::string& why) { OnImageSaveFailed(why); }
    void onPermissionGranted() { AnswerPermission(true); }
    void onPermissionDenied() { AnswerPermission(false); }
    void OnNewsShown() { m_newsblastIsShow = true; }
    void OnNewsGone() { m_newsblastIsShow = false; }
    void OnRatingShown() { m_isShowRate = true; }
    void OnRatingGone() { m_isShowRate = false; }
    void AnswerPermission(bool granted);

    std::optional<AdsManagerScript> m_adsPlugin;
    std::optional<InternalSDKManagerScript> m_internalSDk;
    std::optional<ShareControllerScript> m_sharePlugin;
    std::optional<RateToolScript> m_rateTool;
    std::optional<RuntimePermissionScript> m_permissiom;
    std::optional<NewsBlastScript> m_newsBlast;
    MoreGameManagerScript m_moreGamePage;
    AnalyticsSDKScript m_analyticsPlugin;

    OpenAds m_adsShowedKV;
    /// The volume from before the first of the full-screen ads that are up.
    float m_Vol = 0;
    RequestRewardAdStatus _requestingRewardAdStatus = RequestRewardAdStatus::RequestRewardAdStatusNode;
    bool m_newsblastIsShow = false;
    bool m_isShowRate = false;
};

}  // namespace corallune
