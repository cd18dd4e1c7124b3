/*
 * Follows a page through its life: the launch, the loading overlay, the preloading of pictures,
 * play, and the way back when a file can't be read. Scenes are written as text around a test page
 * that notes its calls in the diary, and the overlay's own events are noted beside them, so one
 * list shows the order and time of a whole transition. Damaged and missing files are real paths in
 * the test's data folder. The last fixture records the mixed sound and measures it by frequency.
 */
#include "engine/input/application.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/base_view.h"
#include "shell/pages/game_page_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/block_layer.h"
#include "shell/popups/dialogs.h"
#include "shell/shell_fixture.h"
#include "shell/widgets/input_util.h"
#include "support/mix_recorder.h"

namespace corallune {

// Notes the two hooks of a page's life. It is registered as a component because scenes create it
// by name.
class DiaryPage : public GamePageManager {
public:
    // The scene loader creates the page, so the diary can't be passed to a constructor. The
    // fixture sets it here before a scene is loaded.
    static inline Ref<Diary> diary;

private:
    void Init() override { diary->Note("Init"); }
    void OnLoadingRemoved() override { diary->Note("OnLoadingRemoved"); }
};
REGISTER_COMPONENT(DiaryPage);

/// Loads a script as it sets up, and another when its play starts.
class NeedyPage : public GamePageManager {
public:
    // Keys of text resources; an empty one loads nothing. Having two lets a test place the failure
    // either during set-up or after the overlay has gone.
    std::string setUpWith, playWith;

    static void Describe(Type<NeedyPage>& type) {
        type.Field("setUpWith", &NeedyPage::setUpWith);
        type.Field("playWith", &NeedyPage::playWith);
    }

private:
    void Init() override {
        if (!setUpWith.empty()) Resources::Load<TextAsset>(setUpWith);
    }
    void OnLoadingRemoved() override {
        if (!playWith.empty()) Resources::Load<TextAsset>(playWith);
    }
};
REGISTER_COMPONENT(NeedyPage);

namespace {

class PageTest : public ShellTest {
protected:
    PageTest() {
        DiaryPage::diary = diary;
        AddSound("tune", 30);
    }

    // The fields go inside the page's own mapping, so they must be written as "key: value" pairs
    // separated by commas.
    static std::string PageScene(const std::string& fields) {
        return STAGE + ("- {name: Page, DiaryPage: {" + fields + "}}\n");
    }

    // Must be called once the overlay exists and before it starts loading, or the first events are
    // missed.
    void Follow(Loading& loading) {
        loading.OnLoadStart.Add(diary.Noting<Loading&>("OnLoadStart"));
        loading.OnLoading.Add(diary.Noting<Loading&>("OnLoading"));
        loading.OnLoadEnd.Add(diary.Noting<Loading&>("OnLoadEnd"));
        loading.OnRemoved.Add(diary.Noting<Loading&>("OnRemoved"));
    }

    void FinishTransition() {
        // The overlay clears this reference when it goes, so the wait fits transitions of any
        // length.
        AdvanceUntil([] { return !Loading::current; });
    }
};

TEST_F(PageTest, TheLaunchAppliesTheSettingsAndOpensTheHomePage) {
    Resources::AddText("scene", "HomePage", PageScene(""));
    Settings::SetInt("CurrentLv", 4);
    ASSERT_TRUE(Scenes::Load("Launch"));
    // The launch creates the overlay a little later, so there is nothing to follow until it
    // appears.
    AdvanceUntil([] { return Loading::current.Get(); });
    Follow(*Loading::current);
    Advance(1);
    EXPECT_TRUE(Loading::current->studioAnim->IsActive());
    EXPECT_EQ(Scenes::ActiveName(), "LoadingPage");
    FinishTransition();
    // Init comes with the end of loading at 5.25. The overlay then takes 0.2 s to go, and the page
    // hears of its removal at 5.45, after the overlay's own listeners.
    diary.Expect({{"UI/loading", 0.15},
                  {"OnLoadStart", 0.15},
                  {"OnLoading", 5.2},
                  {"Init", 5.25},
                  {"OnLoadEnd", 5.25},
                  {"OnRemoved", 5.45},
                  {"OnLoadingRemoved", 5.45}});
    EXPECT_EQ(*UnlockManager::currentLv, 4);
    EXPECT_FALSE(Input::MultiTouch());

    // Settings are read during the launch, so the change needs a second launch to reach the audio
    // manager.
    Settings::SetInt("audio", 0);
    ASSERT_TRUE(Scenes::Load("Launch"));
    Advance(0.5);
    EXPECT_EQ(AudioManager::Instance().volume(), 0);
}

TEST_F(PageTest, ATransitionBlocksInputDropsOtherRequestsAndEmptiesTheBus) {
    Resources::AddText("scene", "Next", PageScene("bgMusic: tune, preLoadTextures: [{path: comm/openBook.png}]"));
    SceneObject& button = SceneObject::Create("Button", &ObjectAt("Canvas"));
    button.Add<Image>();
    button.Add<Button>().onClick.Add(diary.Noting("click"));
    // These listeners live on the shared bus. The pause sent after the transition leaves no note,
    // which shows that the transition removed them.
    diary.ListenForPauses();

    // The second argument is a wait in seconds: loading starts at 1 + 1.55 = 2.55, against 1.55
    // for an overlay created without it.
    Loading& loading = *Loading::Create("Next", 1);
    Follow(loading);
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
    // A request made during a transition returns the running overlay and its target is dropped, so
    // "Elsewhere" need not exist.
    EXPECT_EQ(Loading::Create("Elsewhere"), &loading);
    // The overlay covers the button, so no "click" appears in the diary.
    Tap(button);
    FinishTransition();
    Messenger::DispatchEvent(Director::EVENT_PAUSE);
    // Loading ends at 5.63 but Init waits for the listed picture until 5.73, when the music starts
    // too.
    diary.Expect({{"OnLoadStart", 2.55},
                  {"OnLoading", 5.6},
                  {"OnLoadEnd", 5.63},
                  {"tune", 5.73},
                  {"Init", 5.73},
                  {"OnRemoved", 5.93},
                  {"OnLoadingRemoved", 5.93}});
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    EXPECT_FALSE(SceneObject::Find("___block"));
    EXPECT_FALSE(SceneObject::Find("Loading"));
}

TEST_F(PageTest, WithNoTargetTheOverlayWaitsAndTheNextMayStartAsItGoes) {
    Loading& loading = *Loading::Create("");
    Follow(loading);
    // The new overlay is created while the old one is still announcing its removal, so the old one
    // must not clear the reference to it afterwards.
    loading.OnRemoved.Add(diary, [](Loading&) { Loading::Create("", 9); });
    Advance(6);
    loading.Remove();
    // The second call changes nothing: one removal is noted, 0.2 s after the first call at 6 s.
    loading.Remove();
    Advance(1);
    diary.Expect({{"OnLoadStart", 1.55}, {"OnRemoved", 6.2}});
    EXPECT_TRUE(Loading::current);
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
}

TEST_F(PageTest, ASceneThatCantBeReadSendsThePlayerBackWithOneLineAndProgressKept) {
    const std::string whole = PageScene("bgMusic: tune");
    const std::string cut = dataFolder.path + "/Cut.yaml", gone = dataFolder.path + "/Gone.yaml";
    // Half a scene followed by an unclosed list can't be parsed. The other file is listed below
    // but not written, so it fails on opening instead.
    Files::Write(cut, whole.substr(0, whole.size() / 2 + 9) + "\n- {name: Broken, DiaryPage: {bgMusic: [");
    Resources::Add({"scene", "Cut", cut});
    Resources::Add({"scene", "Gone", gone});
    Resources::AddText("scene", "MapPage", PageScene(""));
    // Gives the game a page to return to. The Init expected below is this page being loaded again,
    // as neither target can create one.
    ASSERT_TRUE(Scenes::Load("MapPage"));
    UnlockManager::instance().SetMapLevel(3);
    Step();

    for (const std::string& file : {cut, gone}) {
        SCOPED_TRACE(file);
        diary.Clear();
        Loading::Create(file == cut ? "Cut" : "Gone");
        FinishTransition();
        diary.Expect({{"Init", 4.65}, {"OnLoadingRemoved", 4.83}});
        EXPECT_EQ(Scenes::ActiveName(), "MapPage");
        EXPECT_EQ(log.Count(file), 1);
        EXPECT_FALSE(InputUtil::CheckMouseOnUI());
        // The level was set before the failed transition, and going back must not reset it.
        EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 3);
    }
}

TEST_F(PageTest, WhenTheFirstPageCantBeShownTheGameGivesUpNamingTheFile) {
    const std::string file = dataFolder.path + "/Damaged.yaml";
    // The home page, or the overlay that would bring it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"scene", "HomePage", "- {name: Broken, DiaryPage: {bgMusic: ["},
        {"template", "Loading", "- {name: Broken, DiaryPage: {bgMusic: ["},
        {"template", "Loading", "name: Plain"},
    };
    for (const auto& [kind, key, text] : cases) {
        SCOPED_TRACE(text);
        Restart();
        Files::Write(file, text);
        Resources::AddText("scene", "HomePage", PageScene(""));
        // Added after the good home page, so in the first case this entry takes its place under
        // the same key.
        Resources::Add({.kind = kind, .key = key, .path = file});
        // The file has the same name in all the cases, so lines logged by earlier ones are
        // subtracted.
        const int earlier = log.Count("Damaged.yaml");
        ASSERT_TRUE(Scenes::Load("Launch"));
        Advance(10);
        EXPECT_EQ(Application::Current().DamagedFile(), file);
        EXPECT_EQ(log.Count("Damaged.yaml"), earlier + 1);
        EXPECT_NE(Scenes::ActiveName(), "HomePage");
        // The object built from the unsuitable template must not stay in the scene.
        EXPECT_FALSE(SceneObject::Find("Plain"));
    }
    // A key that is not listed has no file of its own, so the index is named.
    EXPECT_EQ(Resources::FileOf("scene", "Nowhere"), "index.tsv");
}

TEST_F(PageTest, APageThatMeetsADamagedFileGoesBackToThePageBeforeAndGivesUpWhenThereIsNone) {
    // The target scene is written anew for each case. The script is listed but not written, so
    // loading it fails.
    const std::string scene = dataFolder.path + "/Target.yaml", script = dataFolder.path + "/missing.csv";
    const auto needy = [](const char* fields) {
        return STAGE + fmt::format("- {{name: Page, NeedyPage: {{{}}}}}\n", fields);
    };
    struct Case {
        const char* what;
        const char* target;
        std::string scene;
        /// The page before, as it is when the game comes back to it.
        std::string before;
        /// Gone back from, or given up on.
        std::string named;
        bool givesUp;
        /// Each said once.
        std::vector<std::string> lines;
    };
    // Going back works when the page before is sound. When that page fails as well, either at
    // set-up or in play, the game gives up and names the second file, here the index, because
    // "nowhere" is not listed. A failing map gives up at once, although Home was loaded before it.
    const Case cases[] = {
        {"as the level sets up", "Level3", needy("setUpWith: damaged"), PageScene(""), script, false, {script}},
        {"as its play starts", "Level3", needy("playWith: damaged"), PageScene(""), script, false, {script}},
        {"a script that is not listed",
         "Level3",
         needy("playWith: nowhere"),
         PageScene(""),
         "index.tsv",
         false,
         {"There is no text \"nowhere\""}},
        {"a scene that can't be read",
         "Level3",
         "- {name: Broken, NeedyPage: {playWith: [",
         PageScene(""),
         scene,
         false,
         {scene}},
        {"and the page before as it comes in",
         "Level3",
         needy("playWith: damaged"),
         needy("setUpWith: nowhere"),
         "index.tsv",
         true,
         {script, "There is no text \"nowhere\""}},
        {"and the page before as it plays",
         "Level3",
         needy("playWith: damaged"),
         needy("playWith: nowhere"),
         "index.tsv",
         true,
         {script, "There is no text \"nowhere\""}},
        // Every level begins and ends there.
        {"the map", "MapPage", needy("playWith: damaged"), PageScene(""), script, true, {script}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Restart();
        Files::Write(scene, test.scene);
        Resources::Add({"scene", test.target, scene});
        Resources::Add({"text", "damaged", script});
        Resources::AddText("scene", "Home", PageScene(""));
        ASSERT_TRUE(Scenes::Load("Home"));
        // Home is first loaded in its good form and replaced only in the resources, so the changed
        // version is met when the game comes back to it.
        Resources::AddText("scene", "Home", test.before);
        Step();
        std::vector<int> earlier;
        for (const std::string& line : test.lines) earlier.push_back(log.Count(line));
        Loading::Create(test.target);
        const Application& application = Application::Current();
        // Stops at either outcome, giving up or having gone back; which one it was is checked
        // below.
        AdvanceUntil(
            [&] { return !application.DamagedFile().empty() || !application.WentBack().refused.file.empty(); });
        // Nothing goes round again.
        Advance(20);
        for (std::size_t i = 0; i < test.lines.size(); ++i)
            EXPECT_EQ(log.Count(test.lines[i]), earlier[i] + 1) << test.lines[i];
        // After going back, no damaged file may be recorded, so the expected name is empty.
        EXPECT_EQ(application.DamagedFile(), test.givesUp ? test.named : "");
        if (test.givesUp) continue;
        EXPECT_EQ(application.WentBack().refused.file, test.named);
        EXPECT_EQ(application.WentBack().backTo, "Home");
        EXPECT_EQ(Scenes::ActiveName(), "Home");
        EXPECT_FALSE(Loading::current);
        EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    }
}

TEST_F(PageTest, FiftyTransitionsLeaveNoMoreBehindThanTwo) {
    // Longer frames cover the same simulated time in fewer steps.
    frameSeconds = 0.1;
    Resources::AddText("scene", "A", PageScene("bgMusic: tune, preLoadTextures: [{path: comm/openBook.png}]"));
    Resources::AddText("scene", "B", PageScene("preLoadTextures: [{path: fx, folder: Resources, type: Sprites}]"));
    // Counts what a transition could leave behind: textures, loaded resources, objects, listeners
    // on the bus, on scene loads and on each phase of the frame, and input blocks.
    const auto census = [] {
        std::vector counts{
            Texture::LiveCount(),       Resources::LoadedCount(),         World::ObjectCount(),
            Messenger::ListenerCount(), Scenes::Loaded().ListenerCount(), static_cast<int>(BlockLayer::blocks->size())};
        for (int phase = 0; phase < static_cast<int>(Phase::Count); ++phase) {
            counts.push_back(World::During(static_cast<Phase>(phase)).ListenerCount());
        }
        return counts;
    };
    const auto roundTrip = [&] {
        for (const char* scene : {"A", "B"}) {
            Loading::Create(scene);
            FinishTransition();
            AudioHelper::Instance();
            // The block and the alert are left open on purpose, so the next transition has to
            // clear them away.
            BlockLayer::Show();
            ConfirmPopUpController::CreateAlert()->Show("", {});
        }
    };

    // The first round trip fills what is meant to stay, so the comparison starts after it. It
    // makes 2 transitions and the 24 further trips make 48, 50 in all.
    roundTrip();
    const std::vector<int> afterTwo = census();
    for (int trip = 1; trip < 25; ++trip) roundTrip();
    EXPECT_EQ(census(), afterTwo);
}

TEST_F(PageTest, APreloadFilesEachKindOfPictureAndOutlastsFailures) {
    const std::string own = AddFile("own.png", Png(4, 2)), kept = AddFile("kept.png", Png(2, 2));
    // The list mixes files and resources, single pictures and sheets, a cached texture, and four
    // entries that can't be filled: missing, corrupt, an unknown resource and an empty sheet.
    LoadScene(PageScene(fmt::format(R"(preLoadTextures: [
        {{path: {}, pivot: [0, 1], warpMode: Repeat}}, {{path: {}, type: Texture2D, cache: true}},
        {{path: missing.png}}, {{path: {}}}, {{path: ui/star, folder: Resources}}, {{path: none, folder: Resources}},
        {{path: fx, folder: Resources, type: Sprites}}, {{path: empty, folder: Resources, type: Sprites}}])",
                                    own, kept, AddFile("corrupt.png", "no picture"))));
    Advance(1);
    // Set-up still goes ahead after the failures.
    diary.Expect({{"Init", 0.13}, {"OnLoadingRemoved", 0.13}});
    for (const char* fault : {"missing.png", "corrupt.png", "sheet empty"}) EXPECT_EQ(log.Count(fault), 1) << fault;

    // A copy, because the next scene load empties the page's own map, and these pictures are
    // examined after that.
    const SpriteMap sprites = *DiaryPage::loadedSprite;
    EXPECT_EQ(sprites.at(own)->pivot, Vec2(0, 1));
    EXPECT_EQ(DiaryPage::loadedTexture2D->at(own)->wrap, Texture::Wrap::Repeat);
    EXPECT_EQ(DiaryPage::loadedTexture2D->at("fx"), sprites.at("fx/bubble")->texture);
    // An unknown resource keeps an entry with no sprite, as at() would throw without one, while a
    // missing file leaves no entry.
    EXPECT_FALSE(sprites.at("none"));
    EXPECT_FALSE(sprites.contains("missing.png"));

    const Asset<Texture> cached = DiaryPage::cachedTexture2D->at(kept);
    LoadScene(PageScene("preLoadTextures: [{path: " + kept + ", type: Texture2D, cache: true}]"));
    Advance(1);
    EXPECT_TRUE(DiaryPage::loadedSprite->empty());
    // The picture read from a file is released with its page. Those from the resources and the
    // cached texture outlive it.
    EXPECT_TRUE(sprites.at(own)->Released());
    EXPECT_FALSE(sprites.at("ui/star")->Released() || sprites.at("fx/bubble")->Released() || cached->Released());
    // The second page asks for the same cached file and gets the same texture, not a new copy.
    EXPECT_EQ(DiaryPage::cachedTexture2D->at(kept), cached);
}

TEST_F(PageTest, AViewKeepsItsOwnPicturesWhateverTheCacheFlagSays) {
    auto& view = SceneObject::Create("View").Add<BaseView>();
    view.preLoadTextures = {{.path = "comm/openBook.png", .cache = true}};
    view.OnPreloaded.Add(diary.Noting("preloaded"));
    view.StartPreLoad();
    EXPECT_FALSE(view.isPreloaded());
    Advance(1);
    diary.Expect({{"preloaded", 0.12}});
    // The entry asked to be cached, yet the shared cache stays empty: the view holds the sprite
    // itself and releases it when destroyed.
    EXPECT_TRUE(DiaryPage::cachedSprite->empty());

    const Asset<Sprite> book = view.loadedSprite.at("comm/openBook.png");
    view.Object().DestroyNow();
    EXPECT_TRUE(book->Released());
}

TEST_F(PageTest, PraiseComesEveryThirdCallNeverTwiceAlikeAndCopesWithShortLists) {
    for (const char* voice : {"a", "b"}) AddSound(voice, 1);
    LoadScene(PageScene("sounds: [a]"));
    auto& page = Find<DiaryPage>("Page");
    // Five calls give two sounds, the first and the fourth. With one sound in the list it has to
    // repeat.
    for (int call = 0; call < 5; ++call) page.PlayRandomSound();
    page.SetSounds({"a", "b"});
    // After the reset the very next call sounds, without waiting for its turn.
    page.ResetSoundRandCount();
    page.PlayRandomSound();
    // With two sounds and no immediate repeat the choice must alternate, so after "b" these give
    // "a", "b", "a" despite the randomness.
    for (int call = 0; call < 3; ++call) page.PlayRandomSoundImmediately();
    page.SetSounds({});
    // An empty list plays nothing and must not fail.
    page.PlayRandomSoundImmediately();
    diary.Expect({{"a", 0}, {"a", 0}, {"b", 0}, {"a", 0}, {"b", 0}, {"a", 0}});
}

/// Hears the page's voices through the real mixer.
class PageVoiceTest : public PageTest {
protected:
    // The tone is generated as a file, and its length goes into the resource entry as text, the
    // form in which the entry holds it.
    void AddTone(const std::string& key, int hertz, float seconds) {
        Resources::Add({"sound", key, mixer.Tone(hertz, seconds), {std::to_string(seconds)}});
    }

    MixRecorder mixer{dataFolder.path};
};

TEST_F(PageVoiceTest, APraiseSoundsOverTheOneBeforeAndStoppingEndsThemAll) {
    // Without a device nothing would be mixed, and the final check for silence would pass without
    // proving anything.
    ASSERT_TRUE(AudioDevice::Current());
    // The voices differ in frequency, so each can be measured by itself in the mixed sound.
    AddTone("Vo/low", 400, 0.3f);
    AddTone("Vo/high", 1000, 0.3f);
    AddTone("Vo/shrill", 2000, 0.3f);
    AddTone("Vo/long", 600, 5);
    LoadScene(PageScene("sounds: [Vo/low, Vo/high]"));
    auto& page = Find<DiaryPage>("Page");
    page.PlayRandomSoundImmediately();
    page.PlayRandomSoundImmediately();
    page.PlayAudio("Vo/shrill", false);
    std::vector<float> mix = mixer.Record(0.5);
    // All three must be present in equal strength, so a new voice neither cuts off nor weakens the
    // ones before it.
    for (const int hertz : {400, 1000, 2000}) EXPECT_NEAR(MixRecorder::Amount(mix, hertz), 0.2 * 0.3, 0.006) << hertz;

    // This tone lasts 5 s, so silence within half a second can only come from stopping it.
    page.PlayAudio("Vo/long", false);
    page.PlayAudio("Vo/shrill", false);
    mixer.Record(0.1);
    page.StopSound();
    mix = mixer.Record(0.3);
    // Only the last tenth of a second is examined, which leaves the first 0.2 s of the recording
    // for the voices to die away.
    EXPECT_TRUE(std::all_of(mix.end() - MixRecorder::RATE / 10, mix.end(), [](float sample) { return sample == 0; }));
}

}  // namespace
}  // namespace corallune
