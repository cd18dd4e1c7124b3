#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace corallune {

class SpriteRenderer : public Renderer {
public:
    Asset<Sprite> sprite;
    Color color;
    Asset<Material> material;
    bool flipX = false;
    bool flipY = false;

    static void Describe(Type<SpriteRenderer>& type);

    /// The upright box around the sprite in the world; just the object's position when there is no sprite.
    Rect Bounds() const;
    void Draw(Batcher& batcher, const Camera& camera) override;

private:
    Affine Placement() const;
};

}  // namespace corallune
