/*
 * Checks how the audio manager starts, mutes, reuses and stops sounds. The fixture registers a
 * one-second clip and a thirty-second one; the tests advance simulated time and compare the
 * diary's timed notes with what should have sounded. Effects and music channels are children of
 * the manager's object, so a child count of zero means they have been cleaned up, while background
 * music plays on the object itself and is not counted.
 */
#include "shell/audio/audio_manager.h"

#include "shell/shell_fixture.h"

namespace corallune {
namespace {

class AudioManagerTest : public ShellTest {
protected:
    AudioManagerTest() {
        AddSound("short", 1);
        AddSound("tune", 30);
    }

    int Playing() const { return audio.Object().ChildCount(); }

    AudioManager& audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, AnEffectWaitsOutItsDelayAndCleansUpAcrossScenes) {
    PlaySound("SHORT", 0.5f);
    LoadScene("- {name: Second, AudioManager: {}}");
    // The 0.5 s delay plus the 1 s clip gives 1.5 s, even though a scene load comes in between.
    EXPECT_NEAR(AdvanceUntil([&] { return Playing() == 0; }), 1.5, 0.04);
    diary.Expect({{"SHORT", 0.5}});
    EXPECT_EQ(&AudioManager::Instance(), &audio);
    EXPECT_FALSE(SceneObject::Find("Second"));
}

TEST_F(AudioManagerTest, MutingSkipsEffectsButKeepsTheTimeOfCallbacks) {
    audio.SetVolume(0.005f);
    EXPECT_FALSE(audio.PlaySoundEffect("short"));
    EXPECT_FLOAT_EQ(audio.PlaySoundEffectWithCallBack("short", 1, -1, diary.Noting("first")), 0);
    // The result is the clip's length plus the extra wait, 1 + 0.3 = 1.3. Both callbacks still
    // arrive although StopAll runs before they are due.
    EXPECT_FLOAT_EQ(audio.PlaySoundEffectWithCallBack("short", 1, 0.3f, diary.Noting("second")), 1.3f);
    audio.StopAll(false);
    Advance(2);
    diary.Expect({{"short", 0}, {"first", 1}, {"second", 1.3}});

    audio.SetVolume(0.01f);
    EXPECT_TRUE(audio.PlaySoundEffect("short"));
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothingAndOnlyAnEffectWarns) {
    EXPECT_FALSE(audio.PlaySoundEffect("none"));
    EXPECT_EQ(audio.PlaySoundEffectWithCallBack("none", 1, 0, diary.Noting("called")), 0);
    EXPECT_EQ(audio.PlayMusic("none"), "");
    audio.PlayBgMusic("none", false);
    audio.RandomPlaySoundEffect("short", 0);
    Advance(1);
    diary.Expect({});
    EXPECT_EQ(log.Count("Sound not found: none"), 1);
}

TEST_F(AudioManagerTest, StoppingAnEffectEndsOnlyTheOldestOfItsName) {
    const Ref<AudioSource> other = audio.PlaySoundEffect("tune");
    const Ref<AudioSource> first = audio.PlaySoundEffect("short");
    const Ref<AudioSource> second = audio.PlaySoundEffect("short");
    // Part of a name is enough to match, and the earliest match is the one that ends.
    audio.StopSoundEffect("sho");
    EXPECT_FALSE(first);
    EXPECT_TRUE(second && other);
}

TEST_F(AudioManagerTest, AChannelIsReusedByPathAndLeavesBothMapsWhenItStops) {
    const std::string loop = audio.PlayMusic("short");
    Advance(1.5);
    // After 1.5 s a one-second clip would be over unless it looped, so the same id shows that the
    // channel is still running.
    EXPECT_EQ(audio.PlayMusic("short"), loop);
    diary.Expect({{"short", 0}});
    audio.StopMusicByPath("short");
    EXPECT_FALSE(audio.GetMusicByGUID(loop));

    const std::string once = audio.PlayMusic("short", 1, false);
    EXPECT_NE(once, loop);
    EXPECT_NEAR(AdvanceUntil([&] { return !audio.GetMusicByGUID(once); }), 1, 0.05);
    EXPECT_FALSE(audio.GetMusicByPath("short"));
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioManagerTest, BackgroundMusicGoesOnThroughPausesAndStopAll) {
    audio.PlayBgMusic("tune", true);
    const AudioSource& music = audio.Need<AudioSource>();
    const AudioSource* loop = audio.GetMusicByGUID(audio.PlayMusic("short"));
    audio.Object().Send("Pause");
    Advance(1);
    EXPECT_FALSE(loop->IsPlaying());
    audio.Object().Send("Resume");
    EXPECT_TRUE(loop->IsPlaying());

    audio.StopAll(false);
    audio.PlayBgMusic("tune", true);
    EXPECT_EQ(Playing(), 0);
    // The second spent paused still counts: Pause holds the channels but not the background music.
    EXPECT_NEAR(music.Position(), 1, 0.05);
    audio.PlayBgMusic("tune", false);
    EXPECT_NEAR(music.Position(), 0, 0.05);
    audio.StopAll(true);
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace corallune
