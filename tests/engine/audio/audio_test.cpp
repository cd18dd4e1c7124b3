/*
 * Checks sound sources in two settings: AudioTest follows their clock without a device, while
 * MixTest plays them through the mixer and measures how much of each tone the recording holds.
 * Tones that sound together differ in frequency, so that one recording can be asked about each of
 * them.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/storage/files.h"
#include "support/mix_recorder.h"
#include "support/world_test.h"

namespace corallune {
namespace {

class AudioTest : public WorldTest {
protected:
    // The clip's length comes from the resource record, so the file at `path` need not exist.
    static AudioSource& Source(const std::string& path, float seconds) {
        Resources::Add({"sound", path, path, {fmt::format("{}", seconds)}});
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.clip = Resources::Load<AudioClip>(path);
        return source;
    }

    double TimeToEnd(const AudioSource& source) {
        return AdvanceUntil([&] { return !source.IsPlaying(); });
    }
};

TEST_F(AudioTest, WithoutADeviceSourcesKeepRealTimeAndReadNoFile) {
    AudioSource& source = Source("nowhere.ogg", 1);
    int starts = 0;
    AudioListener::OnSoundStarted().Add(source, [&](const AudioClip&) { ++starts; });
    // Game time stands still from here on, so the sources can only be following real time.
    Time::SetScale(0);

    source.PlayDelayed(0.5f);
    EXPECT_EQ(starts, 0);
    // The delay counts as playing: 0.5 s of it and 1 s of clip.
    EXPECT_NEAR(TimeToEnd(source), 1.5, 0.04);

    source.Play();
    Advance(0.25);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Advance(5);
    source.Play();
    // A quarter of the clip ran before the pause, and the five seconds paused don't count.
    EXPECT_NEAR(TimeToEnd(source), 0.75, 0.02);

    source.loop = true;
    source.Play();
    // Three full rounds and 0.4 s of a fourth, which leaves 0.6 s once the loop is off.
    Advance(3.4);
    source.loop = false;
    EXPECT_NEAR(TimeToEnd(source), 0.6, 0.02);
    // One for the delayed play, one for the plain one and one for the loop; neither resuming nor a
    // new round is a start.
    EXPECT_EQ(starts, 3);

    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Object().SetActive(true);
    // Switching the object on sets the source playing with no call to Play.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AnAbsurdLengthFailsThatLoad) {
    // Ten million seconds are over 115 days.
    EXPECT_FALSE(Source("endless.ogg", 1e7f).clip);
    EXPECT_EQ(log.Count("can't last"), 1);
}

TEST_F(AudioTest, AMachineWithoutSoundIsNoFailure) {
    // SDL picks its audio driver by this variable. It is cleared again so that later tests don't
    // inherit the bad name.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    const AudioDevice device;
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    EXPECT_EQ(log.Count("without sound"), 1);
}

/// Plays through the real mixer into a file.
class MixTest : public AudioTest {
protected:
    static constexpr int RATE = MixRecorder::RATE;

    AudioSource& Tone(int hertz, float seconds, int rate, int channels) {
        return Source(mixer.Tone(hertz, seconds, rate, channels), seconds);
    }

    std::vector<float> Record(double seconds) const { return mixer.Record(seconds); }
    static double Amount(const std::vector<float>& mix, int hertz) { return MixRecorder::Amount(mix, hertz); }

    MixRecorder mixer{dataFolder.path};
};

TEST_F(MixTest, HoldsTheSoundsThatWerePlayedAtTheirVolumes) {
    ASSERT_TRUE(AudioDevice::Current());
    // The tones differ in sample rate and channels, so the mixer has to convert between formats.
    AudioSource &low = Tone(400, 0.3f, 16000, 1), &high = Tone(1000, 0.2f, 44100, 2);
    // Never played, so its frequency must be missing from the mix.
    Tone(2000, 0.2f, 22050, 1);
    high.volume = 0.5f;
    low.Play();
    high.Play();
    const std::vector<float> mix = Record(0.5);
    // An amount is level times seconds: 0.2 at full volume for 0.3 s here, and half that level for
    // 0.2 s for `high`.
    EXPECT_NEAR(Amount(mix, 400), 0.2 * 0.3, 0.006);
    EXPECT_NEAR(Amount(mix, 1000), 0.1 * 0.2, 0.002);
    EXPECT_NEAR(Amount(mix, 2000), 0, 0.001);
}

TEST_F(MixTest, ALoopHasNoGapAndEndsWhenStopped) {
    ASSERT_TRUE(AudioDevice::Current());
    AudioSource& hum = Tone(400, 0.1f, 44100, 1);
    hum.loop = true;
    hum.Play();
    Record(0.5);
    hum.Stop();
    const std::vector<float> mix = Record(0.3);
    // More than 0.4 s of the tone, so the mix must reach back to before Stop. Gaps between the 0.1
    // s rounds would lower the amount.
    EXPECT_GT(Amount(mix, 400), 0.2 * 0.4);
    // The last tenth of a second must be exactly zero; the time just after Stop is left open.
    EXPECT_TRUE(std::all_of(mix.end() - RATE / 10, mix.end(), [](float sample) { return sample == 0; }));
}

TEST_F(MixTest, ShotsSoundBesideTheClipAndOneAnotherUntilTheSourceStops) {
    ASSERT_TRUE(AudioDevice::Current());
    AudioSource& source = Tone(400, 0.3f, 44100, 1);
    // These sources only lend their clips and are never played themselves.
    const Asset<AudioClip> shot = Tone(1000, 0.2f, 44100, 1).clip, louder = Tone(2000, 0.2f, 44100, 1).clip;
    const Asset<AudioClip> own = source.clip;
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(shot);
    source.PlayOneShot(louder, 2);
    EXPECT_EQ(source.clip, own);
    EXPECT_TRUE(source.IsPlaying());
    std::vector<float> mix = Record(0.5);
    EXPECT_NEAR(Amount(mix, 400), 0.1 * 0.3, 0.003);
    EXPECT_NEAR(Amount(mix, 1000), 0.1 * 0.2, 0.002);
    // The source's volume and the shot's own factor multiply: 0.2 * 0.5 * 2 gives the level 0.2.
    EXPECT_NEAR(Amount(mix, 2000), 0.2 * 0.2, 0.004);

    source.PlayOneShot(Tone(600, 5, 44100, 1).clip);
    Record(0.2);
    source.Stop();
    mix = Record(0.3);
    EXPECT_GT(Amount(mix, 600), 0.1 * 0.1);
    EXPECT_TRUE(std::all_of(mix.end() - RATE / 10, mix.end(), [](float sample) { return sample == 0; }));
}

TEST_F(MixTest, IsSilentAtListenerVolumeZeroAndACorruptSoundOnlyKeepsTime) {
    ASSERT_TRUE(AudioDevice::Current());
    AudioListener::SetVolume(0);
    Tone(400, 0.2f, 22050, 1).Play();
    Files::Write(dataFolder.path + "/corrupt.ogg", "OggS and then nonsense");
    AudioSource& corrupt = Source(dataFolder.path + "/corrupt.ogg", 0.5f);
    corrupt.Play();
    // A second play must not log the failure again.
    corrupt.Play();
    EXPECT_EQ(log.Count("Can't play"), 1);
    const std::vector<float> mix = Record(0.3);
    EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float sample) { return sample == 0; }));
    // Recording doesn't move the world's clock, so the whole half second is still to come.
    EXPECT_NEAR(TimeToEnd(corrupt), 0.5, 0.02);
}

}  // namespace
}  // namespace corallune
