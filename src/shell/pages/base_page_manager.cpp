/*
 * Chooses, by an asset's `cache` flag, which of two shared pairs of dictionaries takes a preloaded
 * picture, and frees each pair on its own. Destroying a page frees the loaded pair and leaves the
 * cached one alone.
 */
#include "shell/pages/base_page_manager.h"

#include "engine/audio/audio_source.h"
#include "shell/assets/dynamic_asset.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

void BasePageManager::Describe(Type<BasePageManager>& type) {
    type.Extends<Preloader>();
    type.Field("bgMusic", &BasePageManager::bgMusic);
    type.Field("dynamicAssets", &BasePageManager::dynamicAssets);
}

void BasePageManager::DestroyLoaded() {
    Shelf{loadedSprite, loadedTexture2D}.Free();
}

void BasePageManager::DestroyCached() {
    Shelf{cachedSprite, cachedTexture2D}.Free();
}

void BasePageManager::AddPreloadAssets(std::vector<PreloadAsset>& assets) {
    // With {A} passed and {B, C} listed, both lists end as {A, B, C}.
    assets.insert(assets.end(), preLoadTextures.begin(), preLoadTextures.end());
    preLoadTextures = assets;
}

void BasePageManager::PreLoadComplete() {
    if (bgMusic) AudioManager::Instance().PlayBgMusic(bgMusic, true);
    m_preLoaded = true;
}

Preloader::Shelf BasePageManager::ShelfFor(const PreloadAsset& asset) {
    return asset.cache ? Shelf{cachedSprite, cachedTexture2D} : Shelf{loadedSprite, loadedTexture2D};
}

}  // namespace corallune
