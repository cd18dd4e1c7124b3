/*
 * Lets SDL's disk driver write the mix to a raw file, makes test tones with the sox program, and
 * measures how much of a pitch the mix holds. The file grows while the device is open, so Record
 * waits for its size.
 */
#include "support/mix_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace corallune {

MixRecorder::MixRecorder(std::string folder) : m_folder(std::move(folder)), m_mixFile(m_folder + "/mix.raw") {
    // SDL reads these variables when the device is opened, so they must be set before the emplace.
    // The driver is unset afterwards so that a later device isn't sent to disk too.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", m_mixFile.c_str(), 1);
    m_device.emplace();
    unsetenv("SDL_AUDIODRIVER");
}

std::string MixRecorder::Tone(int hertz, float seconds, int rate, int channels) const {
    const std::string path = fmt::format("{}/{}.ogg", m_folder, hertz);
    const auto sox =
        fmt::format("sox -r {} -c {} -n -C 8 '{}' synth {} sine {} vol 0.2", rate, channels, path, seconds, hertz);
    EXPECT_EQ(std::system(sox.c_str()), 0);
    return path;
}

std::vector<float> MixRecorder::Record(double seconds) const {
    const auto size = [this] { return static_cast<double>(std::filesystem::file_size(m_mixFile)); };
    // A frame is two 16-bit channels, 4 bytes, so one second is 176400 bytes.
    for (const double end = size() + seconds * RATE * 4; size() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string bytes = *Files::Read(m_mixFile);
    std::vector<float> left;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        int16_t sample;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        left.push_back(sample / 32768.f);
    }
    return left;
}

double MixRecorder::Amount(const std::vector<float>& mix, int hertz) {
    std::complex<double> sum;
    // Correlates with a complex wave, so the tone's phase doesn't matter: 0.2 for half a second
    // gives about 0.1.
    for (size_t i = 0; i < mix.size(); ++i) sum += std::polar(2.0, 2 * M_PI * hertz * i / RATE) * double{mix[i]};
    return std::abs(sum) / RATE;
}

}  // namespace corallune
