#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/storage/files.h"

namespace corallune {

/// Decodes an Ogg Vorbis file a little at a time, into 16-bit stereo at the rate asked for.
class OggStream {
public:
    /// Reads only the file's head. Throws std::runtime_error when it is missing or is no Ogg Vorbis. A shipped sound
    /// is opened through its seal (`ResourceEntry::Open`), never by its path.
    OggStream(std::unique_ptr<Files::Reader> file, int rate, float startSeconds);
    ~OggStream();

    /// Returns how many samples it wrote: fewer than asked for only at the end of the sound.
    size_t Read(std::span<int16_t> samples, bool loop);

private:
    struct Decoder;

    bool DecodeMore(bool loop);

    std::unique_ptr<Decoder> m_decoder;
    bool m_ended = false;
};

}  // namespace corallune
