#pragma once

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/popups/base_pop_up.h"

namespace corallune {

class CollisionTriggerTool;
class ParticleSystem;

/// A picture breaks into pieces, the player drags each back onto its slot, and the popup closes itself.
class JigsawSecondPopController : public BasePopUp {
public:
    /// The parents of the slots, of the pieces, and of the places that the pieces fly to, which are named like them.
    Ref<SceneObject> topPartsPoints, topParts, bottomPartsPoints;
    /// For the template's own use.
    Ref<Image> part1, part2, part3, part4, part5, mask1;
    /// These two may be left out.
    Ref<Image> maskLight;
    Ref<RectTransform> handTip;
    Ref<Text> currentText, totalText;
    Ref<Image> doneImage;
    /// When the popup closes after the jigsaw is done.
    Callback<> OnFinished;
    Ref<ParticleSystem> doneParticle;
    std::string crackSoundName = "UI/puzzle";
    std::string placeSoundName;
    bool finishShowDoneImage = true;
    /// When the last piece is in place.
    SceneEvent<> jigsawFinishedEvent;

    static void Describe(Type<JigsawSecondPopController>& type);

    /// The tool's object is the piece, and its current target the slot.
    Routine OnPartHover(Ref<CollisionTriggerTool> tool);
    void ShowLight();
    void HideLight();

protected:
    void OnStart() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    Routine Init();
    void SetPiecesDraggable(bool draggable);
    void Place(SceneObject& piece, const SceneObject& slot);
    void Sort();
    Routine Complete();
    void SparkleAt(const SceneObject& object);

    int m_Count = 0;
    std::vector<Ref<SceneObject>> m_Childs;
    Tween m_handLoop;
};

}  // namespace corallune
