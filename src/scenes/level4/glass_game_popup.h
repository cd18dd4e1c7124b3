#pragma once

#include <array>

#include "shell/popups/base_pop_up.h"

namespace corallune {
class CollisionTriggerTool;
class Image;
class ParticleSystem;
class SpriteRenderer;
class TweezerPlate;
}  // namespace corallune

namespace corallune::Level4 {

/// Three powders go into a glass and are stirred. The level hears of it only once the tray has left with the glass.
class GlassGamePopup : public BasePopUp {
public:
    /// The stirring stick.
    Ref<RectTransform> boTool;
    Ref<SpriteRenderer> water;
    Ref<ParticleSystem> toolParticle;
    Ref<SceneObject> glass;
    Ref<TweezerPlate> plate;
    /// These show the powders in the order in which they went in.
    std::vector<Ref<Image>> rulers;

    /// The index of the last of `powders`.
    int powderCount = -1;
    std::array<Ref<ParticleSystem>, 3> powders;
    bool isFinished = false;

    static void Describe(Type<GlassGamePopup>& type);

    Routine OnPowderHover(Ref<CollisionTriggerTool> tool);
    Routine OnBoHover(Ref<CollisionTriggerTool> tool);

protected:
    void OnShow() override;
    void OnClose() override;

private:
    void ShowBo();
    Routine FinishAnimate();
    void BurstAt(const SceneObject& spot);

    /// A powder is on its way in, and holds the input.
    bool m_pouring = false;
};

}  // namespace corallune::Level4
