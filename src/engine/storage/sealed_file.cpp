/*
 * Compares a file with the size and CRC-32 recorded for it, and refuses it when either differs.
 * The mismatch methods return a reason, where an empty string means a match, and `Refuse` turns a
 * reason into the exception. `Read` checks the very bytes it returns, while `Open` relies on one
 * earlier pass by `Verdict` and afterwards compares only the size.
 */
#include "engine/storage/sealed_file.h"

#include <fmt/core.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace corallune {

// Passing an earlier result as `crc` continues it, so the pieces of a file give the same value as
// the whole. 2.5 GiB takes three rounds: 1, 1 and 0.5.
std::uint32_t SealedFile::Crc(std::string_view bytes, std::uint32_t crc) {
    // zlib takes at most 4 GiB at a time.
    constexpr std::size_t MOST = 1u << 30;
    for (std::size_t done = 0; done < bytes.size(); done += MOST) {
        const std::size_t count = std::min(MOST, bytes.size() - done);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), static_cast<uInt>(count));
    }
    return crc;
}

std::string SealedFile::MismatchOfSize(std::uint64_t size) const {
    if (size == m_size) return {};
    // Reached only when the sealed size is not 0, so a file sealed as empty passes.
    if (size == 0) return "it is empty";
    return size < m_size ? fmt::format("it has been cut short, to {} of its {} bytes", size, m_size)
                         : fmt::format("it has been changed: it has {} bytes, not {}", size, m_size);
}

std::string SealedFile::MismatchOfCrc(std::uint32_t crc) const {
    return crc == m_crc ? std::string() : "it has been changed: its CRC is not the one that the index gives";
}

std::string SealedFile::Mismatch(std::string_view bytes) const {
    if (std::string size = MismatchOfSize(bytes.size()); !size.empty()) return size;
    return MismatchOfCrc(Crc(bytes));
}

void SealedFile::Refuse(const std::string& why) const {
    throw DamagedFileError(fmt::format("can't read {}: {}", m_path, why), m_path);
}

std::optional<std::string> SealedFile::Read(std::string* why) const {
    std::optional<std::string> bytes = Files::Read(m_path, why);
    if (!bytes) return std::nullopt;
    *why = Mismatch(*bytes);
    if (!why->empty()) return std::nullopt;
    return bytes;
}

std::string SealedFile::Read() const {
    std::string why;
    std::optional<std::string> bytes = Read(&why);
    if (!bytes) Refuse(why);
    return std::move(*bytes);
}

std::string SealedFile::Verdict() const {
    std::string why;
    std::unique_ptr<Files::Reader> reader = Files::Reader::Open(m_path, &why);
    if (!reader) return why;
    if (std::string size = MismatchOfSize(reader->Size()); !size.empty()) return size;
    std::vector<char> piece(1 << 20);
    std::uint32_t crc = 0;
    for (std::size_t offset = 0; offset < reader->Size();) {
        const std::size_t got = reader->ReadAt(offset, piece.data(), piece.size());
        // Without this, a file that shrinks during the check would keep the loop at the same
        // offset for ever.
        if (got == 0) return "it ends before its stated size";
        crc = Crc({piece.data(), got}, crc);
        offset += got;
    }
    return MismatchOfCrc(crc);
}

std::unique_ptr<Files::Reader> SealedFile::Open() const {
    {
        // Threads that open the file during the first check wait here for its verdict rather than
        // read it all again. A bad verdict is kept too, so later opens throw at once.
        const std::lock_guard lock(m_lock);
        if (!m_verdict) m_verdict = Verdict();
        if (!m_verdict->empty()) Refuse(*m_verdict);
    }
    std::string why;
    std::unique_ptr<Files::Reader> reader = Files::Reader::Open(m_path, &why);
    // A file that was sound when it was checked may have changed since, as far as its size tells.
    if (reader) why = MismatchOfSize(reader->Size());
    if (!why.empty()) Refuse(why);
    return reader;
}

}  // namespace corallune
