/*
 * Runs one routine for each listed picture and calls `PreLoadComplete` once the last has been
 * counted. `StartPreLoad` sets the total, and `Preload` asks the derived class for a shelf, picks
 * the loader for the picture's folder, and counts. The loaders write straight into the maps that
 * the shelf refers to, so those maps must outlive the routines.
 */
#include "shell/assets/preloader.h"

namespace corallune {
namespace {

constexpr float SETTLE_TIME = 0.1f;

}  // namespace

void PreloadAsset::Describe(Type<PreloadAsset>& type) {
    type.Field("path", &PreloadAsset::path).Required();
    type.Field("folder", &PreloadAsset::folder);
    type.Field("type", &PreloadAsset::type);
    type.Field("meshType", &PreloadAsset::meshType);
    type.Field("pivot", &PreloadAsset::pivot);
    type.Field("readable", &PreloadAsset::readable);
    type.Field("cache", &PreloadAsset::cache);
    type.Field("warpMode", &PreloadAsset::warpMode);
}

void Preloader::Describe(Type<Preloader>& type) {
    type.Field("preLoadTextures", &Preloader::preLoadTextures);
}

// A streamed sprite is on both shelves with one texture, so that texture is reached through the
// sprite and again through its own handle.
void Preloader::Shelf::Free() const {
    for (auto& [path, sprite] : sprites) FreePicture(sprite);
    for (auto& [path, texture] : textures) FreePicture(texture);
    sprites.clear();
    textures.clear();
}

void Preloader::StartPreLoad() {
    // Completion is otherwise told by the last picture's routine, and an empty list has none.
    if (preLoadTextures.empty()) {
        PreLoadComplete();
        return;
    }
    // Needed before the first `Run`: a picture that is on its shelf already reaches the count
    // without waiting.
    m_loadTotal = preLoadTextures.size();
    for (const PreloadAsset& asset : preLoadTextures) Run(Preload(asset));
}

Routine Preloader::Preload(PreloadAsset asset) {
    const Shelf shelf = ShelfFor(asset);
    // A sheet is looked up among the textures, because its sprites are filed under longer names
    // and only its texture under the plain path.
    const bool present =
        asset.type == PictureType::Sprite ? shelf.sprites.contains(asset.path) : shelf.textures.contains(asset.path);
    const bool streamedSheet = asset.folder == PictureStore::StreamingAssets && asset.type == PictureType::Sprites;
    if (!present || streamedSheet) {
        const auto load = asset.folder == PictureStore::Resources ? LoadFromStore : LoadFromStream;
        co_await load(asset, shelf);
    }
    // With three pictures, the first two to finish leave here at 1 and 2, and the third goes on at
    // 3. The loaders return normally after a failure too, so a missing picture can't hold up the
    // count.
    if (++m_loadIndex != m_loadTotal) co_return;
    co_await Seconds(SETTLE_TIME);
    PreLoadComplete();
}

Routine Preloader::LoadFromStore(PreloadAsset asset, Shelf shelf) {
    if (asset.type == PictureType::Sprite) {
        const auto sprite = Resources::Load<Sprite>(asset.path);
        const Asset<Texture> texture = sprite ? sprite->texture : nullptr;
        co_await AwaitDecoded(texture);
        // A sprite that isn't in the store is filed as null. The path then counts as present, and
        // a later check doesn't load it again.
        shelf.sprites[asset.path] = sprite;
    } else if (asset.type == PictureType::Texture2D) {
        const auto texture = Resources::Load<Texture>(asset.path);
        co_await AwaitDecoded(texture);
        shelf.textures[asset.path] = texture;
    } else if (const SpriteMap sheet = LoadSheet(asset.path); !sheet.empty()) {
        // Sprite `star` of the sheet `ui/icons` is filed as `ui/icons/star`, and the texture of
        // the sheet's first sprite as `ui/icons`.
        for (const auto& [name, sprite] : sheet) shelf.sprites[asset.path + "/" + name] = sprite;
        shelf.textures[asset.path] = sheet.begin()->second->texture;
    } else {
        Log::Warning("The sheet {} has no sprites", asset.path);
    }
}

Routine Preloader::LoadFromStream(PreloadAsset asset, Shelf shelf) {
    Asset<Texture> texture;
    co_await LoadStreamedPicture(asset.path, asset.readable, &texture);
    // A failed streamed load files nothing, so its path still counts as absent.
    if (!texture || asset.type == PictureType::Sprites) co_return;
    texture->wrap = asset.warpMode == PreloadAsset::Wrap::Repeat ? Texture::Wrap::Repeat : Texture::Wrap::Clamp;
    shelf.textures[asset.path] = texture;
    if (asset.type == PictureType::Sprite) shelf.sprites[asset.path] = Sprite::Whole(texture, asset.pivot);
}

}  // namespace corallune
