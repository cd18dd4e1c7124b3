/*
 * Loads pictures and sheets once and hands the same record to later callers. `LoadAsset` answers
 * from `m_LoadedKV`, waits for a load in flight, or starts `Load`, which takes one of
 * `maxLoadingCount` slots, fills the record and ends in `Deliver`. A streamed sheet goes on in a
 * routine of its own, which cuts the picture by the description and delivers by itself. Records
 * leave `m_LoadedKV` through `DisposeAsset` and `DisposeAll`, and the latter also stops the
 * routines and resets the slots.
 */
#include "shell/assets/res_manager.h"

#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "shell/assets/atlas_sheet.h"

namespace corallune {
namespace {

// The type is not part of the key: a sprite and a texture asked for by the same url and store
// share the record that was loaded first.
auto KeyOf(const ResManager::Asset& asset) {
    return std::pair(asset.path, asset.url);
}

}  // namespace

REGISTER_COMPONENT(ResManager);

std::string ResManager::Asset::pathName() const {
    return NamesOf(path).NameOf(static_cast<int>(path));
}

void ResManager::Asset::Dispose() {
    Instance().DisposeAsset(*this);
}

void ResManager::Describe(Type<ResManager>& type) {
    type.Field("disposeAssetsOnSceneLoad", &ResManager::disposeAssetsOnSceneLoad);
    type.Field("priorityLoadEncrypted", &ResManager::priorityLoadEncrypted);
    type.Field("maxLoadingCount", &ResManager::maxLoadingCount).AtLeast(1);
    type.Field("debug", &ResManager::debug);
}

void ResManager::Wake() {
    // Only the instance that claims the service goes on to listen for scene loads.
    if (!Claim()) return;
    Scenes::Loaded().Add(this, [this](const std::string&) {
        if (disposeAssetsOnSceneLoad) DisposeAll(false);
    });
}

std::string ResManager::PathUtil::streamingAssetPath() {
    return Files::StreamingFolder() + "/";
}

std::string ResManager::ReverseBytes(std::string_view bytes) {
    // Reversing twice gives the input back: `abc` becomes `cba`, and `cba` becomes `abc`.
    return {bytes.rbegin(), bytes.rend()};
}

void ResManager::LoadAsset(Record asset, Callback<Record> callback) {
    if (const Record loaded = GetAsset(asset->url, asset->path))
        callback(loaded);
    else if (m_LoadingAssets.contains(KeyOf(*asset)))
        Run(AwaitOtherLoad(KeyOf(*asset), std::move(callback)));
    else
        Run(Load(std::move(asset), std::move(callback)));
}

void ResManager::LoadGroup(Records assets, Callback<const Records&> onLoaded,
                           Callback<const Records&, float> onProgress) {
    // The list and the counter are shared by the callbacks, because they are needed after this
    // call has returned.
    const auto group = std::make_shared<const Records>(std::move(assets));
    const auto left = std::make_shared<std::size_t>(group->size());
    const auto countOne = [=](const Record&) {
        // Four records report 0.25, 0.5, 0.75 and 1, and `onLoaded` follows the 1. A record that
        // fails is never counted, so the group then stays short of 1; an empty group calls neither
        // callback.
        --*left;
        onProgress(*group, 1 - static_cast<float>(*left) / static_cast<float>(group->size()));
        if (*left == 0) onLoaded(*group);
    };
    for (const Record& asset : *group) LoadAsset(asset, {this, countOne});
}

ResManager::Record ResManager::GetAsset(std::string_view url, AssetPath path) const {
    const auto found = m_LoadedKV.find(Key(path, url));
    return found == m_LoadedKV.end() ? nullptr : found->second;
}

void ResManager::DisposeAsset(std::string_view url, AssetPath path) {
    // The local record keeps the asset alive while its entry is erased.
    if (const Record asset = GetAsset(url, path)) DisposeAsset(*asset);
}

void ResManager::DisposeAsset(Asset& asset) {
    asset.sprite.reset();
    asset.sprites.clear();
    FreePicture(asset.texture);
    // Has to be the last use of `asset`, since the map may hold its last owner.
    m_LoadedKV.erase(KeyOf(asset));
}

void ResManager::DisposeAll(bool containCache) {
    // A stopped `Load` never gets to give back its slot or clear its mark, so both are reset here.
    // Without that, later loads could wait for slots that nobody frees.
    StopRoutines();
    m_CurrentCount = 0;
    m_LoadingAssets.clear();
    // The map is emptied first because `DisposeAsset` erases from `m_LoadedKV`, which must not be
    // the map being walked. Cached records drop out as well, but their pictures aren't released.
    for (const auto& [key, asset] : std::exchange(m_LoadedKV, {})) {
        if (containCache || !asset->cached) DisposeAsset(*asset);
    }
}

// If the load it waits for fails, the key doesn't appear and the wait goes on, until a later load
// delivers that key or `DisposeAll` stops the routines.
Routine ResManager::AwaitOtherLoad(Key key, Callback<Record> callback) {
    do co_await NextPhysicsStep();
    while (!m_LoadedKV.contains(key));
    callback(m_LoadedKV[key]);
}

// With a limit of 5, a sixth load checks again each frame until one of the five has given back its
// slot.
Routine ResManager::Load(Record asset, Callback<Record> callback) {
    while (m_CurrentCount >= maxLoadingCount) co_await NextFrame();
    ++m_CurrentCount;
    m_LoadingAssets[KeyOf(*asset)] = asset;

    bool loaded = false;
    if (asset->path == AssetPath::Resources) {
        co_await LoadFromStore(asset, &loaded);
    } else if (asset->type == AssetType::Sprites) {
        Variant description;
        co_await ReadVariant(asset->url, asset, &description);
        if (description.error.empty() && asset->url.find(".xml") != std::string::npos) {
            // Started on its own rather than awaited, so the slot is free again while the sheet's
            // picture loads. `loaded` stays false, as that routine makes the delivery.
            Run(LoadSheetPicture(asset, std::move(description.bytes), callback));
        }
    } else {
        co_await LoadPicture(asset->url, asset, asset);
        loaded = asset->texture != nullptr;
        if (loaded && asset->type == AssetType::Sprite) asset->sprite = Sprite::Whole(asset->texture);
        if (loaded && asset->type == AssetType::Texture2D) asset->texture->wrap = asset->warpMode;
    }

    // Given back before the callback runs, so that a load started from the callback can have the
    // slot.
    --m_CurrentCount;
    if (loaded) Deliver(asset, callback);
}

Routine ResManager::LoadFromStore(Record asset, bool* loaded) {
    if (asset->type == AssetType::Sprite) {
        asset->sprite = Resources::Load<Sprite>(asset->url);
        if (asset->sprite) asset->texture = asset->sprite->texture;
        co_await AwaitDecoded(asset->texture);
        *loaded = asset->sprite != nullptr;
    } else if (asset->type == AssetType::Texture2D) {
        asset->texture = Resources::Load<Texture>(asset->url);
        co_await AwaitDecoded(asset->texture);
        *loaded = true;
    } else {
        asset->sprites = LoadSheet(asset->url);
        *loaded = !asset->sprites.empty();
        if (!*loaded && debug) Log::Warning("ResManager>>>>> Load error :{}", asset->url);
    }
    // Done after a failure too, so that a later request starts a load of its own instead of
    // waiting for this one.
    m_LoadingAssets.erase(KeyOf(*asset));
}

Routine ResManager::ReadVariant(std::string url, Record loading, Variant* file) {
    // Looks at the flag at each call. With `priorityLoadEncrypted` set, `a.png` is tried as
    // `a.png.txt`, and after the flip below as `a.png`.
    const auto urlOf = [&] { return file->reversed ? url + ".txt" : url; };
    file->reversed = priorityLoadEncrypted;
    co_await ReadStreamedFile(urlOf(), file);
    if (loading) m_LoadingAssets.erase(KeyOf(*loading));
    if (file->error.empty()) co_return;

    file->reversed = !file->reversed;
    co_await ReadStreamedFile(urlOf(), file);
    // The first miss is passed over in silence, since the other variant may be there; only the
    // second is logged.
    if (!file->error.empty() && debug) Log::Warning("{}", file->error);
}

Routine ResManager::LoadPicture(std::string url, Record asset, Record loading) {
    Variant file;
    co_await ReadVariant(url, loading, &file);
    if (!file.error.empty()) co_return;
    if (file.reversed) file.bytes = ReverseBytes(file.bytes);
    // `ui/star.png` gives `star.png`. Without a slash, `npos + 1` wraps to 0 and the whole url is
    // the name.
    const std::string name = url.substr(url.rfind('/') + 1);
    co_await DecodePicture(std::move(file.bytes), name, !asset->textureReadonly, &asset->texture);
}

Routine ResManager::LoadSheetPicture(Record asset, std::string description, Callback<Record> callback) {
    // `ui/icons.xml` becomes `ui/icons.png`. The caller has made sure that `.xml` occurs in the
    // url.
    const std::string pictureUrl = asset->url.substr(0, asset->url.rfind(".xml")) + ".png";
    // No record is passed as loading, because reading the description has already cleared its
    // mark.
    co_await LoadPicture(pictureUrl, asset, nullptr);
    if (!asset->texture) co_return;
    try {
        asset->sprites = CutAtlasSheet(description, asset->texture);
    } catch (const std::runtime_error& fault) {
        if (debug) Log::Warning("ResManager>>>>> Load error :{} ({})", asset->url, fault.what());
        // This record never gets into `m_LoadedKV`, so `DisposeAll` wouldn't reach its texture.
        FreePicture(asset->texture);
        co_return;
    }
    Deliver(asset, callback);
}

void ResManager::Deliver(const Record& asset, const Callback<Record>& callback) {
    // Stored before the callback, so that a callback which asks for the same picture gets this
    // record at once.
    m_LoadedKV[KeyOf(*asset)] = asset;
    callback(asset);
}

}  // namespace corallune
