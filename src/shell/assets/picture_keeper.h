#pragma once

#include "shell/assets/preloader.h"

namespace corallune {

class Image;
class RawImage;
class SpriteRenderer;

/// A preloader whose pictures are its own and go with it: the base of views and popups.
class PictureKeeper : public Preloader {
public:
    SpriteMap loadedSprite;
    TextureMap loadedTexture2D;

    using OnTexture = Callback<Asset<Texture>>;

    /// These load one picture of the streaming-assets folder, which then belongs to whoever gets it. The callback
    /// gets none when it can't be read. What the target showed before is freed.
    static Routine LoadTexture(std::string url, OnTexture callBack);
    static Routine LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> sr, OnTexture callBack);
    static Routine LoadSpriteAndReplace(std::string url, Ref<Image> sr, OnTexture callBack);
    static Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> sr, OnTexture callBack);

protected:
    static Routine CallAfter(float delay, Callback<> callBack);

    void OnDestroy() override { Shelf{loadedSprite, loadedTexture2D}.Free(); }

private:
    Shelf ShelfFor(const PreloadAsset&) final { return {loadedSprite, loadedTexture2D}; }
};

}  // namespace corallune
