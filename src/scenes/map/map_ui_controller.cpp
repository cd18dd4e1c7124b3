/*
 * Drops the map's two buttons into view and ties the sound button to the saved audio setting and
 * the volume. The toggle is inverted: on is stored as 0 and mutes, off is stored as 1.
 */
#include "scenes/map/map_ui_controller.h"

#include "engine/storage/settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/unlock_manager.h"

namespace corallune {
namespace {

void DropIn(TweenTarget button, float delay) {
    MoveAnchoredY(button, -60, 0.2f).Ease(Ease::OutBack).Delay(delay);
    PlaySound("UI/RopeSwing", delay);
}

}  // namespace

REGISTER_COMPONENT(MapUIController);

void MapUIController::Describe(Type<MapUIController>& type) {
    type.Field("btnHome", &MapUIController::btnHome).Required();
    type.Field("btnSound", &MapUIController::btnSound).Required();
}

Routine MapUIController::ShowUI() {
    co_await Seconds(0.1f);
    DropIn(btnHome, 0);
    DropIn(btnSound, 0.2f);
    // Set before the listener is added, so restoring the saved state doesn't run `OnAudioChange`.
    // With nothing saved the default of 1 leaves the toggle off and the sound on.
    btnSound->SetOn(Settings::GetInt(UnlockManager::AUDIO_SETTING, 1) == 0);
    btnSound->onValueChanged.Add(this, &MapUIController::OnAudioChange);
}

void MapUIController::OnAudioChange(bool isOn) {
    PlaySound("UI/button_common");
    Settings::SetInt(UnlockManager::AUDIO_SETTING, isOn ? 0 : 1);
    AudioManager::Instance().SetVolume(isOn ? 0 : 1);
    Settings::Save();
}

}  // namespace corallune
