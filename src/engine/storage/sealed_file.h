#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace corallune {

/// Thrown when a shipped file is not as sealed; it names the file, which may be another than the asset being loaded,
/// such as a file that the asset's own includes.
struct DamagedFileError : std::runtime_error {
    DamagedFileError(const std::string& what, std::string path) : runtime_error(what), path(std::move(path)) {}

    /// The file's whole path.
    std::string path;
};

/// A shipped file as the bake left it: its size and CRC-32, which the index gives. Every read of the file goes through
/// here, so that a file that has changed since is refused before anything parses it. Safe on any thread.
class SealedFile {
public:
    SealedFile(std::string path, std::uint64_t size, std::uint32_t crc)
        : m_path(std::move(path)), m_size(size), m_crc(crc) {}

    static std::uint32_t Crc(std::string_view bytes, std::uint32_t crc = 0);

    /// The whole file. Throws "can't read <path>: <why>" when it can't be read or is not as sealed.
    std::string Read() const;
    /// The same, but nothing when it can't, with the reason in `why`.
    std::optional<std::string> Read(std::string* why) const;
    /// The file a piece at a time, throwing as `Read` does. The first open in a run reads it whole to check it, and
    /// the verdict is kept, so that one streamed again and again is checked once.
    std::unique_ptr<Files::Reader> Open() const;

    /// Empty when `bytes` are the sealed file, else why not.
    std::string Mismatch(std::string_view bytes) const;
    /// The same for the file as it is now, read afresh; for the content check.
    std::string Verdict() const;

    const std::string& Path() const { return m_path; }

private:
    std::string MismatchOfSize(std::uint64_t size) const;
    std::string MismatchOfCrc(std::uint32_t crc) const;
    [[noreturn]] void Refuse(const std::string& why) const;

    std::string m_path;
    std::uint64_t m_size;
    std::uint32_t m_crc;
    mutable std::mutex m_lock;
    /// Of `Open`: empty once the file was found sound.
    mutable std::optional<std::string> m_verdict;
};

}  // namespace corallune
