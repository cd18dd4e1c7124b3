/*
 * Turns the content index into a table of entries and hands out assets loaded from them, keeping a
 * share of each for later calls. The table, the seals and both caches sit in one `Store`, got
 * through `World`, whose constructor reads and checks the index. A request passes from `Fetch` to
 * `Find`, then the caches, then the loader, which can get its bytes through `ResourceEntry`. The
 * caches are keyed by the entry's address, so entries must not move, and `Add` must clear what was
 * cached for one it replaces.
 */
#include "engine/storage/resources.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/application.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/sealed_file.h"

namespace corallune {
namespace {

constexpr std::string_view INDEX = "index.tsv";
/// The kind of the index's last line, which gives the number of lines before it and their CRC-32.
constexpr std::string_view CLOSING = "#end";
/// Kind, key, file, size and CRC; then what the kind needs.
constexpr std::size_t FIXED_COLUMNS = 5;

// A tab can't be inside an index column, so a search for the kind "text" never matches a longer
// kind that starts with it. Only the key ignores case.
std::string Id(std::string_view kind, std::string_view key) {
    return std::string(kind) + '\t' + Lowercase(key);
}

/// The path inside the content folder.
std::string NameInContent(const std::string& path) {
    const std::string folder = Files::ContentFolder() + "/";
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

// Exactly eight hex digits: "0000ffff" gives 65535, while "ffff" and "0x00ffff" are refused.
std::optional<std::uint32_t> ParseCrc(std::string_view text) {
    std::uint32_t crc = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), crc, 16);
    if (error != std::errc() || end != text.data() + text.size() || text.size() != 8) return std::nullopt;
    return crc;
}

// Parsing stops at the first character that is no digit, so "12x" fails the test of the end; a
// number beyond 64 bits gives an error.
std::optional<std::uint64_t> ParseSize(std::string_view text) {
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return size;
}

struct Store : Tracked {
    Store() {
        std::string why;
        const std::optional<std::string> text = Files::Read(Files::ContentFolder() + "/" + std::string(INDEX), &why);
        damage = text ? Read(*text) : why;
        if (damage.empty()) return;
        entries.clear();
        files.clear();
    }

    /// Fills the entries from the index's text, and says why it is damaged, if it is.
    std::string Read(std::string_view text) {
        if (text.empty()) return "it is empty";
        // Tested before the seal, because converted line ends alter the CRC too and would
        // otherwise be told only as a change.
        if (text.find('\r') != text.npos) return "its lines end in CR LF";
        if (!text.ends_with('\n')) return "it is cut short";
        const std::string folder = Files::ContentFolder() + "/";
        std::vector<std::string> lines = Split(text.substr(0, text.size() - 1), '\n');
        const std::vector<std::string> closing = Split(lines.back(), '\t');
        if (closing.size() != 3 || closing[0] != CLOSING) return "it is cut short";
        lines.pop_back();
        // The seal first, so that a changed line is told as a change rather than as a line that can't be read.
        const std::size_t sealedLength = text.size() - closing[0].size() - closing[1].size() - closing[2].size() - 3;
        if (ParseSize(closing[1]) != lines.size()) {
            return fmt::format("it has been changed: it has {} lines, not the {} that its last line gives",
                               lines.size(), closing[1]);
        }
        // The CRC covers everything before the closing line, with the line break that precedes it.
        // The 3 in the length is the closing line's two tabs and its own line break: "#end", "2"
        // and eight digits take 4 + 1 + 8 + 3 = 16 bytes off.
        if (ParseCrc(closing[2]) != SealedFile::Crc(text.substr(0, sealedLength)))
            return "it has been changed: its CRC is not the one on its last line";
        std::map<std::string, std::size_t> lineOf;
        for (std::size_t number = 1; number <= lines.size(); ++number) {
            std::vector<std::string> columns = Split(lines[number - 1], '\t');
            // A line with too few columns gives no size, and the test below then stops before it
            // looks at any column.
            const auto size = columns.size() >= FIXED_COLUMNS ? ParseSize(columns[3]) : std::nullopt;
            const auto crc = columns.size() >= FIXED_COLUMNS ? ParseCrc(columns[4]) : std::nullopt;
            if (!size || !crc || columns[0].empty() || columns[1].empty() || columns[2].empty())
                return fmt::format("line {} is damaged", number);
            const std::string id = Id(columns[0], columns[1]);
            if (const auto [first, fresh] = lineOf.emplace(id, number); !fresh) {
                return fmt::format("it lists the {} \"{}\" twice, on lines {} and {}", columns[0], columns[1],
                                   first->second, number);
            }
            // Lines that name one file share its seal, and with it the verdict that
            // `SealedFile::Open` keeps, so the file is checked whole once for all.
            std::shared_ptr<const SealedFile>& sealed = files[folder + columns[2]];
            if (!sealed) sealed = std::make_shared<SealedFile>(folder + columns[2], *size, *crc);
            entries[id] = {columns[0],   columns[1], sealed->Path(), {columns.begin() + FIXED_COLUMNS, columns.end()},
                           std::nullopt, sealed};
        }
        return {};
    }

    std::map<std::string, ResourceEntry> entries;
    /// By whole path.
    std::map<std::string, std::shared_ptr<const SealedFile>> files;
    std::string damage;
    // The type is part of the key because `Asset<void>` has lost it: `Load` casts back without a
    // check, which is right only for the type that was loaded.
    std::map<std::pair<const ResourceEntry*, std::type_index>, Asset<void>> loaded;
    /// Those that could not be loaded, which are not tried, nor logged, again; with the file to blame.
    std::map<std::pair<const ResourceEntry*, std::type_index>, Application::Refusal> failed;
};

}  // namespace

std::string ResourceEntry::Read() const {
    if (bytes) return *bytes;
    if (sealed) return sealed->Read();
    std::string why;
    if (auto read = Files::Read(path, &why)) return std::move(*read);
    throw std::runtime_error(fmt::format("can't read {}: {}", path, why));
}

std::unique_ptr<Files::Reader> ResourceEntry::Open() const {
    if (sealed) return sealed->Open();
    std::string why;
    if (auto reader = Files::Reader::Open(path, &why)) return reader;
    throw std::runtime_error(fmt::format("can't read {}: {}", path, why));
}

float ResourceEntry::Number(std::size_t extra) const {
    if (const auto number = extra < extras.size() ? ParseFloat(extras[extra]) : std::nullopt) return *number;
    throw std::runtime_error("its line in the index is damaged");
}

std::string ResourceEntry::FileName() const {
    return NameInContent(path);
}

std::string Resources::FileOf(std::string_view kind, std::string_view key) {
    const ResourceEntry* entry = Find(kind, key);
    return entry ? entry->FileName() : std::string(INDEX);
}

// The address stays good while the store lives, since a map doesn't move its elements and `Add`
// assigns a replacement in place.
const ResourceEntry* Resources::Find(std::string_view kind, std::string_view key) {
    const auto& entries = World::Get<Store>().entries;
    const auto found = entries.find(Id(kind, key));
    return found == entries.end() ? nullptr : &found->second;
}

// Ids are sorted, so those with the same start lie together and the walk ends at the first that
// differs. An empty prefix still leaves the kind and its tab, which gives the kind's every key.
std::vector<std::string> Resources::Keys(std::string_view kind, std::string_view prefix) {
    const auto& entries = World::Get<Store>().entries;
    const std::string start = Id(kind, prefix);
    std::vector<std::string> keys;
    for (auto entry = entries.lower_bound(start); entry != entries.end() && entry->first.starts_with(start); ++entry) {
        keys.push_back(entry->second.key);
    }
    return keys;
}

const std::string& Resources::IndexDamage() {
    return World::Get<Store>().damage;
}

std::shared_ptr<const SealedFile> Resources::SealOf(const std::string& path) {
    const auto& files = World::Get<Store>().files;
    const auto found = files.find(path);
    return found == files.end() ? nullptr : found->second;
}

void Resources::Add(ResourceEntry entry) {
    Store& store = World::Get<Store>();
    ResourceEntry& place = store.entries[Id(entry.kind, entry.key)];
    place = std::move(entry);
    if (place.sealed) store.files[place.path] = place.sealed;
    // A replaced entry keeps its address, so without this the old asset or failure would still
    // answer for it. Shares already handed out live on.
    std::erase_if(store.loaded, [&](const auto& asset) { return asset.first.first == &place; });
    std::erase_if(store.failed, [&](const auto& failure) { return failure.first.first == &place; });
}

void Resources::AddText(std::string kind, std::string key, std::string text) {
    Add({std::move(kind), key, key, {}, std::move(text)});
}

Asset<void> Resources::Fetch(const std::type_info& type, std::string_view kind, std::string_view key, Loader load,
                             bool needed) {
    // Each time, since the page that asks again may be another one.
    const auto refuse = [&](Application::Refusal refusal) {
        if (needed) Application::Current().RefusePage(std::move(refusal));
        return nullptr;
    };
    const ResourceEntry* entry = Find(kind, key);
    if (!entry) {
        if (needed) Log::Error("There is no {} \"{}\"", kind, key);
        return refuse({std::string(INDEX), {}});
    }
    Store& store = World::Get<Store>();
    if (const auto found = store.loaded.find({entry, type}); found != store.loaded.end()) return found->second;
    if (const auto found = store.failed.find({entry, type}); found != store.failed.end()) return refuse(found->second);
    try {
        Asset<void> asset = load(*entry);
        // A null asset goes into neither cache, so the next request runs the loader again.
        if (asset) store.loaded[{entry, type}] = asset;
        return asset;
    } catch (const std::exception& error) {
        Log::Error("Can't load {} \"{}\": {}", kind, key, error.what());
        // A damaged file that the asset's own includes is the one to blame, whether its seal or its content tells.
        const auto* damaged = dynamic_cast<const DamagedFileError*>(&error);
        const auto* faulty = dynamic_cast<const ContentError*>(&error);
        const std::string named = faulty ? faulty->File() : std::string();
        // A file named by a `ContentError` is blamed only when the store has a seal for it, or
        // else the entry's own file is. A `DamagedFileError` comes before both, and passes no
        // holder on.
        const bool inContent = !named.empty() && SealOf(Files::ContentFolder() + "/" + named);
        Application::Refusal refusal{damaged     ? NameInContent(damaged->path)
                                     : inContent ? named
                                                 : entry->FileName(),
                                     faulty && !damaged ? faulty->HeldBy() : std::string()};
        store.failed[{entry, type}] = refusal;
        return refuse(std::move(refusal));
    }
}

void Resources::ReleaseUnused() {
    // Again and again, since an asset may hold the last share of another.
    const auto unused = [](const auto& asset) { return asset.second.use_count() == 1; };
    while (std::erase_if(World::Get<Store>().loaded, unused) > 0) continue;
}

int Resources::LoadedCount() {
    return static_cast<int>(World::Get<Store>().loaded.size());
}

namespace {

// Constant-initialised, so a rule set by another file's static initialiser is not wiped out
// afterwards.
void (*textRule)(const TextAsset&) = nullptr;

}  // namespace

Asset<TextAsset> TextAsset::LoadAsset(const ResourceEntry& entry) {
    auto text = std::make_shared<TextAsset>(TextAsset{entry.key, entry.Read()});
    if (textRule) textRule(*text);
    return text;
}

// There is one rule at a time: a later call replaces it, and texts already loaded are not tested
// again.
bool TextAsset::SetRule(void (*rule)(const TextAsset& text)) {
    textRule = rule;
    return true;
}

bool CheckedAssetKind::Register(CheckedAssetKind kind) {
    All().push_back(kind);
    return true;
}

// Made on the first call, so static initialisers in other source files can register in whatever
// order they run.
std::vector<CheckedAssetKind>& CheckedAssetKind::All() {
    static std::vector<CheckedAssetKind> all;
    return all;
}

}  // namespace corallune
