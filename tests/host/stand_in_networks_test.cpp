#include <thread>

#include "engine/audio/audio_source.h"
#include "host/stand_in_host.h"
#include "platform/ads/ads_manager.h"
#include "platform/plugin_manager.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

using enum AdType;

class StandInNetworksTest : public ScreenTest, public testing::WithParamInterface<StandInHost::Mode> {
protected:
    static HostSettings Example() { return HostSettings::Load(EXAMPLE_HOST_FILE); }

    void Begin(HostSettings settings, const std::string& fields = "") {
        StandInHost::Attach(std::move(settings), GetParam());
        LoadScene("- template: MainCamera\n- {name: Ads, AdsManager: {" + fields +
                  "}}\n- {name: G, GlobalManager: {}}");
        PluginManager& facade = PluginManager::Instance();
        facade.OnAdsLoadedHandler.Add(&world, [this](AdType) { ++loaded; });
        facade.OnAdsFailedHandler.Add(&world, [this](AdType) { ++failed; });
        // One character for each reward call, in order: "-+" is an unfinished video followed by a
        // finished one.
        facade.OnAdsRewardHandler.Add(&world, [this](auto&&, int, bool complete) { rewards += complete ? "+" : "-"; });
    }

    /// The virtual clock outruns a real thread, which therefore gets a moment in each frame.
    double Await(const std::function<bool()>& condition) {
        return AdvanceUntil([&] {
            if (GetParam() == StandInHost::Mode::Live) std::this_thread::sleep_for(std::chrono::microseconds(500));
            return condition();
        });
    }

    void AwaitAd() {
        // The object alone is not enough. TapAndResume waits for the volume to return to 1, and
        // that wait would end at once if the ad had not yet silenced the game.
        Await([] { return SceneObject::Find("HostAd") && AudioListener::Volume() == 0; });
    }

    void TapAndResume(std::string_view button) {
        Tap(ObjectAt(button));
        Await([] { return AudioListener::Volume() == 1; });
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(SceneObject::Find("HostAd"));
    }

    int loaded = 0, failed = 0;
    std::string rewards;
};

TEST_P(StandInNetworksTest, TheExampleFileShowsEveryKindOfAdAndEachCanBeClosed) {
    HostSettings settings = Example();
    settings.debugMode = true;
    Begin(settings);
    AdsManager& ads = AdsManager::Instance();
    ads.ShowAds(AdTypeBannerAds);
    Await([&] { return loaded == 3; });
    EXPECT_TRUE(SceneObject::Find("HostBanner"));

    ASSERT_TRUE(ads.ShowInterstitialWithLoading());
    AwaitAd();
    Advance(5);
    EXPECT_EQ(Time::Scale(), 0);
    TapAndResume("Poster/Close");
    // The counter is never reset, so 4 means one more load since the three awaited above.
    Await([&] { return loaded == 4 && !SceneObject::Find("AdsLoading"); });

    for (const double watched : {0.5, 4.0}) {
        // The condition is the request itself, repeated until it is accepted.
        Await([&] { return ads.ShowAds(AdTypeRewardedAds); });
        AwaitAd();
        Advance(watched);
        TapAndResume("Poster/Close");
        Await([&] { return ads.ShowAds(AdTypeCrosspromoAds); });
        AwaitAd();
        TapAndResume("Poster/Close");
    }
    // The whole string is compared: the two rewarded and two cross-promotion ads together may
    // report one finished reward and no unfinished one.
    EXPECT_EQ(rewards, "+");

    ads.RemoveAd(AdTypeBannerAds);
    Step();
    EXPECT_FALSE(SceneObject::Find("HostBanner"));
}

TEST_P(StandInNetworksTest, AVideoAsksBeforeItsRewardIsLost) {
    Begin(HostSettings::WithAds(), "vungle: true");
    for (const char* choice : {"Decline", "Agree"}) {
        Await([] { return AdsManager::Instance().ShowAds(AdTypeRewardedAds); });
        AwaitAd();
        Tap(ObjectAt("Poster/Close"));
        Advance(5);
        Tap(ObjectAt(choice));
        Advance(4);
        // After the answer the ad may still be up, and then needs a second tap on its close
        // button.
        if (SceneObject::Find("HostAd")) Tap(ObjectAt("Poster/Close"));
        Await([] { return Time::Scale() == 1; });
    }
    EXPECT_EQ(rewards, "-+");
}

TEST_P(StandInNetworksTest, CanBeSlowAndFail) {
    HostSettings settings = Example();
    // Replaces the whole banner setup, whereas the next line changes a single field of the loaded
    // one.
    settings.bannerNetwork = {.loadSeconds = 3, .failToLoad = true};
    settings.crossPromotionNetwork.failToLoad = true;
    Begin(settings);
    EXPECT_GT(Await([&] { return failed == 4; }), 6);
    EXPECT_EQ(loaded, 0);
}

TEST_P(StandInNetworksTest, ByDefaultAChildSeesNoAds) {
    Begin({});
    AdsManager::Instance().ShowAds(AdTypeBannerAds);
    // An absence proves something only after a wait; neither counter can go down, so a sum of 0
    // rules out both events.
    Await([] { return Time::Now() > 5; });
    EXPECT_EQ(loaded + failed, 0);
    EXPECT_FALSE(AdsManager::Instance().ShowAds(AdTypeCrosspromoAds));
    EXPECT_FALSE(SceneObject::Find("HostBanner"));
}

INSTANTIATE_TEST_SUITE_P(, StandInNetworksTest, testing::Values(StandInHost::Mode::Live, StandInHost::Mode::Rehearsal));

}  // namespace
}  // namespace corallune
