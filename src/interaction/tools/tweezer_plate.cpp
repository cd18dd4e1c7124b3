/*
 * Slides a tray in and out along its anchored x and fills its free places with pictures. Show and
 * Hide record the wanted state in m_shown before they move anything, and both Start and the end of
 * a Hide read it to decide whether the object may be deactivated. A place is free exactly while
 * its image has no sprite, so adding and clearing pictures needs no separate list.
 */
#include "interaction/tools/tweezer_plate.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

REGISTER_COMPONENT(TweezerPlate);

namespace {

constexpr float SECONDS = 0.5f;

}  // namespace

void TweezerPlate::Describe(Type<TweezerPlate>& type) {
    type.Extends<UiComponent>();
    type.Field("startPosX", &TweezerPlate::startPosX).Range(-Limits::PIXELS, Limits::PIXELS);
    type.Field("endPosX", &TweezerPlate::endPosX).Range(-Limits::PIXELS, Limits::PIXELS);
    type.Handler("AddImageToPlate", &TweezerPlate::AddImageToPlate);
    type.Handler("AddSpriteRendererToPlate", &TweezerPlate::AddSpriteRendererToPlate);
    type.Handler("ClearAllSprite", &TweezerPlate::ClearAllSprite);
}

void TweezerPlate::Start() {
    // A tray that was inactive in its scene starts only after its first `Show`.
    if (!m_shown) Object().SetActive(false);
}

void TweezerPlate::Show(Callback<> callback) {
    PlaySound("UI/tray_in");
    m_shown = true;
    Object().SetActive(true);
    // Ends a slide still under way, so that two tweens do not pull the x in different directions.
    StopTweens(Object());
    MoveAnchoredX(Object(), static_cast<float>(endPosX), SECONDS).Ease(Ease::OutBack).OnComplete(std::move(callback));
}

void TweezerPlate::Hide(Callback<> callback) {
    PlaySound("UI/tray_out");
    m_shown = false;
    StopTweens(Object());
    MoveAnchoredX(Object(), static_cast<float>(startPosX), SECONDS)
        .Ease(Ease::InBack)
        .OnComplete(this, [this, callback] {
            callback();
            // The callback may have called Show again, in which case the tray must stay active.
            if (!m_shown) Object().SetActive(false);
        });
}

void TweezerPlate::AddToPlateAndHide(RectTransform& item, Callback<> callback) {
    // The parent changes first, so that (0, 0) is measured within the tray.
    item.Object().SetParent(&Object());
    MoveAnchored(item, Vec2(0, 0), SECONDS).OnComplete(this, [this, callback] { Hide(callback); });
}

void TweezerPlate::AddImageToPlate(const Image& image) {
    AddSpriteToPlate(image.Object().Position(), image.sprite);
}

void TweezerPlate::AddSpriteRendererToPlate(const SpriteRenderer& renderer) {
    AddSpriteToPlate(renderer.Object().Position(), renderer.sprite);
}

void TweezerPlate::AddSpriteToPlate(Vec3 position, const Asset<Sprite>& sprite) {
    for (Image* place : Object().GetAllBelow<Image>()) {
        if (place->sprite) continue;
        place->sprite = sprite;
        place->color = Color::White();
        // Puts the place where the picture was in the world, so that the hop starts there.
        place->Object().SetPosition(position);
        place->SetNativeSize();
        // Lands off centre at random, from -30 to 30 across and from -10 to 20 in height, so that
        // pictures do not lie in a neat row.
        const Vec3 landing{Random::Range(-30, 30), Random::Range(-10, 20), place->Object().LocalPosition().z};
        Jump(place, ANCHORED_POSITION, landing, 30, 1, SECONDS);
        // Relative, since a turn to an absolute 360 degrees would end at the same angle as 0.
        RotateLocal(place, 360.f, SECONDS).Relative();
        // One picture fills one place; when all are taken the loop ends and nothing is shown.
        return;
    }
}

void TweezerPlate::ClearAllSprite() {
    for (Image* image : Object().GetAllBelow<Image>()) {
        image->color = Color::Clear();
        image->sprite = nullptr;
    }
}

}  // namespace corallune
