#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"
#include "engine/storage/resources.h"

namespace corallune {

/// Loading one reads no sound: its length comes from the index, and its file is streamed while it plays.
struct AudioClip {
    static constexpr std::string_view ASSET_KIND = "sound";
    static Asset<AudioClip> LoadAsset(const ResourceEntry& entry);

    /// At first its key, as the index spells it.
    std::string name;
    /// In seconds.
    float length = 0;
    /// Emptied when the file proves unplayable, after which the clip only keeps time.
    std::string path;
    /// Where it is streamed from, checked as the index says on its first play in a run.
    ResourceEntry file;
};

/// Decodes the whole clip as a device would, for a run without one, so that a sound that could not be heard is found:
/// empty when it plays to its end, or else why not.
std::string WhyUnplayable(const AudioClip& clip);

/// The world's ear.
namespace AudioListener {

/// Scales every sound. At first 1.
float Volume();
void SetVolume(float volume);
/// Raised whenever a source starts a clip from its beginning, with or without a device.
Event<const AudioClip&>& OnSoundStarted();

}  // namespace AudioListener

/// Plays a clip. It keeps real time on the world's clock, so it goes on at time scale 0 and behaves the same with
/// and without an audio device. Disabling or destroying it stops it, its shots included.
class AudioSource : public Component {
public:
    /// Changing it stops what is playing.
    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    /// Plays its clip whenever it is enabled.
    bool playOnWake = true;

    static void Describe(Type<AudioSource>& type);

    /// Goes on from a pause; otherwise starts from the beginning.
    void Play();
    void PlayDelayed(float seconds);
    /// Pausing ends the shots, which can't be taken up again.
    void Pause();
    void Stop();
    /// Plays `shot` once from its beginning at `volume` times `volumeScale`, beside whatever else the source plays: it
    /// leaves `clip` alone and cuts off no earlier shot.
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);

    /// Also while it waits out a delay, but not while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Waiting, Sounding, Paused };

    struct Shot {
        Asset<AudioClip> clip;
        double origin;
        float volumeScale;
        std::shared_ptr<AudioDevice::Voice> voice;
    };

    void LateUpdate() override;
    void StartAt(float position);
    void Sound();
    void Hush();
    void HushShots();
    float Elapsed() const;

    State m_state = State::Stopped;
    Asset<AudioClip> m_playing;
    /// The real time at which the clip's beginning lies.
    double m_origin = 0;
    float m_pausedAt = 0;
    std::shared_ptr<AudioDevice::Voice> m_voice;
    std::vector<Shot> m_shots;
};

}  // namespace corallune
