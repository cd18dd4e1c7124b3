#pragma once

#include "scenes/level/level_view.h"

namespace corallune {

class CollisionTriggerTool;
class DisplaySpriteFrames;
class ProgressIndicator;
class SpriteRenderer;

}  // namespace corallune

namespace corallune::Level3 {

/// The workshop: a sea stone is heated, mended and polished, and a crown is built on it and given its jewel.
class GameViewController : public LevelView {
public:
    Ref<ProgressIndicator> progress;
    /// She watches from behind the bench.
    Ref<Rig2D::Armature> serethArmature;

    /// The stone's five stages, of which only the first shows at the start.
    std::vector<Ref<SpriteRenderer>> stones;
    /// The dust and the cracks that the heat leaves, for the paper and the torch to take off.
    Ref<SpriteRenderer> grind, crack;

    /// The places of the crown's parts, and the parts that follow the one in the tool bar.
    Ref<SceneObject> crownParts;
    std::vector<Ref<SceneObject>> crownPartTools;
    Ref<SpriteRenderer> crown;
    /// For the scene to put the finished crown on show.
    SceneEvent<> onCrownComplete;

    Ref<DisplaySpriteFrames> jewelrySpriteFrames;
    Ref<SceneObject> shiny;
    /// Where the chosen jewel shows in the finish story.
    std::vector<Ref<SpriteRenderer>> storyJewels;

    static void Describe(Type<GameViewController>& type);

    Routine OnFlameHover(Ref<CollisionTriggerTool> tool);
    Routine OnTorchHover(Ref<CollisionTriggerTool> tool);
    Routine OnPaperHover(Ref<CollisionTriggerTool> tool);
    Routine OnCrownPartHover(Ref<CollisionTriggerTool> tool);
    /// The item's name ends in its index, after five letters: "Jewel3".
    void OnJewelrySelect(SceneObject& jewelry);
    void OnJewelryConfirm();

    Routine StartFinishStory() override;

protected:
    void OnToolCompleted(int count) override;

private:
    enum Step { FLAME, TORCH, PAPER, CROWN, JEWEL };

    /// One report's heat; true when that finishes the last stage.
    bool HeatStone();
    /// Takes one report's worth off the tool's target; true when it is gone.
    bool WearAway(CollisionTriggerTool& tool, const char* progressKey);
    /// Ends a step whose tool is still in the child's hand.
    Routine PutBack(Ref<CollisionTriggerTool> tool, Step step);
    void ShowNextCrownPart();
    void OfferPart(SceneObject& part);
    void React(const char* clip);

    int stoneCount = 0;
    float flameProgress = 0;
    /// -1 while the part in the tool bar is the one on offer.
    int crownPartIndex = -1;
    bool m_jewelConfirmed = false;
};

}  // namespace corallune::Level3
