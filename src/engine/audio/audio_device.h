#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/files.h"

namespace corallune {

/// The loudspeaker. Sounds are heard while one is open; without it nothing is decoded and audio sources only keep
/// time. Every sound is streamed from its file on the audio thread, so none costs memory or frame time.
class AudioDevice {
public:
    /// One sound on one of the device's channels.
    class Voice;
    /// The rate that it asks the system for, and decodes at where there is no device.
    static constexpr int USUAL_RATE = 44100;

    /// A machine without sound is no failure: it is logged, and `Current` stays null.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice* Current();

    /// Scales every voice, also those that are only ringing out.
    static void SetMasterVolume(float volume);

    /// Null when every channel is busy. Throws std::runtime_error for a file that cannot be played.
    std::shared_ptr<Voice> Start(std::unique_ptr<Files::Reader> file, float startSeconds, float volume, bool loop);
    static void Adjust(Voice& voice, float volume, bool loop);
    /// Ends the voice within a few milliseconds, without a click.
    static void Silence(Voice& voice);

private:
    void FreeEndedChannels();
    /// On the audio thread, with the channels locked: the sum of every voice, clipped.
    void Mix(std::span<int16_t> out);

    int m_rate = 0;
    std::uint32_t m_device = 0;
    /// Changed only with the device locked.
    std::vector<std::shared_ptr<Voice>> m_channels;
    /// The audio thread's own.
    std::vector<int16_t> m_voiceSamples;
    std::vector<int32_t> m_sum;
};

}  // namespace corallune
