/*
 * Turns an Ogg Vorbis file into 16-bit stereo samples at the rate asked for. Vorbisfile reads
 * through callbacks on a Cursor, DecodeMore puts each decoded piece into an SDL audio stream that
 * converts channels and rate, and Read takes the result out. Read decodes only until the request
 * can be met; once m_ended is set, it just empties the converter.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace corallune {
namespace {

/// A file and where its reading has got to.
struct Cursor {
    std::unique_ptr<Files::Reader> file;
    std::size_t at = 0;
};

Cursor& AsCursor(void* cursor) {
    return *static_cast<Cursor*>(cursor);
}

constexpr ov_callbacks THROUGH_READER{
    .read_func =
        [](void* to, size_t size, size_t n, void* from) {
            Cursor& cursor = AsCursor(from);
            // Counts whole items, as fread does: 10 bytes read with a size of 4 give 2 items, and
            // the cursor moves on by 8.
            const size_t got = size == 0 ? 0 : cursor.file->ReadAt(cursor.at, to, size * n) / size;
            cursor.at += got * size;
            return got;
        },
    .seek_func =
        [](void* from, ogg_int64_t to, int whence) {
            Cursor& cursor = AsCursor(from);
            const auto base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(cursor.at)
                              : whence == SEEK_END ? static_cast<ogg_int64_t>(cursor.file->Size())
                                                   : 0;
            if (base + to < 0) return -1;
            cursor.at = static_cast<std::size_t>(base + to);
            return 0;
        },
    .close_func = nullptr,
    .tell_func = [](void* from) { return static_cast<long>(AsCursor(from).at); },
};

}  // namespace

struct OggStream::Decoder {
    // Vorbisfile keeps this member's address, so the Decoder must not move; it stays on the heap
    // behind m_decoder.
    Cursor file;
    OggVorbis_File vorbis{};
    SDL_AudioStream* converter = nullptr;

    ~Decoder() {
        // Also runs when OggStream's constructor throws halfway; both calls accept what was never
        // set up.
        SDL_FreeAudioStream(converter);
        ov_clear(&vorbis);
    }
};

OggStream::OggStream(std::unique_ptr<Files::Reader> reader, int rate, float startSeconds)
    : m_decoder(std::make_unique<Decoder>()) {
    auto& [file, vorbis, converter] = *m_decoder;
    if (!reader) throw std::runtime_error("there is no file");
    file.file = std::move(reader);
    // With a single logical stream, channels and rate can't change midway, so one converter serves
    // the whole sound.
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, THROUGH_READER) != 0 || ov_streams(&vorbis) != 1) {
        throw std::runtime_error("not a plain Ogg Vorbis file");
    }
    const vorbis_info& info = *ov_info(&vorbis, 0);
    if (info.channels > 2 || info.rate < 4000 || info.rate > 192000) {
        throw std::runtime_error("only mono and stereo at 4 to 192 kHz can be played");
    }
    converter = SDL_NewAudioStream(AUDIO_S16SYS, info.channels, info.rate, AUDIO_S16SYS, 2, rate);
    if (!converter) throw std::runtime_error(SDL_GetError());
    // A start that can't be reached, such as one past the end, leaves a stream that has already
    // ended, and Read gives 0.
    m_ended = startSeconds > 0 && ov_time_seek(&vorbis, startSeconds) != 0;
}

OggStream::~OggStream() = default;

size_t OggStream::Read(std::span<int16_t> samples, bool loop) {
    const int bytes = static_cast<int>(samples.size_bytes());
    while (!m_ended && SDL_AudioStreamAvailable(m_decoder->converter) < bytes) {
        m_ended = !DecodeMore(loop);
        // The converter holds some samples back until more input comes; flushing releases the last
        // of them.
        if (m_ended) SDL_AudioStreamFlush(m_decoder->converter);
    }
    const int got = SDL_AudioStreamGet(m_decoder->converter, samples.data(), bytes);
    return got > 0 ? got / sizeof(int16_t) : 0;
}

bool OggStream::DecodeMore(bool loop) {
    char bytes[4096];
    const auto decode = [&] {
        return ov_read(&m_decoder->vorbis, bytes, sizeof bytes, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, nullptr);
    };
    // After OV_HOLE, a gap in the data, decoding can go on, so it is retried; other negative codes
    // end the sound.
    long count = decode();
    while (count == OV_HOLE) count = decode();
    // Rewinds without a flush, so the converter carries on across the joint. It is tried once per
    // call, so a sound with no samples ends instead of looping forever.
    if (count == 0 && loop && ov_pcm_seek(&m_decoder->vorbis, 0) == 0) count = decode();
    return count > 0 && SDL_AudioStreamPut(m_decoder->converter, bytes, static_cast<int>(count)) == 0;
}

}  // namespace corallune
