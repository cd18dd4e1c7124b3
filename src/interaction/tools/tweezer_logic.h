#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace corallune {

/// The tip of a pair of tweezers, which shows what it holds.
class TweezerLogic : public Component {
public:
    Ref<Image> tweezerItemImage;

    static void Describe(Type<TweezerLogic>& type);

    void AddItem(const Asset<Sprite>& sprite);
    /// `scale` is a factor on the held image's present scale.
    void AddItem(const Asset<Sprite>& sprite, float scale);
    void AddItem(const SpriteRenderer& renderer, float scale) { AddItem(renderer.sprite, scale); }
    /// These three also take over the source's rotation and material.
    void AddItem(const SpriteRenderer& renderer);
    void AddItem(const Image& image);
    void AddItem(const Image& image, float scale);
    void ClearItem();

protected:
    void Start() override { ClearItem(); }

private:
    void TakeLookOf(const SceneObject& source, const Asset<Material>& material);
};

}  // namespace corallune
