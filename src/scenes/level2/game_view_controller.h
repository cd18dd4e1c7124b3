#pragma once

#include "scenes/level/level_view.h"

namespace corallune {
class BaseTool;
class CollisionTriggerTool;
class FoamCleanTool;
class FoamTool;
class ProgressIndicator;
class SpriteRenderer;
}  // namespace corallune

namespace corallune::Level2 {

/// The dressing room: Sereth is rinsed and wiped, soaped and showered, soothed, given a face paint, and combed.
class GameViewController : public LevelView {
public:
    Ref<Rig2D::Armature> serethArmature, tamsekArmature;
    Ref<ProgressIndicator> progress;

    /// The spilt paint, and the animation that rinses it.
    Ref<SceneObject> makeUp;
    Ref<Rig2D::Armature> makeUpAnime;
    /// The middle of her face, where the hand hints end.
    Ref<SceneObject> cosmeticTipTarget;

    /// The tools that come second in their steps: the pad, the shower, the tissue and the swab.
    Ref<CollisionTriggerTool> cosmeticTool, paperTool, rodTool;
    Ref<FoamCleanTool> sprinkTool;

    /// The face paint that she is trying, on its stencil, and the one that stays when the stencil is tapped away.
    Ref<SpriteRenderer> retinaSpriteRenderer, wornStyle;
    /// The brush at work, and the hint to tap the stencil.
    Ref<SceneObject> mix, handClickTip;

    static void Describe(Type<GameViewController>& type);

    Routine OnWaterHover(Ref<CollisionTriggerTool> tool);
    Routine OnCosmeticHover(Ref<CollisionTriggerTool> tool);
    Routine OnSoapComplete(Ref<FoamTool> tool);
    Routine OnSprinkComplete(Ref<FoamCleanTool> tool);
    Routine OnEyeDropHover(Ref<CollisionTriggerTool> tool);
    Routine OnPaperHover(Ref<CollisionTriggerTool> tool);
    Routine OnRetinaHover(Ref<CollisionTriggerTool> tool);
    void OnRetinaSelect(SceneObject& selectRetina);
    void OnRetinaConfirm();
    Routine OnRetinaClick();
    Routine OnRodHover(Ref<CollisionTriggerTool> tool);
    Routine OnCombHover(Ref<CollisionTriggerTool> tool);

    /// Sereth's answers to a tool being picked up, with one of her clips, and being let go.
    void React(const std::string& clip);
    void Relax();

    void ShowMainArmature() override;
    Routine StartFinishStory() override;

protected:
    /// The second tools wait out of sight until their steps bring them in, whatever the scene says of them: one
    /// there from the start could be used before its step.
    void Wake() override;
    void OnPlayBegun() override { ShowAds(); }
    void OnToolCompleted(int count) override;

private:
    enum Step { WATER, SOAP, DROPS, STYLE, COMB };

    Routine RetinaAnimate();

    /// Cuts the last voice short, so that two never talk at once.
    void Say(std::string_view voice);
    void Hush();
    /// Sparkles at the tool's target, which is then gone.
    static void FinishTarget(CollisionTriggerTool& tool);
    /// Ends a step whose second tool has done its work: that goes home and gives way to the slot's own.
    Routine HandBack(Ref<BaseTool> tool, Step step);

    int eyeDropCount = 0, tearCount = 0, rodCount = 0;
    float tearProgress = 0, rodProgress = 0;
    std::string m_voice;
};

}  // namespace corallune::Level2
