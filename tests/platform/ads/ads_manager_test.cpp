/*
 * Plays ad sessions against scripted networks and compares one journal that gathers the calls made
 * to the networks, the notices given by the facade and the yes or no answers, in the order they
 * came. Preload starts the manager and lets its networks report ready; Raise then fires a
 * network's event from another thread, and its effect has to wait for the next frame. A table
 * pairs short scripts with the journals they must give, and one parameterised test runs them.
 * Separate tests cover timing, debug mode and failures.
 */
#include "platform/ads/ads_manager.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/strings.h"
#include "platform/ads/scripted_networks.h"
#include "platform/global_manager.h"
#include "platform/plugin_manager.h"
#include "support/recording_host.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using enum AdType;
using testing::Contains;

class AdsManagerTest : public WorldTest {
public:
    using WorldTest::Advance;

    AdsManagerTest() {
        // One answer can hold several ids separated by commas, and their place in the list tells
        // what they are for.
        host.answers = {{"getAdid(2720)", "banner"},
                        {"getAdid(2722)", "inter,reward"},
                        {"getAdid(2724)", "app,vreward,vinter,vmore"},
                        {"getAdid(2725)", "id,key"}};
    }

    void Begin(const std::string& fields) {
        LoadScene("- {name: Ads, AdsManager: {" + fields + "}}\n- {name: Global, GlobalManager: {}}");
        PluginManager& facade = PluginManager::Instance();
        Listen(facade.OnAdsLoadedHandler, "LOADED");
        Listen(facade.OnAdsFailedHandler, "FAILED");
        Listen(facade.OnAdsShowHandler, "OPENED");
        Listen(facade.OnAdsRemoveHandler, "CLOSED");
        facade.OnAdsRewardHandler.Add(&world, [this](const std::string& kind, int amount, bool complete) {
            Notice(fmt::format("{} {} {}", kind, amount, complete));
        });
    }

    void Preload(const std::string& fields) {
        Begin(fields);
        // Three seconds cover the staggered start, whose last part comes before 2.8 s. The video
        // network's event is set only if the manager set that network up, so it is tested before
        // it is raised.
        Advance(3);
        Raise(net->initialised);
        if (net->video.initialised) Raise(net->video.initialised);
    }

    /// Raises a network's event on another thread, and lets a frame pass.
    template <class Event, class... Args>
    void Raise(Event event, Args... args) {
        // The thread has ended before the journal is compared, so a change seen here was made on
        // it and not on the main thread. Step then gives the main thread its turn to handle the
        // event.
        const auto before = net->journal;
        std::thread(event, args...).join();
        EXPECT_EQ(net->journal, before) << "this was to wait for the main thread";
        Step();
    }

    void Show(AdType type) { Answer(AdsManager::Instance().ShowAds(type)); }
    void ShowWithLoading() { Answer(AdsManager::Instance().ShowInterstitialWithLoading()); }
    void Answer(bool yes) { net->Note(yes ? "yes" : "no"); }
    void Mark() { net->Note("|"); }
    std::string TakeJournal() { return Join(std::exchange(net->journal, {}), "; "); }

    RecordingHost& host = RecordingHost::Attach();
    std::shared_ptr<NetworkScript> net = ScriptedNetwork::Attach();

private:
    void Listen(Event<AdType>& event, const char* what) {
        // The first six letters, AdType, are cut off, which leaves names such as BannerAds in the
        // journal.
        event.Add(&world, [=, this](AdType type) { Notice(fmt::format("{} {}", what, AdTypeName(type).substr(6))); });
    }

    void Notice(const std::string& line) {
        // Listeners must be called on the thread that built the fixture, even when the event came
        // from another.
        EXPECT_EQ(std::this_thread::get_id(), m_mainThread);
        net->Note(line);
    }

    std::thread::id m_mainThread = std::this_thread::get_id();
};

TEST_F(AdsManagerTest, PreloadsTheNetworksOneAfterAnother) {
    Begin("vungle: true");
    // Added up, the waits end at 0.15, 0.3, 0.65, 0.8, 2.65, 2.8 and 12.8 s, so the three networks
    // start shortly before 0.3, 0.8 and 2.8 s. No ad is loaded in all that time, as loading waits
    // for a network to report that it is ready.
    const std::pair<double, const char*> expected[] = {{0.15, "queue"}, {0.15, "pause; configure; initialise"},
                                                       {0.35, ""},      {0.15, "promo id key; cache promo; automatic"},
                                                       {1.85, ""},      {0.15, "video app"},
                                                       {10, ""}};
    for (const auto& [seconds, calls] : expected) {
        Advance(seconds);
        EXPECT_EQ(TakeJournal(), calls);
    }
    Raise(net->video.initialised);
    Raise(net->initialised);
    EXPECT_EQ(TakeJournal(), "load vreward; load vinter; load vmore; load banner; load inter");
    EXPECT_EQ(log.Count("AdsManager--->"), 0);
}

TEST_F(AdsManagerTest, TagsRequestsForChildren) {
    Preload("forKids: true");
    for (const std::string unit : {"banner", "inter", "reward"}) {
        EXPECT_THAT(net->journal, Contains("load " + unit +
                                           " for children max_ad_content_rating=G tag_for_under_age_of_consent=true"));
    }
}

TEST_F(AdsManagerTest, SaysWhyNothingLoadsInDebugMode) {
    // This replaces the fixture's answers. A lone comma gives two empty ids, so the network
    // reports ready and still nothing is loaded.
    host.answers = {{"getDebugMode()", true}, {"getTestDeviceid()", "tablet"}, {"getAdid(2722)", ","}};
    Preload("");
    EXPECT_EQ(TakeJournal(), "queue; pause; configure tablet; initialise");
    EXPECT_THAT(host.calls, testing::IsSupersetOf({"makeToast(Admob插页广告ID为空)", "makeToast(Admob视频广告ID为空)",
                                                   "makeToast(vungle已关闭)"}));
    EXPECT_EQ(log.Count("AdsManager--->Error crossprom ads id!"), 1);
}

TEST_F(AdsManagerTest, CountsAPlacementThatTheListLacksAsNotAvailable) {
    host.answers["getAdid(2724)"] = "app,vreward";
    Preload("vungle: true, defaultInterstitialAdType: Vungle");
    // The network is made to offer an empty name, so a missing placement must be turned down for
    // its own sake and not because no video is there.
    net->availableVideos = {""};
    EXPECT_FALSE(AdsManager::Instance().ShowAds(AdTypeInterstitialAds));
    EXPECT_FALSE(AdsManager::Instance().ShowInterstitialWithLoading());
}

TEST_F(AdsManagerTest, AFailingDebugLineDoesNotLeaveTheGameStopped) {
    Preload("");
    Raise(net->ads["inter"].opening);
    // The failure is set between opening and closing, so it strikes while the ad is being closed
    // and time has to be set going again.
    host.failing = {"getDebugMode"};
    Raise(net->ads["inter"].closed);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(log.Count("told to fail"), 0);
}

struct Case {
    const char* name;
    const char* fields;
    // A plain function pointer, so the scripts can capture nothing and get the fixture and the
    // network as arguments.
    void (*play)(AdsManagerTest& t, NetworkScript& net);
    /// Calls to the networks, the facade's notices and the answers to requests, as they came.
    const char* journal;
};

const Case CASES[] = {
    {"NothingIsReadyAtFirst", "",
     [](AdsManagerTest& t, NetworkScript&) {
         for (AdType type : {AdTypeInterstitialAds, AdTypeRewardedAds, AdTypeCrosspromoAds, AdTypeNone}) t.Show(type);
         t.ShowWithLoading();
     },
     "no; no; no; no; no"},
    {"BannerHidesUntilRequested", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         // The loaded banner is hidden at once, since nobody has asked for it, and the notice
         // follows. Its opening later gives no notice, unlike its close.
         t.Raise(net.ads["banner"].loaded);
         t.Show(AdTypeBannerAds);
         t.Raise(net.ads["banner"].opening);
         t.Raise(net.ads["banner"].closed);
     },
     "hide banner; LOADED BannerAds; show banner; yes; CLOSED BannerAds"},
    {"BannerRequestedEarlyShowsWhenLoaded", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Show(AdTypeBannerAds);
         t.Raise(net.ads["banner"].loaded);
     },
     "show banner; yes; show banner; LOADED BannerAds"},
    {"InterstitialIsShownOnceAndReloaded", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         // The first show uses the ad up, so the second is refused. The replacement is not yet
         // loaded 0.9 s after the close, which the mark proves.
         t.Raise(net.ads["inter"].loaded);
         t.Show(AdTypeInterstitialAds);
         t.Show(AdTypeInterstitialAds);
         t.Raise(net.ads["inter"].opening);
         t.Raise(net.ads["inter"].closed);
         t.Advance(0.9);
         t.Mark();
     },
     "LOADED InterstitialAds; show inter; yes; no; OPENED InterstitialAds; CLOSED InterstitialAds; destroy inter; |; "
     "load inter#2"},
    {"InterstitialWaitsBehindTheOverlay", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.ads["inter"].loaded);
         // Both requests are granted, but the ad is shown once, and not within the first 1.9 s.
         t.ShowWithLoading();
         t.ShowWithLoading();
         t.Advance(1.9);
         t.Mark();
     },
     "LOADED InterstitialAds; yes; yes; |; show inter; load inter#2"},
    {"FailedLoadsAreNotRetried", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         for (const char* unit : {"banner", "inter", "reward"}) t.Raise(net.ads[unit].failedToLoad, "none");
         t.Raise(net.promo.failedToLoad, "here", "none");
         t.Show(AdTypeInterstitialAds);
     },
     "FAILED BannerAds; FAILED InterstitialAds; destroy inter; FAILED RewardedAds; destroy reward; "
     "FAILED CrosspromoAds; no"},
    {"RewardedVideoPays", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.ads["reward"].loaded);
         t.Answer(PluginManager::Instance().ShowRewardAdOrShowCrossIfRewardNotReady());
         t.Raise(net.ads["reward"].opening);
         // The network's own reward, 5 of coin, is not passed on: the game is told Reward and 1.
         t.Raise(net.ads["reward"].rewardEarned, "coin", 5);
         t.Raise(net.ads["reward"].closed);
     },
     "LOADED RewardedAds; show reward; yes; OPENED RewardedAds; Reward 1 true; CLOSED RewardedAds; destroy reward; "
     "load reward#2"},
    {"RewardedVideoThatFailsToShowGivesNoNotice", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.ads["reward"].loaded);
         t.Show(AdTypeRewardedAds);
         t.Raise(net.ads["reward"].failedToShow, "broken");
     },
     "LOADED RewardedAds; show reward; yes; destroy reward; load reward#2"},
    {"InterstitialPaysOnceInPlaceOfARewardedVideo", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.ads["inter"].loaded);
         t.Answer(PluginManager::Instance().ShowRewardAdOrShowCrossIfRewardNotReady());
         t.Advance(2.1);
         // The reward belongs to the first close. A second one still gives the notice of closing
         // but pays nothing.
         t.Raise(net.ads["inter"].closed);
         t.Raise(net.ads["inter"].closed);
     },
     "LOADED InterstitialAds; yes; show inter; RewardCross 1 true; CLOSED InterstitialAds; destroy inter; "
     "CLOSED InterstitialAds; load inter#2"},
    {"FallsBackToTheVideoNetwork", "vungle: true",
     [](AdsManagerTest& t, NetworkScript& net) {
         net.availableVideos = {"vinter"};
         t.Raise(net.video.playable, "vinter", false);
         t.Raise(net.video.playable, "vinter", true);
         t.Show(AdTypeInterstitialAds);
         t.Raise(net.video.started, "vinter");
         t.Raise(net.video.finished, "vinter", true);
     },
     "LOADED InterstitialAds; play vinter; yes; OPENED InterstitialAds; CLOSED InterstitialAds; load vinter; "
     "load vinter"},
    {"PrefersTheVideoNetworkAndFallsBack", "vungle: true, defaultInterstitialAdType: Vungle",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.ads["inter"].loaded);
         net.availableVideos = {"vinter"};
         t.Show(AdTypeInterstitialAds);
         net.availableVideos = {};
         t.Show(AdTypeInterstitialAds);
     },
     "LOADED InterstitialAds; play vinter; yes; show inter; yes; load vinter; load inter#2"},
    {"OnlyTheOverlayFallsBackWhenToldNotTo", "vungle: true, showInterstitialAsPossible: false",
     [](AdsManagerTest& t, NetworkScript& net) {
         // The plain request does not turn to the video network and answers no; the one with the
         // overlay takes the video after all.
         net.availableVideos = {"vinter"};
         t.Show(AdTypeInterstitialAds);
         t.ShowWithLoading();
     },
     "no; yes; play vinter; load vinter"},
    {"ASwitchedOffNetworkIsNotPreferred", "defaultInterstitialAdType: Vungle, showInterstitialAsPossible: false",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.ads["inter"].loaded);
         t.Show(AdTypeInterstitialAds);
     },
     "LOADED InterstitialAds; show inter; yes; load inter#2"},
    {"AnUnfinishedVideoIsReportedBeforeItsClose", "vungle: true",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Show(AdTypeRewardedAds);
         net.availableVideos = {"vreward"};
         t.Show(AdTypeRewardedAds);
         t.Raise(net.video.started, "vreward");
         t.Raise(net.video.finished, "vreward", false);
     },
     "no; play vreward alertText=You will lose the reward if you didn't watch the full video. closeText=Stop "
     "continueText=Continue; yes; OPENED RewardedAds; Reward 1 false; CLOSED RewardedAds; load vreward"},
    {"CrossPromotionShowsOnceForEachCaching", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.promo.cached, "here");
         t.Show(AdTypeCrosspromoAds);
         t.Show(AdTypeCrosspromoAds);
         t.Raise(net.promo.shouldDisplay, "here");
         // Closed and dismissed arrive one after the other, and together they give a single
         // CLOSED.
         t.Raise(net.promo.closed, "here");
         t.Raise(net.promo.dismissed, "here");
         t.Raise(net.promo.cached, "here");
         t.Show(AdTypeCrosspromoAds);
     },
     "show promo; yes; no; OPENED CrosspromoAds; CLOSED CrosspromoAds; show promo; yes"},
    {"RemovedAdsAreGone", "",
     [](AdsManagerTest& t, NetworkScript& net) {
         t.Raise(net.ads["inter"].loaded);
         t.Raise(net.ads["reward"].loaded);
         PluginManager::Instance().adsPlugin().RemoveAd(AdTypeInterstitialAds);
         t.Show(AdTypeInterstitialAds);
         // The interstitial was destroyed when it was removed alone, so this destroys the banner
         // and the rewarded ad and does not touch it twice.
         AdsManager::Instance().RemoveAllAds();
         t.Show(AdTypeRewardedAds);
         // A late event still gives the notice, but with the banner gone nothing is hidden.
         t.Raise(net.ads["banner"].loaded);
     },
     "LOADED InterstitialAds; LOADED RewardedAds; destroy inter; no; destroy banner; destroy reward; no; "
     "LOADED BannerAds"},
};

class AdsManagerCases : public AdsManagerTest, public testing::WithParamInterface<Case> {};

TEST_P(AdsManagerCases, Plays) {
    Preload(GetParam().fields);
    // Start-up calls are dropped here, so the expected text begins with the script. The 10 s after
    // the script let delayed reloads join the journal, which is why some expectations end in one.
    TakeJournal();
    GetParam().play(*this, *net);
    Advance(10);
    EXPECT_EQ(TakeJournal(), GetParam().journal);
}

INSTANTIATE_TEST_SUITE_P(, AdsManagerCases, testing::ValuesIn(CASES), [](const auto& info) { return info.param.name; });

TEST_F(AdsManagerTest, TheBannerIsRequestedOnceFromItsSceneOn) {
    Preload("");
    TakeJournal();
    Advance(5);
    EXPECT_EQ(TakeJournal(), "");
    // Until this is set no banner is requested. The request then comes within 1.6 s though no
    // banner has loaded, and the 5 s after it bring no second one.
    PluginManager::Instance().showBannerSceneIdx = Scenes::ActiveBuildIndex();
    Advance(1.6);
    EXPECT_EQ(TakeJournal(), "show banner");
    Advance(5);
    EXPECT_EQ(TakeJournal(), "");
}

}  // namespace
}  // namespace corallune
