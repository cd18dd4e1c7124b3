#pragma once

#include "engine/scene/component.h"
#include "shell/events/event_names.h"

namespace corallune {

class Particle2DUI;
class ParticleSystem;
class RectTransform;

/// The hint overlay, under the canvas. Each hint is made from its template when first asked for, and then reused.
class GameIndicatior : public Component {
public:
    static constexpr std::string_view EVENT_SHOW_TAP = corallune::EVENT_SHOW_TAP;
    static constexpr std::string_view EVENT_HIDE_TAP = corallune::EVENT_HIDE_TAP;
    static constexpr std::string_view EVENT_SHOW_LEAN = corallune::EVENT_SHOW_LEAN;
    static constexpr std::string_view EVENT_HIDE_LEAN = corallune::EVENT_HIDE_LEAN;
    static constexpr std::string_view EVENT_SHOW_STAR = corallune::EVENT_SHOW_STAR;
    static constexpr std::string_view EVENT_SHOW_EAT_PARTICLE = corallune::EVENT_SHOW_EAT_PARTICLE;

    Ref<SceneObject> tapIndicator;
    Ref<SceneObject> leanIndicator;
    Ref<Particle2DUI> starParticle;
    Ref<ParticleSystem> eatParticle;

    static void Describe(Type<GameIndicatior>& type);

    void ShowTap(Vec3 worldPosition);
    void HideTap();
    void ShowLean(Vec3 worldPosition, bool directionRight);
    void HideLean();
    void ShowStar(Vec3 worldPosition);
    /// Does nothing while the last one is still playing.
    void ShowEatParticle(Vec3 worldPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Shows `made` there, or else a new object from the template.
    SceneObject& Place(SceneObject* made, std::string_view templateKey, Vec3 worldPosition);
};

/// Names the parts of the tapping hand.
class TapIndicator : public Component {
public:
    Ref<RectTransform> area;
    Ref<RectTransform> finger;

    static void Describe(Type<TapIndicator>& type);
};

}  // namespace corallune
