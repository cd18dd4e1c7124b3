/*
 * Opens the system's audio output and mixes up to 32 sounds into it. Start puts a voice into a
 * free channel; SDL's callback then runs Mix on the audio thread, where each voice decodes and
 * scales its samples before they are added up. Other threads steer a playing voice through its
 * atomics alone, and `ended` reports back the same way. Once the device runs, the channels change
 * only under its lock, and each Start first clears those that have ended.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <span>
#include <utility>

#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace corallune {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNELS = 32;

AudioDevice* current = nullptr;
std::atomic<float> masterVolume = 1;

}  // namespace

/// Each voice decodes its own file on the audio thread, into the device's buffer, so that none holds up another.
class AudioDevice::Voice {
public:
    std::atomic<float> volume;
    std::atomic<bool> loop;
    std::atomic<bool> silenced = false;
    std::atomic<bool> ended = false;

    // m_gain starts at the full starting gain, so the first buffer has no fade-in. Gain reads
    // `volume`, which must therefore stay declared before m_gain.
    Voice(std::unique_ptr<Files::Reader> file, int rate, float startSeconds, float startVolume, bool looping)
        : volume(startVolume), loop(looping), m_stream(std::move(file), rate, startSeconds), m_gain(Gain()) {}

    /// Runs on the audio thread. A change of volume is spread over the buffer.
    void Fill(std::span<int16_t> samples) {
        if (ended) return;
        // Read once, so that a Silence arriving midway can't end the voice without its fade.
        const bool last = silenced;
        const size_t count = m_stream.Read(samples, loop);
        const float gain = last ? 0 : Gain();
        for (size_t i = 0; i < count; ++i) {
            // From gain 0.8 to a silenced 0, the sample halfway through gets 0.4.
            samples[i] = static_cast<int16_t>(samples[i] * Lerp(m_gain, gain, static_cast<float>(i) / count));
        }
        m_gain = gain;
        ended = last || count < samples.size();
    }

private:
    float Gain() const { return Clamp01(volume) * masterVolume; }

    OggStream m_stream;
    float m_gain;
};

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = USUAL_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = [](void* device, Uint8* buffer, int bytes) {
        static_cast<AudioDevice*>(device)->Mix({reinterpret_cast<int16_t*>(buffer), bytes / sizeof(int16_t)});
    };
    wanted.userdata = this;
    // Only the rate may differ from what was wanted; SDL converts the rest, so Mix can count on
    // 16-bit stereo. The device opens paused.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        // Undone here because the destructor does nothing for a device that never became
        // `current`.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_rate = got.freq;
    m_channels.resize(CHANNELS);
    m_voiceSamples.resize(size_t{got.samples} * got.channels);
    m_sum.resize(m_voiceSamples.size());
    masterVolume = 1;
    current = this;
    // The callback starts now, so everything that Mix uses must be ready before this.
    SDL_PauseAudioDevice(m_device, 0);
}

AudioDevice::~AudioDevice() {
    if (current != this) return;
    current = nullptr;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Mix(std::span<int16_t> out) {
    m_voiceSamples.resize(out.size());
    // Summed in 32 bits: two voices at 30000 make 60000, which is clipped to 32767 only at the
    // end.
    m_sum.assign(out.size(), 0);
    for (const std::shared_ptr<Voice>& voice : m_channels) {
        if (!voice || voice->ended) continue;
        // A voice at its end fills only part of the buffer; the rest must not repeat the previous
        // voice.
        std::fill(m_voiceSamples.begin(), m_voiceSamples.end(), int16_t{0});
        voice->Fill(m_voiceSamples);
        for (size_t i = 0; i < out.size(); ++i) m_sum[i] += m_voiceSamples[i];
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(m_sum[i], -32768, 32767));
}

AudioDevice* AudioDevice::Current() {
    return current;
}

std::shared_ptr<AudioDevice::Voice> AudioDevice::Start(std::unique_ptr<Files::Reader> file, float startSeconds,
                                                       float volume, bool loop) {
    FreeEndedChannels();
    const auto slot = std::find(m_channels.begin(), m_channels.end(), nullptr);
    if (slot == m_channels.end()) return nullptr;

    // Made outside the lock, since opening a file there would hold up the audio thread.
    auto voice = std::make_shared<Voice>(std::move(file), m_rate, startSeconds, volume, loop);
    SDL_LockAudioDevice(m_device);
    *slot = voice;
    SDL_UnlockAudioDevice(m_device);
    // The channel shares the voice, so a caller that drops its pointer leaves the sound playing.
    return voice;
}

void AudioDevice::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
}

void AudioDevice::Adjust(Voice& voice, float volume, bool loop) {
    voice.volume = volume;
    voice.loop = loop;
}

void AudioDevice::Silence(Voice& voice) {
    voice.silenced = true;
}

void AudioDevice::FreeEndedChannels() {
    std::vector<std::shared_ptr<Voice>> ended;
    SDL_LockAudioDevice(m_device);
    for (std::shared_ptr<Voice>& voice : m_channels) {
        if (voice && voice->ended) ended.push_back(std::exchange(voice, nullptr));
    }
    SDL_UnlockAudioDevice(m_device);
    // Their files close here, out of the audio thread's way.
}

}  // namespace corallune
