/*
 * Brings in the level's own pieces of UI: the bottom panel of the herb search and the beef popup.
 * Wake hides the panel, and ShowBottomUI grows it in later under a lock.
 */
#include "scenes/level5/game_ui_controller.h"

#include "engine/scene/needs.h"
#include "scenes/level/lock.h"
#include "scenes/level5/make_beef_popup.h"
#include "shell/audio/audio_manager.h"

namespace corallune::Level5 {
namespace {

[[maybe_unused]] const bool NEEDED = Needs::Add("template", "MakeBeefPopup", {Need::Holding<MakeBeefPopup>("/")});

}  // namespace

REGISTER_COMPONENT(GameUIController);

void GameUIController::Describe(Type<GameUIController>& type) {
    type.Extends<LevelUI>();
    // Not marked Required, hence the null check in Wake; ShowBottomUI needs it set.
    type.Field("bottomUI", &GameUIController::bottomUI);
}

void GameUIController::Wake() {
    LevelUI::Wake();
    if (bottomUI) bottomUI->Object().SetActive(false);
}

Routine GameUIController::ShowBottomUI(float /*delay*/) {
    Lock();
    bottomUI->Object().SetActive(true);
    bottomUI->Object().SetLocalScale(0);
    co_await Seconds(0.4f);
    PlaySound("UI/RopeSwing");
    // Relative to the zero set above, so it ends at scale 1.
    co_await Scale(bottomUI, 1.f, 0.4f).Relative().Ease(Ease::OutQuad);
    Unlock();
}

void GameUIController::ShowHandTip(Vec3 startPos, float distance, float during) {
    ShowHandTip(startPos, startPos + Vec3(distance, 0, 0), during);
}

MakeBeefPopup* GameUIController::ShowMakeBeefPopup(SceneObject& startPos) {
    return BasePopUp::Show<MakeBeefPopup>("MakeBeefPopup", &startPos);
}

}  // namespace corallune::Level5
