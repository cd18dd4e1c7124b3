#pragma once

#include "engine/scene/component.h"
#include "shell/assets/picture_loading.h"

namespace corallune {

/// A picture to preload: `{path: comm/openBook.png}`, `{path: ui/star, folder: Resources}`.
struct PreloadAsset {
    enum class Wrap { Clamp, Repeat };

    /// With its extension in the streaming-assets folder, and without in the resource store.
    std::string path;
    PictureStore folder = PictureStore::StreamingAssets;
    PictureType type = PictureType::Sprite;
    SpriteMesh meshType = SpriteMesh::FullRect;
    Vec2 pivot{0.5f, 0.5f};
    bool readable = false;
    /// Only pages heed this: the picture stays for the whole run.
    bool cache = false;
    Wrap warpMode = Wrap::Clamp;

    static void Describe(Type<PreloadAsset>& type);
};
ENUM_NAMES(PreloadAsset::Wrap, Clamp, Repeat);

/// Base of pages, views and popups: loads a list of pictures side by side, and tells when the last is in.
/// A picture that can't be had counts as in.
class Preloader : public Component {
public:
    std::vector<PreloadAsset> preLoadTextures;

    static void Describe(Type<Preloader>& type);

    virtual void StartPreLoad();

protected:
    /// Where pictures are kept, by path.
    struct Shelf {
        SpriteMap& sprites;
        TextureMap& textures;

        void Free() const;
    };

    virtual Shelf ShelfFor(const PreloadAsset& asset) = 0;
    /// 0.1 s after the last picture, or inside `StartPreLoad` when there are none.
    virtual void PreLoadComplete() = 0;

private:
    Routine Preload(PreloadAsset asset);
    static Routine LoadFromStore(PreloadAsset asset, Shelf shelf);
    static Routine LoadFromStream(PreloadAsset asset, Shelf shelf);

    std::size_t m_loadIndex = 0;
    std::size_t m_loadTotal = 0;
};

}  // namespace corallune
