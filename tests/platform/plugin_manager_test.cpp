/*
 * Drives PluginManager as the link between ads, sound, game time and the phone's host. The tests
 * call it directly or send host messages by name, step the world, and then read the results from
 * the engine's globals, the recorded host calls and the log. The last test attaches no host and
 * expects the same kind of calls to return empty or false values.
 */
#include "platform/plugin_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/input/application.h"
#include "engine/input/input.h"
#include "platform/ads/ads_manager.h"
#include "platform/global_manager.h"
#include "platform/module_manager.h"
#include "support/recording_host.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using enum AdType;
using testing::ElementsAre;
using PluginManagerTest = WorldTest;

// Local to this file, so the facade cannot know its type; it is reached through the handler names
// "Pause" and "Resume" on the object called "[AudioManager]".
struct Speakers : Component {
    bool paused = false;

    static void Describe(Type<Speakers>& type) {
        type.Handler("Pause", &Speakers::Pause);
        type.Handler("Resume", &Speakers::Resume);
    }

    void Pause() { paused = true; }
    void Resume() { paused = false; }
};

TEST_F(PluginManagerTest, SoundAndTimeComeBackWithTheLastAdThatHeldThem) {
    const auto& speakers = SceneObject::Create("[AudioManager]").Add<Speakers>();
    GlobalManager::Instance();
    PluginManager& facade = PluginManager::Instance();
    // Half volume, so that a return to a fixed full volume would be noticed.
    AudioListener::SetVolume(0.5f);

    enum Change { OPEN, CLOSE };
    // The flags sound and time say whether each should be on after the step. Two interstitials
    // opened in a row need two closings: the first leaves time at 0, the second sets it back to 1,
    // while sound stays off until the cross-promotion ad closes too. Closing a type that is not
    // open, as in the first step, must change nothing, and a banner holds neither.
    const struct {
        Change change;
        AdType type;
        bool sound, time;
    } steps[] = {
        {CLOSE, AdTypeInterstitialAds, true, true},  {OPEN, AdTypeBannerAds, true, true},
        {OPEN, AdTypeCrosspromoAds, false, true},    {OPEN, AdTypeInterstitialAds, false, false},
        {OPEN, AdTypeInterstitialAds, false, false}, {CLOSE, AdTypeBannerAds, false, false},
        {CLOSE, AdTypeRewardedAds, false, false},    {CLOSE, AdTypeInterstitialAds, false, false},
        {CLOSE, AdTypeInterstitialAds, false, true}, {CLOSE, AdTypeCrosspromoAds, true, true},
        {OPEN, AdTypeRewardedAds, false, false},     {CLOSE, AdTypeRewardedAds, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.change == OPEN ? facade.OnAdsExpanded(step.type) : facade.OnAdsCollapsed(step.type);
        EXPECT_EQ(AudioListener::Volume(), step.sound ? 0.5f : 0);
        EXPECT_EQ(speakers.paused, !step.sound);
        EXPECT_EQ(facade.CheckScreenAdIsShowed(), !step.sound);
        EXPECT_EQ(Time::Scale(), step.time ? 1 : 0);
    }
}

TEST_F(PluginManagerTest, TheFirstOfEachServiceStaysAndLaterCopiesGo) {
    RecordingHost& host = RecordingHost::Attach();
    // Doubled braces are fmt's escape for single ones, so services(30) ends up with {frameRate:
    // 30} for G.
    const auto services = [](int frameRate) {
        return fmt::format(R"(
- {{name: A, AdsManager: {{}}}}
- {{name: P, PluginManager: {{}}}}
- {{name: G, GlobalManager: {{frameRate: {}}}}}
- {{name: M, ModuleManager: {{}}}})",
                           frameRate);
    };
    LoadScene(services(30));
    const Ref<PluginManager> first = PluginManager::Instance();
    LoadScene(services(50));
    Step(2);

    std::vector<std::string> names;
    for (const SceneObject* object : SceneObject::Roots()) names.push_back(object->name);
    // Two loads leave four roots: three services under their bracketed names, and M under its own.
    // The frame rate stays 30 and the host hears each call once, so the later service copies must
    // go without side effects.
    EXPECT_THAT(names, testing::UnorderedElementsAre("[AdsManager]", "[PluginManager]", "[GlobalManager]", "M"));
    EXPECT_EQ(&PluginManager::Instance(), first);
    EXPECT_EQ(Application::Current().targetFrameRate, 30);
    EXPECT_FALSE(Input::MultiTouch());
    EXPECT_THAT(host.calls, ElementsAre("setCallbackObjName([PluginManager])", "gameIsReady()"));
}

TEST_F(PluginManagerTest, TurnsTheHostsMessagesIntoEventsAndFlags) {
    RecordingHost& host = RecordingHost::Attach();
    PluginManager& facade = PluginManager::Instance();
    // Delivered while OnPermissionAction is still empty, which must do no harm; it is missing from
    // heard below.
    host.Send("onPermissionGranted");
    Step();

    std::string heard;
    facade.OnShareDidSuccessed.Add(&world, [&] { heard += "shared "; });
    facade.OnShareDidFailed.Add(&world, [&] { heard += "unshared "; });
    facade.OnPermissionAction = {&world, [&](bool granted) { heard += granted ? "yes " : "no "; }};
    for (const char* message : {"OnShareFailed", "onPermissionDenied", "OnShareSuccessed", "onPermissionGranted",
                                "willShowStoreProductViewController"}) {
        host.Send(message);
    }
    Step();
    EXPECT_EQ(heard, "unshared no shared yes ");
    EXPECT_TRUE(facade.isShowRate());

    for (const char* closing : {"NBViewDidNotShow", "NBViewDidClickCancel", "viewDidClickOK"}) {
        host.Send("NBViewDidShow");
        // Stepping after each message lets the flag be seen up before one of the three closings
        // takes it down.
        Step();
        EXPECT_TRUE(facade.newsblastIsShow());
        host.Send(closing);
        Step();
        EXPECT_FALSE(facade.newsblastIsShow());
    }
}

TEST_F(PluginManagerTest, WithoutAnAdsObjectARewardRequestEndsInAnAlert) {
    RecordingHost& host = RecordingHost::Attach();
    EXPECT_FALSE(PluginManager::Instance().ShowRewardAdOrShowCrossIfRewardNotReady());
    EXPECT_EQ(host.calls.back(), "popAlertDialog(The video clip is not avaliable now. Please try it later! )");
    EXPECT_EQ(log.Count("adsManager is null"), 1);
}

TEST_F(PluginManagerTest, AnEmptyServiceFieldIsAskedForAgainAndAFoundOneIsKept) {
    RecordingHost& host = RecordingHost::Attach();
    InternalSDKManagerScript script;
    // The first call throws because the class is refused, and that failure must not be remembered:
    // once failing is emptied, "two" gets through. The third passes with the refusal back in
    // place, since the object found for the second is kept.
    host.failing = {"com.common.android.InternalInterfaceManager"};
    EXPECT_THROW(script.makeToast("one"), JavaError);
    EXPECT_EQ(log.Count("the object is not there"), 1);
    const auto failing = std::exchange(host.failing, {});
    script.makeToast("two");
    host.failing = failing;
    script.makeToast("three");
    EXPECT_THAT(host.calls, ElementsAre("makeToast(two)", "makeToast(three)"));
}

TEST_F(PluginManagerTest, OffAPhoneEverythingIsEmptyAndQuiet) {
    PluginManager& facade = PluginManager::Instance();
    // The save below returns false, but off a phone it must do so without raising this event.
    facade.OnImageSaveFailed.Add(&world, [](const std::string&) { ADD_FAILURE(); });
    EXPECT_FALSE(facade.adsPlugin().ShowAd(AdTypeBannerAds));
    EXPECT_FALSE(AdsManager::Instance().ShowInterstitialWithLoading());
    EXPECT_EQ(facade.adsPlugin().GetAdId(AdTypeBannerAds), "");
    EXPECT_FALSE(facade.adsPlugin().getDebugMode());
    EXPECT_FALSE(facade.sharePlugin().SaveImage("Album", "bytes", 5));
    facade.analyticsPlugin().SendEvent("action", "label");
    facade.RequestPermission();
    facade.QuitGame();
    Advance(5);
    EXPECT_FALSE(Application::Current().QuitRequested());
    EXPECT_EQ(log.Count("game is ready went wrong"), 1);
}

}  // namespace
}  // namespace corallune
