/*
 * Finds the alpha value that fades an object, wherever it is kept.
 */
#include "engine/time/opacity.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace corallune {

// The order matters when an object has several of them. The pointers lead into the component and
// last no longer than it does.
Opacity Opacity::Of(SceneObject& object) {
    if (auto* group = object.Get<CanvasGroup>()) return {group, &group->alpha};
    if (auto* graphic = object.Get<Graphic>()) return {graphic, &graphic->color.a};
    auto& sprite = object.Need<SpriteRenderer>();
    return {&sprite, &sprite.color.a};
}

bool Opacity::Has(const SceneObject& object) {
    return object.Get<CanvasGroup>() || object.Get<Graphic>() || object.Get<SpriteRenderer>();
}

}  // namespace corallune
