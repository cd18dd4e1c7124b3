#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace corallune {

/// Opens the real mixer onto a file instead of a loudspeaker, and reads back what it has mixed.
class MixRecorder {
public:
    static constexpr int RATE = 44100;

    /// The mix and the tones are kept in `folder`.
    explicit MixRecorder(std::string folder);

    /// Writes a sine at 0.2 of full scale as an Ogg file, and gives its path.
    std::string Tone(int hertz, float seconds, int rate = RATE, int channels = 1) const;
    /// Waits for this much more of the mix, and gives the left channel of all of it.
    std::vector<float> Record(double seconds) const;
    /// A tone's amplitude times the seconds for which it sounds.
    static double Amount(const std::vector<float>& mix, int hertz);

private:
    std::string m_folder, m_mixFile;
    std::optional<AudioDevice> m_device;
};

}  // namespace corallune
