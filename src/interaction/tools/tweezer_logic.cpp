/*
 * Shows a held item by putting its sprite on a single image, which is reused for each item. The
 * overloads that copy a source's look do so first, and then share the basic AddItem, which starts
 * the turn and makes the image visible.
 */
#include "interaction/tools/tweezer_logic.h"

#include "engine/time/tween.h"

namespace corallune {

REGISTER_COMPONENT(TweezerLogic);

void TweezerLogic::Describe(Type<TweezerLogic>& type) {
    type.Field("tweezerItemImage", &TweezerLogic::tweezerItemImage).Required().MayNameItsOwn();
    // The casts pick one overload each; both handlers share a name and differ in the type of their
    // argument.
    type.Handler("AddItem", static_cast<void (TweezerLogic::*)(const Image&)>(&TweezerLogic::AddItem));
    type.Handler("AddItem", static_cast<void (TweezerLogic::*)(const SpriteRenderer&)>(&TweezerLogic::AddItem));
    type.Handler("ClearItem", &TweezerLogic::ClearItem);
}

void TweezerLogic::AddItem(const Asset<Sprite>& sprite) {
    RotateLocal(tweezerItemImage, Vec3(0, 0, 30), 0.5f);
    tweezerItemImage->Object().SetActive(true);
    tweezerItemImage->sprite = sprite;
    tweezerItemImage->SetNativeSize();
    tweezerItemImage->color = Color::White();
}

void TweezerLogic::AddItem(const Asset<Sprite>& sprite, float scale) {
    AddItem(sprite);
    // Multiplies the scale of this moment, and nothing here resets it, so calls add up: from 1,
    // two finished calls with 0.5 end at 0.25.
    Scale(tweezerItemImage, tweezerItemImage->Object().LocalScale() * scale, 0.5f);
}

void TweezerLogic::AddItem(const SpriteRenderer& renderer) {
    TakeLookOf(renderer.Object(), renderer.material);
    AddItem(renderer.sprite);
}

void TweezerLogic::AddItem(const Image& image) {
    TakeLookOf(image.Object(), image.material);
    AddItem(image.sprite);
}

void TweezerLogic::AddItem(const Image& image, float scale) {
    TakeLookOf(image.Object(), image.material);
    AddItem(image.sprite, scale);
}

void TweezerLogic::TakeLookOf(const SceneObject& source, const Asset<Material>& material) {
    tweezerItemImage->Object().SetAngles(source.Angles());
    tweezerItemImage->material = material;
}

void TweezerLogic::ClearItem() {
    tweezerItemImage->sprite = nullptr;
    // The clear colour hides the image while its object stays active; AddItem turns it white
    // again.
    tweezerItemImage->color = Color::Clear();
}

}  // namespace corallune
