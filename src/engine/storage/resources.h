#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace corallune {

namespace Files {
class Reader;
}
class SealedFile;

/// One user's share of something loaded. Dropping it takes nothing from the other users.
template <class T>
using Asset = std::shared_ptr<T>;

/// One line of the baked content's index.
struct ResourceEntry {
    std::string kind, key;
    /// The file's whole path.
    std::string path;
    std::vector<std::string> extras;
    /// Stands in for the file, for entries made at run time.
    std::optional<std::string> bytes;
    /// The file's size and CRC-32 as the index gives them, shared by the entries of one file. Entries made at run time
    /// have none, and their files are read as they are.
    std::shared_ptr<const SealedFile> sealed;

    /// These throw when the file can't be read, or is not the one that the index describes, or the column is not a
    /// number.
    std::string Read() const;
    /// The file a piece at a time, for an entry with a path rather than bytes. A sealed file is checked whole once.
    std::unique_ptr<Files::Reader> Open() const;
    float Number(std::size_t extra) const;
    /// The path inside the content folder, as messages name the file.
    std::string FileName() const;
};

/// A kind of asset says where the index lists it and how to load one, throwing when it can't.
template <class T>
concept Loadable = requires(const ResourceEntry& entry) {
    std::string_view(T::ASSET_KIND);
    Asset<T>(T::LoadAsset(entry));
};

/// The kind of the index's lines for shipped files that are no asset.
inline constexpr std::string_view SHIPPED_FILE_KIND = "file";

/// A kind whose `static constexpr bool PAGES_NEED_IT = true;` is one without which a page can't be played: one of
/// them that is unknown, or can't be loaded, refuses the page on the screen (`Application::RefusePage`). Pictures,
/// sounds and fonts are not such kinds: a page goes on without them.
template <class T>
constexpr bool PagesNeed() {
    if constexpr (requires { T::PAGES_NEED_IT; }) return T::PAGES_NEED_IT;
    return false;
}

/// The resource store: assets by key, which ignores case. What has been loaded stays until `ReleaseUnused`.
class Resources {
public:
    /// Null for an unknown key and after a failed load, which is logged. An unknown key is the caller's to report,
    /// unless pages need the kind: then either is logged and refuses the page.
    template <Loadable T>
    static Asset<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(Fetch(
            typeid(T), T::ASSET_KIND, key, [](const ResourceEntry& entry) { return Asset<void>(T::LoadAsset(entry)); },
            PagesNeed<T>()));
    }

    /// Every asset whose key starts with `folder` and a slash, in the order of their keys.
    template <Loadable T>
    static std::vector<Asset<T>> LoadAll(std::string_view folder) {
        std::vector<Asset<T>> all;
        for (const std::string& key : Keys(T::ASSET_KIND, std::string(folder) + "/")) {
            if (Asset<T> asset = Load<T>(key)) all.push_back(std::move(asset));
        }
        return all;
    }

    static const ResourceEntry* Find(std::string_view kind, std::string_view key);
    /// The file to blame when the asset can't be had: its own, or the index when that does not list it.
    static std::string FileOf(std::string_view kind, std::string_view key);
    static std::vector<std::string> Keys(std::string_view kind, std::string_view prefix = {});
    /// Why the index was refused whole, in which case it lists nothing; empty when it is sound.
    static const std::string& IndexDamage();
    /// The seal of a file that the index lists (by its whole path) though it is no asset, such as a streamed picture;
    /// null for one that it doesn't list.
    static std::shared_ptr<const SealedFile> SealOf(const std::string& path);
    /// Adds or replaces an entry for the rest of this world; one with a seal seals its file too.
    static void Add(ResourceEntry entry);
    static void AddText(std::string kind, std::string key, std::string text);

    /// Frees every asset that nobody has a share of.
    static void ReleaseUnused();
    static int LoadedCount();

private:
    using Loader = Asset<void> (*)(const ResourceEntry&);
    static Asset<void> Fetch(const std::type_info& type, std::string_view kind, std::string_view key, Loader load,
                             bool needed);
};

struct TextAsset {
    static constexpr std::string_view ASSET_KIND = "text";
    static constexpr bool PAGES_NEED_IT = true;
    /// Throws when the text can't be read, or breaks the rule.
    static Asset<TextAsset> LoadAsset(const ResourceEntry& entry);
    /// What every text must be, as the room that knows their format says: the rule throws why one is damaged.
    static bool SetRule(void (*rule)(const TextAsset& text));

    std::string name, text;
};

/// The kinds of asset that the content check loads one by one.
struct CheckedAssetKind {
    std::string_view kind;
    void (*load)(std::string_view key);

    static bool Register(CheckedAssetKind kind);
    static std::vector<CheckedAssetKind>& All();
};

/// Has the content check load every asset of this kind. Goes in the kind's source file.
#define REGISTER_ASSET(T)                                 \
    [[maybe_unused]] static const bool ASSET_REGISTERED = \
        CheckedAssetKind::Register({T::ASSET_KIND, [](std::string_view key) { Resources::Load<T>(key); }})

}  // namespace corallune
