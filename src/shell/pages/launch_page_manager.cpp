/*
 * Sets up the game from its first scene in a routine that `Start` runs, then hands over to the
 * loading overlay.
 */
#include "shell/pages/launch_page_manager.h"

#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/storage/settings.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"

namespace corallune {

REGISTER_COMPONENT(LaunchPageManager);

void LaunchPageManager::Describe(Type<LaunchPageManager>& type) {
    type.Field("bgVolume", &LaunchPageManager::bgVolume);
}

Routine LaunchPageManager::Launch() {
    Application::Current().targetFrameRate = 60;
    Input::SetMultiTouch(false);
    UnlockManager::instance().Init();
    co_await Seconds(0.12f);

    AudioManager& audio = AudioManager::Instance();
    // The stored number acts as a switch: 0 gives silence, and 5, say, is clamped to 1.
    audio.SetVolume(Clamp01(static_cast<float>(Settings::GetInt(UnlockManager::AUDIO_SETTING, 1))));
    audio.SetBgMusicVolume(bgVolume);

    Loading* loading = Loading::Create("HomePage");
    if (!loading) co_return;
    // Leaves the overlay no page to go back to, so a refused home page makes the game give up.
    loading->isLaunchLoading = true;
    loading->nextDelay = 2;
}

}  // namespace corallune
