/*
 * Loads single pictures for a caller and swaps them into a sprite renderer, an image or a raw
 * image. The loaders differ in the `show` step that they hand to `LoadAndShow`, which reads the
 * file, decodes it, and runs `show` before `callBack`. `LoadTexture` has no target and hands over
 * an empty step.
 */
#include "shell/assets/picture_keeper.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace corallune {
namespace {

/// Has `show` put the picture, or none, on its target before the caller hears of it.
Routine LoadAndShow(std::string url, Callback<Asset<Texture>> show, Callback<Asset<Texture>> callBack) {
    StreamedFile file;
    Asset<Texture> texture;
    co_await ReadStreamedFile(url, &file);
    // A failed read or decode leaves `texture` null, and both callbacks are still run with it.
    if (file.error.empty()) co_await DecodePicture(std::move(file.bytes), url, false, &texture);
    show(texture);
    callBack(texture);
}

// Frees the old picture before it looks at `texture`, so a failed load leaves the target with no
// sprite.
void Replace(Asset<Sprite>& sprite, const Asset<Texture>& texture) {
    FreePicture(sprite);
    if (texture) sprite = Sprite::Whole(texture);
}

}  // namespace

Routine PictureKeeper::LoadTexture(std::string url, OnTexture callBack) {
    return LoadAndShow(std::move(url), {}, std::move(callBack));
}

Routine PictureKeeper::LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> sr, OnTexture callBack) {
    const auto show = [sr](const Asset<Texture>& texture) { Replace(sr->sprite, texture); };
    return LoadAndShow(std::move(url), {sr, show}, std::move(callBack));
}

Routine PictureKeeper::LoadSpriteAndReplace(std::string url, Ref<Image> sr, OnTexture callBack) {
    const auto show = [sr](const Asset<Texture>& texture) {
        Replace(sr->sprite, texture);
        // Without a picture there is no size to take, so the image's size is left alone.
        if (texture) sr->SetNativeSize();
    };
    return LoadAndShow(std::move(url), {sr, show}, std::move(callBack));
}

Routine PictureKeeper::LoadSpriteAndReplace(std::string url, Ref<RawImage> sr, OnTexture callBack) {
    const auto show = [sr](const Asset<Texture>& texture) {
        FreePicture(sr->texture);
        sr->texture = texture;
    };
    return LoadAndShow(std::move(url), {sr, show}, std::move(callBack));
}

Routine PictureKeeper::CallAfter(float delay, Callback<> callBack) {
    co_await Seconds(delay);
    callBack();
}

}  // namespace corallune
