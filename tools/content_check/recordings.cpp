#include <fmt/core.h>

#include <charconv>
#include <vector>

#include "checks.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/sealed_file.h"

namespace corallune::ContentCheck {
namespace {

/// Where the content's sources are, since the tables name them relative to that folder.
constexpr std::string_view SOURCES = CONTENT_SOURCE_FOLDER;

/// The rate that the voices are recorded at, so that decoding counts the recording's own samples.
constexpr int VOICE_RATE = 22050;

/// A table that can't be read has been reported with the other files.
std::vector<std::vector<std::string>> ReadTable(const std::string& name, std::size_t columns) {
    std::vector<std::vector<std::string>> rows;
    const ResourceEntry* entry = Resources::Find(SHIPPED_FILE_KIND, name);
    if (!entry || !entry->sealed) {
        Log::Error("The index lists no {}, which the bake always writes", name);
        return rows;
    }
    std::string why;
    for (const std::string& line : Split(entry->sealed->Read(&why).value_or(""), '\n')) {
        std::vector<std::string> row = Split(line, '\t');
        if (row.size() >= columns) rows.push_back(std::move(row));
    }
    return rows;
}

std::size_t DecodedSamples(const SealedFile& sealed) {
    OggStream stream(sealed.Open(), VOICE_RATE, 0);
    std::vector<int16_t> samples(8192);
    std::size_t total = 0;
    for (std::size_t got; (got = stream.Read(samples, false)) > 0;) total += got;
    return total / 2;
}

/// Why the shipped copy of a recording no longer is what its record describes, or nothing while it is.
std::string Mismatch(const std::string& path, std::string_view samples, std::string_view crc) {
    // Only a copy that the index lists was shipped; one that is not as the index says has been reported as a damaged
    // sound.
    const std::shared_ptr<const SealedFile> sealed = Resources::SealOf(path);
    if (!sealed) return "the index doesn't list its shipped copy " + path;
    std::string why;
    const std::optional<std::string> bytes = sealed->Read(&why);
    if (!bytes) return "";
    const std::uint32_t found = SealedFile::Crc(*bytes);
    if (fmt::format("{:08x}", found) == crc) return "";
    std::size_t listed = 0;
    std::from_chars(samples.data(), samples.data() + samples.size(), listed);
    try {
        const std::size_t decoded = DecodedSamples(*sealed);
        if (decoded != listed)
            return fmt::format("it decodes to {} samples, while its record says {}", decoded, listed);
    } catch (const std::exception& failure) {
        return fmt::format("it can't be decoded: {}", failure.what());
    }
    return fmt::format("its CRC-32 is {:08x}, while its record says {}", found, crc);
}

}  // namespace

void CheckRecordings() {
    // The bake writes one line for each recording whose record keeps them: the recording (under content/), its shipped
    // copy, and its length in samples and CRC-32 when it was made.
    for (const std::vector<std::string>& row : ReadTable("recordings.tsv", 4)) {
        const std::string reason = Mismatch(Files::ContentFolder() + "/" + row[1], row[2], row[3]);
        if (!reason.empty())
            Log::Error("{}/{}: the recording no longer matches its record: {}", SOURCES, row[0], reason);
    }
}

void ListUnrecordedLines() {
    // The bake writes one line for each: where the line is (under content/), its voice's key, and why its recording was
    // set aside.
    int count = 0;
    for (const std::vector<std::string>& columns : ReadTable("unrecorded.tsv", 3)) {
        if (count++ == 0) fmt::print("Lines spoken by the synthesiser until they are recorded again (tools/voices):\n");
        fmt::print("{}/{}: {}: {}\n", SOURCES, columns[0], columns[1], columns[2]);
    }
}

}  // namespace corallune::ContentCheck
