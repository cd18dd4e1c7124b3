/*
 * Fetches a picture from the resource store or a streamed file and hands it on as a texture or as
 * a sprite over the whole of it. The LoadTexture overloads share Load and differ in the function
 * they give it, which decides where the picture goes and what a missing one means. LoadSprite does
 * without a routine and returns its result directly.
 */
#include "shell/assets/sprite_loader.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "shell/assets/picture_loading.h"

namespace corallune::SpriteLoader {
namespace {

Asset<Sprite> SpriteOf(const Asset<Texture>& texture) {
    return texture ? Sprite::Whole(texture) : nullptr;
}

/// Hands `deliver` the picture, or none.
Routine Load(ResourceType type, std::string url, std::function<void(const Asset<Texture>&)> deliver) {
    // Lives in the coroutine's frame, so its address stays good while the streamed load is
    // suspended.
    Asset<Texture> texture;
    if (type == ResourceType::Resources)
        texture = Resources::Load<Texture>(url);
    else if (type == ResourceType::StreamingAssets)
        co_await LoadStreamedPicture(url, false, &texture);
    else
        co_return;
    deliver(texture);
}

}  // namespace

Asset<Sprite> LoadSprite(std::string_view url) {
    return SpriteOf(Resources::Load<Texture>(url));
}

Routine LoadTexture(ResourceType type, std::string url, Ref<SceneObject> object, Callback<> callBack) {
    const Ref<SpriteRenderer> renderer = object->Get<SpriteRenderer>();
    if (!renderer) co_await NextFrame();
    // Capturing by reference works because this routine awaits `load`, so its frame is still there
    // when `deliver` runs.
    const auto deliver = [&](const Asset<Texture>& texture) {
        if (renderer && texture) renderer->sprite = SpriteOf(texture);
        callBack();
    };
    Routine load = Load(type, url, deliver);
    co_await load;
}

Routine LoadTexture(ResourceType type, std::string url, Ref<Image> iamge, Callback<> callBack) {
    // This function returns before a streamed picture arrives, so the lambda must hold copies.
    return Load(type, std::move(url), [=](const Asset<Texture>& texture) {
        if (iamge && texture) {
            // Has to come before the assignment, which drops the image's hold on the old sprite.
            if (type == ResourceType::StreamingAssets) FreePicture(iamge->sprite);
            iamge->sprite = SpriteOf(texture);
        }
        callBack();
    });
}

Routine LoadTexture(ResourceType type, std::string url, Callback<Asset<Sprite>> callBack) {
    return Load(type, std::move(url), [=](const Asset<Texture>& texture) { callBack(SpriteOf(texture)); });
}

Routine LoadTexture(ResourceType type, std::string url, Callback<Asset<Texture>> callBack) {
    return Load(type, std::move(url), [=](const Asset<Texture>& texture) {
        if (texture) callBack(texture);
    });
}

}  // namespace corallune::SpriteLoader
