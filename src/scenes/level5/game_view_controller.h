#pragma once

#include "scenes/level/level_view.h"

namespace corallune {
class CollisionTriggerTool;
class ProgressIndicator;
class RectTransform;
class SpriteRenderer;
}  // namespace corallune

namespace corallune::Level5 {

class MakeBeefPopup;

/// The camp by the river: fireflies, rubbish, weeds, the fire and supper.
class GameViewController : public LevelView {
public:
    /// The slots of `tools`.
    enum Step { FIREFLIES, BIN, HOE, FIRE, SUPPER };

    /// Hidden when play begins.
    Ref<SceneObject> maskBanner;
    /// Dovran, who looks on between the two stories.
    Ref<Rig2D::Armature> onlooker;
    /// The play area, which the zoom moves.
    Ref<SceneObject> container;

    /// Caught fireflies are kept below `bottleBottom`.
    Ref<SceneObject> bottleBottom;
    Ref<SpriteRenderer> bottleLight;

    Ref<Rig2D::Armature> trashArmature;
    /// The bin's rim, and where the hand starts that shows the way to it.
    Ref<SceneObject> trashEdge, rubbishTarget;
    /// Its children are the pieces. Each waits for the bin with its drag off and its first child, a marker, hidden.
    Ref<SceneObject> litter;
    int needRubbishCount = 6;

    Ref<SceneObject> fireWood, fire;
    Ref<RectTransform> fireStoneTool;
    Ref<ProgressIndicator> progress;

    /// Shown when the fire's step is over.
    Ref<SceneObject> pan;
    /// Where the raw beef lands, and the cooked beef that takes its place.
    Ref<SceneObject> beefDone;
    Ref<SpriteRenderer> beef;
    /// Its first child is the clock's armature.
    Ref<RectTransform> clock;
    Ref<SceneObject> clockAudio;

    bool firstClap = false;
    int rubbishCount = 0;
    float fireProgress = 0;

    static void Describe(Type<GameViewController>& type);

    void ShowMainArmature() override;
    Routine StartFinishStory() override;

    Routine OnClapHover(Ref<CollisionTriggerTool> tool);
    Routine OnTrashHover(Ref<CollisionTriggerTool> tool);
    Routine OnRubbishHover(Ref<SceneObject> rubbish);
    Routine OnHoeHover(Ref<CollisionTriggerTool> tool);
    Routine OnFireWoodHover(Ref<CollisionTriggerTool> tool);
    Routine OnFireStoneHover(Ref<CollisionTriggerTool> tool);
    void OnBeefClick(SceneObject& tool);
    /// Takes the beef out of the closing popup and cooks it.
    void OnBeefMakeDone(MakeBeefPopup& controller);

    Routine ZoomInCamera(float delay, Callback<> callBack);
    void ZoomOut(Callback<> callBack);

private:
    void OnToolCompleted(int count) override;
    Routine Cook(Ref<SceneObject> jumpBeef);
    void Zoom(float scale, Vec3 position, Callback<> callBack);

    Ref<MakeBeefPopup> m_beefPopup;
};

}  // namespace corallune::Level5
