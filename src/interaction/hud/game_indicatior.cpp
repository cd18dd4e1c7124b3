/*
 * Shows hints at world positions in answer to messages. Each Show method gets its object by way of
 * Place, which moves and activates the one held in a field or creates it under this object, and
 * the field then keeps it for the next call. The tap and lean hints stay until their Hide message,
 * while the star and eat hints are particle effects with no Hide. Messages are heard between
 * OnEnable and OnDisable.
 */
#include "interaction/hud/game_indicatior.h"

#include <stdexcept>

#include "engine/render/particle_system.h"
#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/messenger.h"
#include "shell/particles/particle_2d_ui.h"

namespace corallune {
namespace {

// The hints that are made by name, and what is played on them.
[[maybe_unused]] const bool NEEDED = Needs::Add("template", "UIStar", {Need::Holding<Particle2DUI>("/")}) &&
                                     Needs::Add("template", "EatParticle", {Need::Holding<ParticleSystem>("/")}) &&
                                     Needs::Add("template", "TapIndicator", {Need::Holding<TapIndicator>("/")});

}  // namespace

REGISTER_COMPONENT(GameIndicatior);
REGISTER_COMPONENT(TapIndicator);

void GameIndicatior::Describe(Type<GameIndicatior>& type) {
    type.Field("tapIndicator", &GameIndicatior::tapIndicator);
    type.Field("leanIndicator", &GameIndicatior::leanIndicator);
    type.Field("starParticle", &GameIndicatior::starParticle);
    type.Field("eatParticle", &GameIndicatior::eatParticle);
    type.Handler("HideTap", &GameIndicatior::HideTap);
    type.Handler("HideLean", &GameIndicatior::HideLean);
}

// Must mirror OnDisable pair by pair: a listener added here but not removed there would still be
// called while the overlay is disabled.
void GameIndicatior::OnEnable() {
    Messenger::AddListener(EVENT_SHOW_TAP, this, &GameIndicatior::ShowTap);
    Messenger::AddListener(EVENT_HIDE_TAP, this, &GameIndicatior::HideTap);
    Messenger::AddListener(EVENT_SHOW_LEAN, this, &GameIndicatior::ShowLean);
    Messenger::AddListener(EVENT_HIDE_LEAN, this, &GameIndicatior::HideLean);
    Messenger::AddListener(EVENT_SHOW_STAR, this, &GameIndicatior::ShowStar);
    Messenger::AddListener(EVENT_SHOW_EAT_PARTICLE, this, &GameIndicatior::ShowEatParticle);
}

void GameIndicatior::OnDisable() {
    Messenger::RemoveListener(EVENT_SHOW_TAP, this, &GameIndicatior::ShowTap);
    Messenger::RemoveListener(EVENT_HIDE_TAP, this, &GameIndicatior::HideTap);
    Messenger::RemoveListener(EVENT_SHOW_LEAN, this, &GameIndicatior::ShowLean);
    Messenger::RemoveListener(EVENT_HIDE_LEAN, this, &GameIndicatior::HideLean);
    Messenger::RemoveListener(EVENT_SHOW_STAR, this, &GameIndicatior::ShowStar);
    Messenger::RemoveListener(EVENT_SHOW_EAT_PARTICLE, this, &GameIndicatior::ShowEatParticle);
}

void GameIndicatior::ShowTap(Vec3 worldPosition) {
    tapIndicator = Place(tapIndicator, "TapIndicator", worldPosition);
}

void GameIndicatior::HideTap() {
    // The object is only switched off, so the next ShowTap can reuse it; with no hint made yet
    // there is nothing to hide.
    if (tapIndicator) tapIndicator->SetActive(false);
}

void GameIndicatior::ShowLean(Vec3 worldPosition, bool directionRight) {
    SceneObject& arrow = Place(leanIndicator, "LeanIndicator", worldPosition);
    leanIndicator = arrow;
    arrow.SetLocalAngles({0, 0, directionRight ? -10 : 10});
    // The 20 degrees are relative to the angle set above: from -10 the arrow swings to 10 and
    // back, without end.
    RotateLocal(arrow, 20, 0.5f).Relative().Loops(FOREVER, Loop::Yoyo).Ease(Ease::InOutQuad);
    const Vec3 scale = arrow.LocalScale();
    // Sets x outright instead of multiplying by -1, so that a reused arrow does not flip over with
    // every call.
    arrow.SetLocalScale({directionRight ? -1 : 1, scale.y, scale.z});
}

void GameIndicatior::HideLean() {
    if (!leanIndicator) return;
    // The swing has no end of its own, so it is stopped here before the next ShowLean starts
    // another.
    StopTweens(leanIndicator);
    leanIndicator->SetActive(false);
}

void GameIndicatior::ShowStar(Vec3 worldPosition) {
    PlaySound("Sounds/Magic zing");
    // The field holds the particle component while Place works on objects, hence the way through
    // Object(), or null at the first star.
    SceneObject& burst = Place(starParticle ? &starParticle->Object() : nullptr, "UIStar", worldPosition);
    starParticle = burst.Need<Particle2DUI>();
    starParticle->Play();
}

void GameIndicatior::ShowEatParticle(Vec3 worldPosition) {
    if (!eatParticle) {
        eatParticle = Place(nullptr, "EatParticle", worldPosition).Need<ParticleSystem>();
    } else if (!eatParticle->IsPlaying()) {
        eatParticle->Object().SetPosition(worldPosition);
        // Drops particles left over from the last run, which would otherwise show up at the new
        // position.
        eatParticle->Clear();
        eatParticle->Play();
    }
}

SceneObject& GameIndicatior::Place(SceneObject* made, std::string_view templateKey, Vec3 worldPosition) {
    if (!made) {
        made = Template::Create(templateKey, &Object());
        // Place returns a reference, so a template that yields nothing has to end in an exception.
        if (!made) throw std::runtime_error(fmt::format("the hint {} can't be made", templateKey));
        // Only a new object gets its scale reset; a reused one keeps what it has, such as the
        // mirrored x of the arrow.
        made->SetLocalScale(1);
    }
    made->SetPosition(worldPosition);
    made->SetActive(true);
    return *made;
}

void TapIndicator::Describe(Type<TapIndicator>& type) {
    type.Field("area", &TapIndicator::area);
    type.Field("finger", &TapIndicator::finger);
}

}  // namespace corallune
