#include "engine/time/opacity.h"

#include "engine/render/sprite_renderer.h"

namespace corallune {

Opacity Opacity::Of(SceneObject& object) {
    auto& sprite = object.Need<SpriteRenderer>();
    return {&sprite, &sprite.color.a};
}

}  // namespace corallune
