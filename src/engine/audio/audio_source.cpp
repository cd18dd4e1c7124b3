/*
 * Keeps the time of sounds on the world's clock and plays them through the device when there is
 * one. StartAt sets an origin on that clock, and the position is the time since then, so it comes
 * out the same without a voice. LateUpdate starts delayed clips, notices their end and passes
 * volume and loop on to the voices; one-shots run beside this in a list of their own.
 * WhyUnplayable stands apart and decodes a clip to compare its sound with its stated length.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <vector>

#include "engine/audio/ogg_stream.h"
#include "engine/core/world_static.h"

namespace corallune {
namespace {

constexpr float LONGEST_CLIP = 3600;
/// What is heard lags the clock by a buffer or two. A sound stopped this near its end is left to ring out.
constexpr float TAIL = 0.05f;

WorldStatic<float> listenerVolume(1.f);
WorldStatic<Event<const AudioClip&>> onSoundStarted;

/// Null without a device. A file that can't be played is logged once, and its clip only keeps time from then on.
std::shared_ptr<AudioDevice::Voice> StartVoice(AudioClip& clip, float position, float volume, bool loop) {
    AudioDevice* device = AudioDevice::Current();
    if (!device || clip.path.empty()) return nullptr;
    try {
        return device->Start(clip.file.Open(), position, volume, loop);
    } catch (const std::runtime_error& error) {
        // Emptying the path makes the check above turn away each later try, so the error is logged
        // once.
        Log::Error("Can't play {}: {}", std::exchange(clip.path, {}), error.what());
        return nullptr;
    }
}

}  // namespace

REGISTER_COMPONENT(AudioSource);
REGISTER_ASSET(AudioClip);

Asset<AudioClip> AudioClip::LoadAsset(const ResourceEntry& entry) {
    const float length = entry.Number(0);
    // Position and LateUpdate divide by the length, so 0 must not get through.
    if (length <= 0 || length > LONGEST_CLIP) throw std::runtime_error(fmt::format("a sound can't last {} s", length));
    return std::make_shared<AudioClip>(AudioClip{entry.key, length, entry.path, entry});
}

std::string WhyUnplayable(const AudioClip& clip) {
    constexpr int RATE = AudioDevice::USUAL_RATE;
    // Shorter by more than this, it was cut.
    constexpr float CUT = 0.1f;
    try {
        OggStream stream(clip.file.Open(), RATE, 0);
        std::vector<int16_t> samples(RATE / 10 * 2);
        std::size_t frames = 0;
        // Two samples make one frame. With `loop` on, this count would not end.
        for (std::size_t read; (read = stream.Read(samples, false)) > 0;) frames += read / 2;
        const float seconds = static_cast<float>(frames) / RATE;
        // A clip of 3 s passes with 2.95 s of sound and fails with 2.8 s. Sound beyond the stated
        // length is not reported.
        if (seconds < clip.length - CUT)
            return fmt::format("it ends after {:.2f} of its {:.2f} s", seconds, clip.length);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

float AudioListener::Volume() {
    return *listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    listenerVolume = Clamp01(volume);
    AudioDevice::SetMasterVolume(volume);
}

Event<const AudioClip&>& AudioListener::OnSoundStarted() {
    return *onSoundStarted;
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnWake", &AudioSource::playOnWake);
    type.Handler("Play", &AudioSource::Play);
    // No "Pause": that message, sent to the sound service's object, must not reach the music source beside it.
    type.Handler("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Worked out before StartAt calls Stop, which forgets the pause. A clip exchanged during the
    // pause starts from 0.
    StartAt(m_state == State::Paused && m_playing == clip ? m_pausedAt : 0);
}

void AudioSource::PlayDelayed(float seconds) {
    // A negative position puts the origin in the future: a delay of 2 s asked for at 10 s gives
    // 12, and Elapsed climbs from -2 to 0.
    StartAt(-std::max(seconds, 0.f));
}

void AudioSource::Pause() {
    HushShots();
    if (!IsPlaying()) return;
    // Taken before the state changes, because Position answers with m_pausedAt once paused.
    m_pausedAt = Position();
    m_state = State::Paused;
    Hush();
}

void AudioSource::Stop() {
    HushShots();
    // Dropping the pointer without silencing lets the voice ring out in its channel. A 2 s clip
    // stopped at 1.97 s does so; stopped at 1.9 s, it is faded by Hush. The length is m_playing's,
    // since `clip` may have changed already.
    if (m_state == State::Sounding && !loop && Elapsed() > m_playing->length - TAIL) m_voice = nullptr;
    Hush();
    m_state = State::Stopped;
    m_playing = nullptr;
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
    if (!shot || !IsEnabled() || !Object().IsActive()) return;
    m_shots.push_back({shot, Time::RealNow(), volumeScale, StartVoice(*shot, 0, volume * volumeScale, false)});
    (*onSoundStarted)(*Asset<AudioClip>(shot));
}

bool AudioSource::IsPlaying() const {
    // Past this line m_playing is set and equals `clip`, so `clip` can't be null below.
    if (m_state == State::Stopped || m_state == State::Paused || m_playing != clip) return false;
    return loop || Elapsed() < clip->length;
}

float AudioSource::Position() const {
    if (m_state == State::Paused) return m_pausedAt;
    // 7 s into a looping clip of 3 s gives 1; a delay still running gives 0.
    return IsPlaying() ? std::fmod(std::max(Elapsed(), 0.f), clip->length) : 0;
}

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    std::erase_if(m_shots, [](const Shot& shot) { return Time::RealNow() - shot.origin >= shot.clip->length; });
    for (const Shot& shot : m_shots) {
        if (shot.voice) AudioDevice::Adjust(*shot.voice, volume * shot.volumeScale, false);
    }
    if (m_state == State::Stopped || m_state == State::Paused) return;
    if (m_state == State::Waiting && m_playing == clip && Elapsed() >= 0) {
        // Moved up to now, so that the clip starts at its beginning and not as far in as this
        // frame comes late.
        m_origin = Time::RealNow();
        Sound();
    }
    // Both a clip that has run out and one that was replaced end here.
    if (!IsPlaying()) return Stop();
    // Counting from the present round lets a loop that is switched off finish it.
    if (m_state == State::Sounding) m_origin += std::floor(Elapsed() / clip->length) * clip->length;
    if (m_voice) AudioDevice::Adjust(*m_voice, volume, loop);
}

void AudioSource::StartAt(float position) {
    Stop();
    if (!clip || !IsEnabled() || !Object().IsActive()) return;
    m_playing = clip;
    m_origin = static_cast<double>(Time::RealNow()) - position;
    m_state = State::Waiting;
    if (position >= 0) Sound();
}

void AudioSource::Sound() {
    m_state = State::Sounding;
    const float position = Elapsed();
    m_voice = StartVoice(*clip, position, volume, loop);
    // A clip resumed partway is not announced. The temporary copy keeps the clip alive while the
    // handlers run, even if one gives this source another.
    if (position == 0) (*onSoundStarted)(*Asset<AudioClip>(clip));
}

void AudioSource::Hush() {
    if (m_voice) AudioDevice::Silence(*std::exchange(m_voice, nullptr));
}

void AudioSource::HushShots() {
    // The list is emptied at once; shots within TAIL of their end ring out.
    for (const Shot& shot : std::exchange(m_shots, {})) {
        if (shot.voice && Time::RealNow() - shot.origin <= shot.clip->length - TAIL) AudioDevice::Silence(*shot.voice);
    }
}

float AudioSource::Elapsed() const {
    return static_cast<float>(Time::RealNow() - m_origin);
}

}  // namespace corallune
