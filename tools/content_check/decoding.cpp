#include <cmath>
#include <vector>

#include "checks.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/render/bitmap.h"
#include "engine/storage/resources.h"

namespace corallune::ContentCheck {
namespace {

/// Plenty for any player's device; the rate changes nothing but the time that decoding takes.
constexpr int RATE = 22050;
/// A sound may end a little before or after the length that the index gives it.
constexpr float LENGTH_SLACK = 0.1f;

void DecodePicture(const ResourceEntry& entry) {
    const std::optional<Bitmap> pixels = Bitmap::Decode(entry.Read(), entry.path);
    if (!pixels) return;  // Logged with the file's name.
    const int width = static_cast<int>(entry.Number(0)), height = static_cast<int>(entry.Number(1));
    if (pixels->Width() != width || pixels->Height() != height) {
        Log::Error("Picture {} is {} x {}, while the index says {} x {}", entry.path, pixels->Width(), pixels->Height(),
                   width, height);
    }
}

void DecodeSound(const ResourceEntry& entry) {
    const float listed = entry.Number(0);
    OggStream stream(entry.Open(), RATE, 0);
    std::vector<int16_t> samples(8192);
    std::size_t total = 0;
    for (std::size_t got; (got = stream.Read(samples, false)) > 0;) total += got;
    const float seconds = static_cast<float>(total) / 2 / RATE;
    if (std::abs(seconds - listed) > LENGTH_SLACK) {
        Log::Error("Sound {} plays for {:.2f} s, while the index says {:.2f} s", entry.path, seconds, listed);
    }
}

}  // namespace

void CheckPicturesAndSounds() {
    const auto decodeAll = [](const char* kind, void (*decode)(const ResourceEntry&), const ResourceEntry& entry) {
        try {
            decode(entry);
        } catch (const std::exception& failure) {
            Log::Error("The {} {} can't be decoded: {}", kind, entry.path, failure.what());
        }
    };
    std::vector<Job> jobs;
    for (const std::string& key : Resources::Keys("texture")) {
        jobs.push_back(Workers::Submit(
            [=, entry = *Resources::Find("texture", key)] { decodeAll("picture", DecodePicture, entry); }));
    }
    // The sound library readies its converters in a way that is not safe on several threads, so the sounds go one
    // after another, beside the pictures.
    std::vector<ResourceEntry> sounds;
    for (const std::string& key : Resources::Keys("sound")) sounds.push_back(*Resources::Find("sound", key));
    jobs.push_back(Workers::Submit([=] {
        for (const ResourceEntry& entry : sounds) decodeAll("sound", DecodeSound, entry);
    }));
    for (const Job& job : jobs) job.Wait();
}

}  // namespace corallune::ContentCheck
