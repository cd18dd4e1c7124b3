#include "engine/storage/resources.h"

#include <map>
#include <set>
#include <stdexcept>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/application.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace corallune {
namespace {

constexpr std::string_view INDEX = "index.tsv";

std::string Id(std::string_view kind, std::string_view key) {
    return std::string(kind) + '\t' + Lowercase(key);
}

struct Store : Tracked {
    Store() {
        const std::string& folder = Files::ContentFolder();
        for (const std::string& line : Split(Files::Read(folder + "/" + std::string(INDEX)).value_or(""), '\n')) {
            const std::vector<std::string> columns = Split(line, '\t');
            if (columns.size() < 3) continue;
            entries[Id(columns[0], columns[1])] = {
                columns[0], columns[1], folder + "/" + columns[2], {columns.begin() + 3, columns.end()}};
        }
    }

    std::map<std::string, ResourceEntry> entries;
    std::map<std::pair<const ResourceEntry*, std::type_index>, Asset<void>> loaded;
    /// Those that could not be loaded, which are not tried, nor reported, again.
    std::set<std::pair<const ResourceEntry*, std::type_index>> failed;
};

}  // namespace

std::string ResourceEntry::Read() const {
    if (bytes) return *bytes;
    if (auto read = Files::Read(path)) return std::move(*read);
    throw std::runtime_error("can't read " + path);
}

std::unique_ptr<Files::Reader> ResourceEntry::Open() const {
    if (auto reader = Files::Reader::Open(path)) return reader;
    throw std::runtime_error("can't read " + path);
}

float ResourceEntry::Number(std::size_t extra) const {
    if (const auto number = extra < extras.size() ? ParseFloat(extras[extra]) : std::nullopt) return *number;
    throw std::runtime_error("its line in the index is damaged");
}

std::string ResourceEntry::FileName() const {
    const std::string folder = Files::ContentFolder() + "/";
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

std::string Resources::FileOf(std::string_view kind, std::string_view key) {
    const ResourceEntry* entry = Find(kind, key);
    return entry ? entry->FileName() : std::string(INDEX);
}

const ResourceEntry* Resources::Find(std::string_view kind, std::string_view key) {
    const auto& entries = World::Get<Store>().entries;
    const auto found = entries.find(Id(kind, key));
    return found == entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Resources::Keys(std::string_view kind, std::string_view prefix) {
    const auto& entries = World::Get<Store>().entries;
    const std::string start = Id(kind, prefix);
    std::vector<std::string> keys;
    for (auto entry = entries.lower_bound(start); entry != entries.end() && entry->first.starts_with(start); ++entry) {
        keys.push_back(entry->second.key);
    }
    return keys;
}

void Resources::Add(ResourceEntry entry) {
    Store& store = World::Get<Store>();
    ResourceEntry& place = store.entries[Id(entry.kind, entry.key)];
    place = std::move(entry);
    std::erase_if(store.loaded, [&](const auto& asset) { return asset.first.first == &place; });
    std::erase_if(store.failed, [&](const auto& failure) { return failure.first == &place; });
}

void Resources::AddText(std::string kind, std::string key, std::string text) {
    Add({std::move(kind), key, key, {}, std::move(text)});
}

Asset<void> Resources::Fetch(const std::type_info& type, std::string_view kind, std::string_view key, Loader load,
                             bool needed) {
    // Each time, since the page that asks again may be another one.
    const auto refuse = [&] {
        if (needed) Application::Current().RefusePage(FileOf(kind, key));
        return nullptr;
    };
    const ResourceEntry* entry = Find(kind, key);
    if (!entry) {
        if (needed) Log::Error("There is no {} \"{}\"", kind, key);
        return refuse();
    }
    Store& store = World::Get<Store>();
    if (const auto found = store.loaded.find({entry, type}); found != store.loaded.end()) return found->second;
    if (store.failed.contains({entry, type})) return refuse();
    try {
        Asset<void> asset = load(*entry);
        if (asset) store.loaded[{entry, type}] = asset;
        return asset;
    } catch (const std::exception& error) {
        Log::Error("Can't load {} \"{}\": {}", kind, key, error.what());
        store.failed.insert({entry, type});
        return refuse();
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

Asset<TextAsset> TextAsset::LoadAsset(const ResourceEntry& entry) {
    return std::make_shared<TextAsset>(TextAsset{entry.key, entry.Read()});
}

bool CheckedAssetKind::Register(CheckedAssetKind kind) {
    All().push_back(kind);
    return true;
}

std::vector<CheckedAssetKind>& CheckedAssetKind::All() {
    static std::vector<CheckedAssetKind> all;
    return all;
}

}  // namespace corallune
