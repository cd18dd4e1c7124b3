#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace corallune {
namespace {

constexpr int RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNELS = 32;

AudioDevice* current = nullptr;
std::atomic<float> masterVolume = 1;

}  // namespace

/// The mixer streams only one piece of music at a time, and holds up the whole mix while it decodes any other file.
/// So each channel loops a carrier of silence, and its voice, as the channel's effect, writes the sound over it.
class AudioDevice::Voice {
public:
    std::atomic<float> volume;
    std::atomic<bool> loop;
    std::atomic<bool> silenced = false;
    std::atomic<bool> ended = false;

    Voice(const std::string& path, int rate, float startSeconds, float startVolume, bool looping)
        : volume(startVolume), loop(looping), m_stream(path, rate, startSeconds), m_gain(Gain()) {}

    /// Runs on the audio thread. A change of volume is spread over the buffer.
    void Fill(std::span<int16_t> samples) {
        if (ended) return;
        const bool last = silenced;
        const size_t count = m_stream.Read(samples, loop);
        const float gain = last ? 0 : Gain();
        for (size_t i = 0; i < count; ++i) {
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
    if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log::Info("Playing without sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&m_rate, nullptr, nullptr);
    m_channels.resize(Mix_AllocateChannels(CHANNELS));
    m_silence.resize(BUFFER_FRAMES * 2 * sizeof(int16_t));
    m_carrier = Mix_QuickLoad_RAW(m_silence.data(), m_silence.size());
    masterVolume = 1;
    current = this;
}

AudioDevice::~AudioDevice() {
    if (current != this) return;
    current = nullptr;
    Mix_HaltChannel(-1);
    Mix_FreeChunk(m_carrier);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return current;
}

std::shared_ptr<AudioDevice::Voice> AudioDevice::Start(const std::string& path, float startSeconds, float volume,
                                                       bool loop) {
    FreeEndedChannels();
    const auto slot = std::find(m_channels.begin(), m_channels.end(), nullptr);
    if (slot == m_channels.end()) return nullptr;

    *slot = std::make_shared<Voice>(path, m_rate, startSeconds, volume, loop);
    const int channel = static_cast<int>(slot - m_channels.begin());
    const auto fill = [](int, void* buffer, int bytes, void* voice) {
        static_cast<Voice*>(voice)->Fill({static_cast<int16_t*>(buffer), bytes / sizeof(int16_t)});
    };
    Mix_PlayChannel(channel, m_carrier, -1);
    Mix_RegisterEffect(channel, fill, nullptr, slot->get());
    return *slot;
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
    for (size_t channel = 0; channel < m_channels.size(); ++channel) {
        if (!m_channels[channel] || !m_channels[channel]->ended) continue;
        Mix_HaltChannel(static_cast<int>(channel));  // Also takes the effect off.
        m_channels[channel] = nullptr;
    }
}

}  // namespace corallune
