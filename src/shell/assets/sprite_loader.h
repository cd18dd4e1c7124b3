#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace corallune {

class Image;

/// Loads single pictures and keeps nothing: what it makes belongs to the receiver. The caller runs the routines.
/// A streamed file that can't be read is logged, and then treated like a picture that the store lacks.
namespace SpriteLoader {

enum class ResourceType { Resources, StreamingAssets };

/// A sprite over a texture of the resource store, or none.
Asset<Sprite> LoadSprite(std::string_view url);

/// These two leave their target as it is when there is no picture, and call back in any case.
Routine LoadTexture(ResourceType type, std::string url, Ref<SceneObject> object, Callback<> callBack);
Routine LoadTexture(ResourceType type, std::string url, Ref<Image> iamge, Callback<> callBack);
/// Calls back with none when there is no picture.
Routine LoadTexture(ResourceType type, std::string url, Callback<Asset<Sprite>> callBack);
/// Does not call back when there is no picture.
Routine LoadTexture(ResourceType type, std::string url, Callback<Asset<Texture>> callBack);

}  // namespace SpriteLoader
}  // namespace corallune
