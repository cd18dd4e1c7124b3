/*
 * Plays the ending of Level6 through six story lines, a teaser and the loading of the map. The
 * fixture gives the teaser's six clips a length of 3 s, and the expected times follow from that: 3
 * + 0.8 s a clip and 1 s at the end. The tests let the teaser run, skip it, skip it just as it
 * ends, or break a clip, and count completions through UnlockManager.
 */
#include "interaction/touch/ui_touch_scale.h"
#include "scenes/ending/finish_page_manager.h"
#include "scenes/level/level_fixture.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"

namespace corallune {
namespace {

class Ending : public LevelFixture {
protected:
    Ending() {
        for (int i = 0; i < 6; ++i) Resources::Add({"sound", fmt::format("Sounds/LV6/next{}", i), "", {"3"}});
        // Listens before the scene loads, so the first line's sound is not missed.
        AudioListener::OnSoundStarted().Add(&world, [this](const AudioClip& clip) { sounds.push_back(clip.name); });
        Scenes::Load("Level6");
        story = Find<Level6Story>("Story");
        AdvanceUntil([this] { return story->IsPlaying(); });
        Step(2);
    }

    void SkipToTeaser() {
        Tap(ObjectAt("SkipBtn"));
        AdvanceUntil([this] { return story->soundIndex == 1; }, 1);
    }

    static int Completions() { return UnlockManager::instance().GetLvCompleteCount(); }
    static bool IsTyping() { return AudioManager::Instance().GetMusicByPath("Sounds/LV6/type"); }

    Ref<Level6Story> story;
};

TEST_F(Ending, SixLinesLeadToTheTeaserAndThatToTheMap) {
    for (int line = 0; line < 6; ++line) {
        AdvanceUntil([] { return Find<Image>("NextBtn").raycastTarget; });
        EXPECT_EQ(TimesHeard(fmt::format("Vo/{}", 611 + line)), 1);
        EXPECT_FALSE(story->next->IsActive());
        Tap(ObjectAt("NextBtn"));
    }
    AdvanceUntil([this] { return story->soundIndex == 1; }, 1);
    // The first clip's share ends at 3.8 s, between the two looks at 3.7 s and 3.9 s.
    Advance(3.7);
    EXPECT_FALSE(story->nextBG->Object().IsActive() || IsTyping());
    Advance(0.2);
    EXPECT_TRUE(story->nextBG->Object().IsActive() && IsTyping());

    // The 3.9 s already spent are added to the wait, so the whole teaser is measured: 6 * 3.8 + 1
    // = 23.8 s.
    EXPECT_NEAR(3.9 + AdvanceUntil(Completions), 6 * 3.8 + 1, 0.15);
    EXPECT_NEAR(story->nextDisplay->AnchoredPosition().x, -3840, 0.1);
    EXPECT_TRUE(story->nextText->ShownText().ends_with("next app！"));
    EXPECT_FALSE(IsTyping());
    EXPECT_NEAR(AdvanceUntil([] { return Loading::current; }), 1, 0.05);
    EXPECT_EQ(Loading::current->nextScene, "MapPage");
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 1);
}

TEST_F(Ending, SkippingTheTeaserEndsAtOnceAndFallsSilentASecondLater) {
    SkipToTeaser();
    Advance(5);
    EXPECT_EQ(Completions(), 0);
    Tap(ObjectAt("SkipNextBtn"));
    EXPECT_EQ(Completions(), 1);
    EXPECT_TRUE(IsTyping());
    Advance(1.1);
    EXPECT_FALSE(IsTyping());
}

TEST_F(Ending, ASkipAsTheTeaserRunsOutCountsOneEnding) {
    SkipToTeaser();
    // This is 0.8 s before the teaser's end at 23.8 s, so the finger is still down when the ending
    // is counted.
    Advance(23);
    Press(ObjectAt("SkipNextBtn"));
    AdvanceUntil(Completions);
    Release();
    Find<UITouchScale>("SkipNextBtn").onTouchClick();  // Whether or not the blocker has spoilt that click.
    EXPECT_EQ(Completions(), 1);
}

TEST_F(Ending, AClipThatCannotBeLoadedCountsAsNoLength) {
    Resources::Add({"sound", "Sounds/LV6/next2", "", {"broken"}});
    SkipToTeaser();
    // The broken clip adds just its 0.8 s, which makes 19 + 0.8 + 1 = 20.8 s instead of 23.8 s.
    EXPECT_NEAR(AdvanceUntil(Completions), 5 * 3.8 + 0.8 + 1, 0.15);
    EXPECT_GE(log.Count("next2"), 1);
    EXPECT_NEAR(story->nextDisplay->AnchoredPosition().x, -3840, 0.1);
}

}  // namespace
}  // namespace corallune
