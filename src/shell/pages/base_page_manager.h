#pragma once

#include <any>

#include "engine/core/world_static.h"
#include "shell/assets/preloader.h"

namespace corallune {

struct AudioClip;
class DynamicAsset;

/// Preloads a scene's pictures into dictionaries that all pages share, and then starts its music.
class BasePageManager : public Preloader {
public:
    using Asset = PreloadAsset;
    using AssetPath = PictureStore;
    using AssetType = PictureType;
    using Wrap = PreloadAsset::Wrap;

    /// The present page's pictures.
    static inline WorldStatic<SpriteMap> loadedSprite;
    static inline WorldStatic<TextureMap> loadedTexture2D;
    /// Those marked `cache`, which outlive their page.
    static inline WorldStatic<SpriteMap> cachedSprite;
    static inline WorldStatic<TextureMap> cachedTexture2D;
    /// Carries values from one scene to the next.
    static inline WorldStatic<std::map<std::string, std::any, std::less<>>> sharedData;

    corallune::Asset<AudioClip> bgMusic;
    std::vector<Ref<DynamicAsset>> dynamicAssets;

    static void Describe(Type<BasePageManager>& type);
    static void DestroyLoaded();
    static void DestroyCached();

    bool preLoaded() const { return m_preLoaded; }
    /// Puts `assets` ahead of those already listed, which it gets at its end. For use before the page starts.
    void AddPreloadAssets(std::vector<PreloadAsset>& assets);

protected:
    void PreLoadComplete() override;
    virtual void displayPreLoadTextures() {}
    void OnDestroy() override { DestroyLoaded(); }

private:
    Shelf ShelfFor(const PreloadAsset& asset) final;

    bool m_preLoaded = false;
};

}  // namespace corallune
