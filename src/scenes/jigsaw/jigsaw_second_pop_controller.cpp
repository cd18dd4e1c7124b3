/*
 * Runs a jigsaw popup from the break-up of the picture to the popup's own close. `OnShow` starts
 * `Init`, which sends the pieces to their waiting places and then frees them for dragging.
 * `OnPartHover`, reached by name as a handler, carries a matched piece to its slot and hands it to
 * `Place`, which counts it. When the count reaches the number of children of `bottomPartsPoints`,
 * `Place` takes the input lock, and `Complete` plays the ending, gives the lock back and closes.
 */
#include "scenes/jigsaw/jigsaw_second_pop_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/render/particle_system.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level/lock.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

REGISTER_COMPONENT(JigsawSecondPopController);

void JigsawSecondPopController::Describe(Type<JigsawSecondPopController>& type) {
    using Jigsaw = JigsawSecondPopController;
    type.Extends<BasePopUp>();
    type.Field("topPartsPoints", &Jigsaw::topPartsPoints).Required();
    type.Field("topParts", &Jigsaw::topParts).Required();
    type.Field("bottomPartsPoints", &Jigsaw::bottomPartsPoints).Required();
    type.Field("part1", &Jigsaw::part1);
    type.Field("part2", &Jigsaw::part2);
    type.Field("part3", &Jigsaw::part3);
    type.Field("part4", &Jigsaw::part4);
    type.Field("part5", &Jigsaw::part5);
    type.Field("mask1", &Jigsaw::mask1);
    // Neither `maskLight` nor `handTip` is required: the code that uses them checks for null
    // first.
    type.Field("maskLight", &Jigsaw::maskLight);
    type.Field("handTip", &Jigsaw::handTip);
    type.Field("currentText", &Jigsaw::currentText).Required();
    type.Field("totalText", &Jigsaw::totalText).Required();
    type.Field("doneImage", &Jigsaw::doneImage).Required();
    type.Field("doneParticle", &Jigsaw::doneParticle).Required();
    type.Field("crackSoundName", &Jigsaw::crackSoundName).Names(AudioClip::ASSET_KIND);
    type.Field("placeSoundName", &Jigsaw::placeSoundName).Names(AudioClip::ASSET_KIND);
    type.Field("finishShowDoneImage", &Jigsaw::finishShowDoneImage);
    type.Field("jigsawFinishedEvent", &Jigsaw::jigsawFinishedEvent);
    type.Handler("OnPartHover", &Jigsaw::OnPartHover);
    type.Handler("ShowLight", &Jigsaw::ShowLight);
    type.Handler("HideLight", &Jigsaw::HideLight);
}

void JigsawSecondPopController::OnStart() {
    BasePopUp::OnStart();
    totalText->SetText(std::to_string(bottomPartsPoints->ChildCount()));
    SetPiecesDraggable(false);
}

void JigsawSecondPopController::OnShow() {
    BasePopUp::OnShow();
    Run(Init());
}

void JigsawSecondPopController::OnDestroy() {
    // The hand need not be one of the popup's own objects.
    m_handLoop.Stop();
    if (handTip) handTip->Object().SetActive(false);
    BasePopUp::OnDestroy();
}

Routine JigsawSecondPopController::Init() {
    co_await Seconds(0.3f);
    PlaySound(crackSoundName);
    for (SceneObject* piece : topParts->Children()) {
        const SceneObject& point = bottomPartsPoints->Child(piece->name);
        MoveLocal(piece, point.LocalPosition(), 2).Ease(Ease::InOutQuart);
        Scale(piece, point.LocalScale(), 2);
        RotateLocal(piece, point.LocalAngles(), 2, Turn::Whole);
        m_Childs.emplace_back(piece);
    }
    // Dragging comes back once the two-second tweens are over, as a piece picked up earlier would
    // be pulled two ways.
    co_await Seconds(2);
    SetPiecesDraggable(true);
    co_await Seconds(0.3f);
    if (!handTip) co_return;
    handTip->Object().SetPosition(bottomPartsPoints->Child(0).Position());
    handTip->Object().SetActive(true);
    // The loop has no end of its own, so it is kept for `OnDestroy` to stop.
    m_handLoop = Move(handTip, topPartsPoints->Child(0).Position(), 2).Loops(FOREVER);
}

void JigsawSecondPopController::SetPiecesDraggable(bool draggable) {
    for (SceneObject* piece : topParts->Children()) piece->Need<UIDrag>().SetEnabled(draggable);
}

// The move takes 0.5 s, the swell runs from 0.5 s to 0.9 s, and the shrink and the spin from 1 s
// to 2.5 s. `Place` follows the spin, so other pieces may be matched while this one is on its way.
Routine JigsawSecondPopController::OnPartHover(Ref<CollisionTriggerTool> tool) {
    // Both are held here because the tool and the collider that lead to them are destroyed before
    // the wait.
    const Ref<SceneObject> piece = tool->Object(), slot = tool->currentCollider()->Object();
    Move(piece, slot->Position(), 0.5f);
    Scale(piece, 1.2f, 0.4f).Delay(0.5f);
    PlaySound("UI/Click");
    Scale(piece, 1, 1.5f).Ease(Ease::InBack).Delay(1);
    // Two full turns on top of the slot's own angle: a slot at 30 degrees gives a target of 750,
    // which looks the same as 30.
    const Tween spin =
        RotateLocal(piece, slot->LocalAngles() + Vec3(0, 0, 720), 1.5f, Turn::Whole).Ease(Ease::InOutQuart).Delay(1);
    HideLight();
    tool->currentCollider()->Destroy();
    tool->drager()->Destroy();
    tool->Destroy();

    co_await spin;
    Place(*piece, *slot);
}

void JigsawSecondPopController::Place(SceneObject& piece, const SceneObject& slot) {
    // This comes before `Sort`, which passes over pieces that have another parent.
    piece.SetParent(topParts);
    Sort();
    if (!placeSoundName.empty()) PlaySound(placeSoundName);
    SparkleAt(slot);
    currentText->SetText(std::to_string(++m_Count));
    // With 6 slots, the first five pieces end here and the sixth goes on to the ending.
    if (m_Count != bottomPartsPoints->ChildCount()) return;
    // `Complete` gives this lock back 2.5 s later, just before it closes the popup.
    Lock();
    Run(Complete());
}

void JigsawSecondPopController::Sort() {
    // Lower case keeps "a" ahead of "B", which a plain comparison would swap. The names are
    // compared as text, so "10" comes before "2".
    std::stable_sort(m_Childs.begin(), m_Childs.end(),
                     [](const auto& a, const auto& b) { return Lowercase(a->name) < Lowercase(b->name); });
    for (int i = 0; i < std::ssize(m_Childs); ++i) {
        if (m_Childs[i]->Parent() == topParts) m_Childs[i]->SetSiblingIndex(i);
    }
}

Routine JigsawSecondPopController::Complete() {
    if (finishShowDoneImage) {
        for (SceneObject* piece : topParts->Children()) Fade(piece->Need<Image>(), 0, 0.3f);
        Fade(doneImage, 1, 1);
    }
    jigsawFinishedEvent();
    co_await Seconds(1);
    SparkleAt(doneImage->Object());
    co_await Seconds(1.5f);
    Unlock();
    // Added only now, so that closing the popup before the jigsaw is done doesn't call
    // `OnFinished`.
    onCloseEvent.Add(this, [this] { OnFinished(); });
    Close();
}

void JigsawSecondPopController::SparkleAt(const SceneObject& object) {
    doneParticle->Object().SetPosition(object.Position());
    doneParticle->Play();
    PlaySound("UI/shiny");
}

void JigsawSecondPopController::ShowLight() {
    if (!maskLight) return;
    StopTweens(maskLight);
    Fade(maskLight, 1, 0.2f);
}

void JigsawSecondPopController::HideLight() {
    if (!maskLight) return;
    StopTweens(maskLight);
    // A `ShowLight` within these 0.4 s stops the fade before it begins, so the light stays on
    // without a flicker.
    Fade(maskLight, 0, 0.2f).Delay(0.4f);
}

}  // namespace corallune
