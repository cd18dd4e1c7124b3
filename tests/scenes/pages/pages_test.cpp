/*
 * Opens the pages outside the levels (home, story, map) as real scenes and checks their buttons,
 * their timing and where they lead. `Open` loads a scene and lets it settle, and `AwaitLeavingFor`
 * waits for the loading screen and checks which scene it will bring. Progress and settings are put
 * in place before a page is opened. Tests with several cases call `Restart` between them, which
 * begins the game anew but keeps the stored settings.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/application.h"
#include "engine/physics/collider.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/sealed_file.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "scenes/story_page/story_page_manager.h"
#include "scenes/story_page/summary_display_ui.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/base_page_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/dialogs.h"
#include "shell/popups/rate_us_pop_up.h"
#include "support/recording_host.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

class PagesTest : public ScreenTest {
protected:
    // The time starts to count only when the scene has become the active one. Callers choose it to
    // stop either within a page's intro or after it.
    void Open(const char* scene, double seconds) {
        ASSERT_TRUE(Scenes::Load(scene));
        AdvanceUntil([&] { return Scenes::ActiveName() == scene; });
        Advance(seconds);
    }
    // Returns how long it took, so that a caller can also check the delay before the page is left.
    double AwaitLeavingFor(const char* scene) {
        const double seconds = AdvanceUntil([] { return Loading::current.Get() != nullptr; });
        EXPECT_EQ(Loading::current->nextScene, scene);
        return seconds;
    }
    static void SetProgress(int current, int open) {
        *UnlockManager::currentLv = current;
        UnlockManager::instance().SetMapLevel(open);
    }
    static float MarkerDistanceTo(const char* node) {
        return glm::distance(ObjectAt("Marker").Position(), ObjectAt(node).Position());
    }
};

TEST_F(PagesTest, PlayWaitsForTheIntroAndTheMusicForTheLogo) {
    Open("HomePage", 5);
    EXPECT_EQ(AudioManager::Instance().bgMusicVolume(), 0);
    Advance(7.5);
    // At 12.5 seconds the button is still deaf. At 14 it works, which is why the other tests of
    // the home page open it with 14 seconds.
    Tap(ObjectAt("PlayBtn"));
    EXPECT_FALSE(Loading::current);
    Advance(1.5);
    EXPECT_EQ(AudioManager::Instance().bgMusicVolume(), 1);
    Tap(ObjectAt("PrivacyBtn"));
    EXPECT_THAT(Application::Current().OpenedAddresses(), testing::ElementsAre(testing::EndsWith("/privacy.html")));
    Tap(ObjectAt("PlayBtn"));
    AwaitLeavingFor("StoryPage");
}

TEST_F(PagesTest, AShippedPageThatIsDamagedOpensNothingAndSaysSo) {
    const RecordingHost& host = RecordingHost::Attach();
    for (const char* page : {"privacy.html", "CoralluneGoogle.html"}) {
        const std::string path = Files::ContentFolder() + "/pages/" + page;
        // Puts an entry that can't be read under the path of the shipped page, so the failure
        // arises when the button is tapped and not before.
        Resources::Add({std::string(SHIPPED_FILE_KIND), path, path, {}, {}, std::make_shared<SealedFile>(path, 7, 7)});
    }
    Open("HomePage", 14);
    Tap(ObjectAt("PrivacyBtn"));
    Tap(ObjectAt("MoreBtn"));
    EXPECT_THAT(Application::Current().OpenedAddresses(), testing::IsEmpty());
    EXPECT_EQ(log.Count("can't read"), 2);
    const std::string told =
        "makeToast(This page can't be opened: the game's files are damaged. Installing the game again mends them.)";
    // One message for each button, and no address opened for either.
    EXPECT_THAT(host.calls, testing::Contains(told).Times(2));
    log.Count("adsManager is null");  // This host has no ads.
}

TEST_F(PagesTest, ResetAsksFirstAndTheBackKeyStacksNoSecondQuestion) {
    SetProgress(4, 5);
    Open("HomePage", 14);
    Tap(ObjectAt("ResetBtn"));
    Advance(2);
    // The question is already open, so the back key must not add another. Nothing is reset before
    // the answer: the map still stands at 5.
    PressKey(Key::Back);
    EXPECT_EQ(SceneObject::FindAll<ConfirmPopUpController>().size(), 1u);
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 5);
    Tap(ObjectAt("Container/Yes"));
    Advance(2);
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 1);
    EXPECT_EQ(*UnlockManager::currentLv, 1);
}

TEST_F(PagesTest, TheBookEndsOnItsLastPage) {
    Open("StoryPage", 0);
    // Nothing is tapped here; the book turns its pages and leaves by itself.
    AwaitLeavingFor("MapPage");
    EXPECT_NEAR(ObjectAt("SettingOut").Position().x, 0, 0.01);
}

TEST_F(PagesTest, SkipSilencesTheBookAndStartsNoFurtherLine) {
    Open("StoryPage", 6.2);
    // Noted in the middle of the book, to show that no further line starts during the 0.6 seconds
    // until the page is left.
    const int line = Find<SummaryDisplayUI>("Summary").soundIndex;
    Tap(ObjectAt("SkipBtn"));
    EXPECT_FALSE(AudioManager::Instance().GetMusicByPath("Sounds/LV6/type"));
    EXPECT_NEAR(AwaitLeavingFor("MapPage"), 0.6, 0.05);
    EXPECT_EQ(Find<SummaryDisplayUI>("Summary").soundIndex, line);
}

TEST_F(PagesTest, TheStoryPageShowsAStreamedPictureAndReportsAMissingMovie) {
    auto& image = SceneObject::Create("Picture").Add<RawImage>();
    image.Run(StoryPageManager::LoadSpriteAndReplace("comm/openBook.png", image, {}));
    AdvanceUntil([&] { return image.texture != nullptr; });

    const RoutineHandle movie = image.Run(StoryPageManager::StartVideo());
    // Without its movie the routine still takes its 47 seconds and then ends, so whoever waits for
    // it is held up but not stuck. The limit of 60 leaves room for that.
    EXPECT_NEAR(AdvanceUntil([&] { return !movie; }, 60), 47, 0.1);
    EXPECT_EQ(log.Count("No movie \"StoryPage/prev.mp4\""), 1);
    EXPECT_TRUE(Application::Current().OpenedAddresses().empty());
}

TEST_F(PagesTest, TheMarkerWalksBackPastEveryStop) {
    SetProgress(5, 5);
    Open("MapPage", 3);
    Tap(ObjectAt("L2"));
    for (const char* node : {"L4/Node", "L3/Node", "L2/Node"}) {
        // Measured anew at each stop, from where the marker has just arrived. It covers 2 units a
        // second, so a stretch of 3 would take 1.5 seconds.
        const float distance = MarkerDistanceTo(node);
        EXPECT_NEAR(AdvanceUntil([&] { return MarkerDistanceTo(node) < 0.02f; }, 3), distance / 2, 0.1) << node;
    }
    AwaitLeavingFor("Level2");
    EXPECT_EQ(Settings::GetInt("CurrentLv"), 2);
}

TEST_F(PagesTest, OnlyStopsTwoToSixHaveScenesOfTheirOwn) {
    // A seventh stop, as a map with one more than the game has would give, leads to the first level.
    const std::pair<const char*, const char*> cases[] = {{"L6", "Level6"}, {"L7", "Level1"}};
    for (const auto& [stop, scene] : cases) {
        SCOPED_TRACE(stop);
        Restart();
        SetProgress(6, 6);
        Open("MapPage", 3);
        // The seventh stop is made in both cases, so the first also shows that its presence
        // doesn't change where the sixth leads.
        SceneObject& seventh = ObjectAt("L6").Copy(&ObjectAt("Stops"));
        seventh.name = "L7";
        seventh.SetLocalPosition(Vec3(-1.69f, 3.6f, 0));
        Tap(ObjectAt(stop));
        AwaitLeavingFor(scene);
    }
}

TEST_F(PagesTest, OnlyOpenStopsAnswerAndANewOneOpensInTheIntro) {
    SetProgress(3, 4);
    (*BasePageManager::sharedData)["UnlockedMap"] = 4;
    Open("MapPage", 1);
    EXPECT_FALSE(Find<Collider>("L4").IsEnabled());
    EXPECT_TRUE(BasePageManager::sharedData->empty());
    Advance(2);
    // The boat gets a collider so that the tap really hits it. Neither it nor the closed fifth
    // stop may start a journey; only stop 4 does.
    ObjectAt("Boat").Add<BoxCollider>();
    Tap(ObjectAt("Boat"));
    Tap(ObjectAt("L5"));
    Tap(ObjectAt("L4"));
    AwaitLeavingFor("Level4");
}

TEST_F(PagesTest, EveryThirdLevelAsksForARatingUntilThereIsOne) {
    // Each case gives the levels completed, whether a rating was given, and the popups expected.
    // Zero is divisible by three too but asks nothing, and a rating silences the question even at
    // three.
    const std::tuple<int, int, std::size_t> cases[] = {{0, 0, 0}, {2, 0, 0}, {3, 0, 1},
                                                       {4, 0, 0}, {6, 0, 1}, {3, 1, 0}};
    for (const auto& [count, rated, popups] : cases) {
        Restart();
        Settings::SetInt("lv_complete_count", count);
        Settings::SetInt("rate_us", rated);
        Open("MapPage", 1);
        EXPECT_EQ(SceneObject::FindAll<RateUsPopUp>().size(), popups) << count << " levels, rated " << rated;
    }
}

TEST_F(PagesTest, MutingIsKept) {
    Open("MapPage", 2);
    Tap(ObjectAt("SoundBtn"));
    EXPECT_EQ(AudioListener::Volume(), 0);
    Restart();
    Open("MapPage", 2);
    // The toggle is on when the sound is off.
    EXPECT_TRUE(Find<Toggle>("SoundBtn").IsOn());
}

TEST_F(PagesTest, TheSoundButtonShowsWhatIsHeard) {
    const struct {
        const char* line;
        float heard;
    } cases[] = {{"audio=0\n", 0}, {"audio=1\n", 1}, {"audio=-1\n", 1}, {"audio=2\n", 1}};
    for (const auto& [line, heard] : cases) {
        SCOPED_TRACE(line);
        // Written before the restart, so that the game finds the line when it starts and reads its
        // settings.
        Files::Write(dataFolder.path + "/settings.txt", line);
        Restart();
        Open("Launch", 0.5);
        EXPECT_EQ(AudioListener::Volume(), heard);
        Open("MapPage", 2);
        EXPECT_EQ(Find<Toggle>("SoundBtn").IsOn(), heard == 0);
    }
    EXPECT_EQ(log.Count("settings.txt is damaged"), 2);
}

}  // namespace
}  // namespace corallune
