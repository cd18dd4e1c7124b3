#pragma once

#include "engine/time/tween_handle.h"
#include "scenes/level/level_view.h"

namespace corallune {
class CollisionTriggerTool;
class ParticleSystem;
class ProgressIndicator;
class SpriteRenderer;
class TweezerPlate;
}  // namespace corallune

namespace corallune::Level4 {

class BoxDecoratePopup;

/// The potion room: a potion is mixed, warmed and poured over the music box, whose crust is then knocked off, and the
/// box is decorated.
class GameViewController : public LevelView {
public:
    Ref<TweezerPlate> plate;
    Ref<ProgressIndicator> progress;
    /// The tap hint for the switch, and the drag hint that passes in front of the red potion.
    Ref<SceneObject> handClickTip, handSpriteTip;

    Ref<SceneObject> heater, glassSetPos, heaterButtonOn, heaterButtonOff;
    Ref<Rig2D::Armature> glassArmature;
    Ref<ParticleSystem> glassSteam;

    /// The first four children of `boxGroup` are the crust, from whole to most broken.
    Ref<SceneObject> boxGroup, boxAll, glassRedToolAnchor;
    Ref<Rig2D::Armature> glassRedToolArmature;
    Ref<ParticleSystem> water1, water2;
    Ref<RectTransform> clock;
    Ref<SpriteRenderer> boxBefore;
    std::vector<Ref<SceneObject>> fragments;

    /// Each sounds while it is active.
    Ref<SceneObject> heaterAudio, liquidAudio, clockAudio;
    /// Takes the decorated box, and carries it to `musicBoxStand` for the finish story.
    Ref<SceneObject> musicBox, musicBoxStand;

    float heaterProgress = 0, hammerProgress = 0;
    int lastBoxIndex = 0;
    bool hammering = false;

    static void Describe(Type<GameViewController>& type);

    void StartGame() { ShowMainArmature(); }
    Routine StartFinishStory() override;

    void OnGlassClick();
    void OnGlassGameDone() { SetToolDone(GLASS); }
    Routine OnHeaterHover(Ref<CollisionTriggerTool> tool);
    Routine OnGlassHover(Ref<CollisionTriggerTool> tool);
    void OnHeaterButtonClick();
    Routine OnBoxHover(Ref<CollisionTriggerTool> tool);
    Routine OnGlassRedHover(Ref<CollisionTriggerTool> tool);
    void OnHammerHover(CollisionTriggerTool& tool);
    void OnHammerHoverOut() { hammering = false; }
    void OnDecorateToolClick();
    void OnBoxDecorateDone(BoxDecoratePopup& boxDecorate);

    void ShowHandSpriteTip(Vec3 startPos, Vec3 endPos, float during);
    void HideHandSpriteTip();

private:
    enum Step { GLASS, HEATER, BOX, HAMMER, DECORATE };

    Routine StartHeater();
    Routine WaterAnimate();
    Routine HammerAnimate();
    Routine FinishHammering();
    void ShowNextBox();
    void SwingHammer(bool swinging);

    /// Holds input, takes the tool from the finger and moves it to `target`.
    static Tween Place(CollisionTriggerTool& tool, const SceneObject& target);
    /// The tray, which is in, leaves with the glass for good.
    Routine CarryOff(Ref<Rig2D::Armature> glass);

    Tween m_HandTipQue;
    RoutineHandle m_hammerWork;
};

}  // namespace corallune::Level4
