/*
 * Takes a scene's page from preloading to play, and gives it voices, a finger tip and handlers
 * that stop time behind ads. `Start` begins the preload, whose end starts the music, runs `Init`
 * and has the overlay removed; `OnLoadingRemoved` comes last. Praise goes through `PlayAudio`, so
 * all voices here share one audio source.
 */
#include "shell/pages/game_page_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/loading.h"

namespace corallune {

void GamePageManager::Describe(Type<GamePageManager>& type) {
    type.Extends<BasePageManager>();
    type.Field("levelfinishParticle", &GamePageManager::levelfinishParticle);
    type.Field("togetherParticle", &GamePageManager::togetherParticle);
    type.Field("quanpingParticle", &GamePageManager::quanpingParticle);
    type.Field("quanpingsmallParticle", &GamePageManager::quanpingsmallParticle);
    type.Field("fingerTip", &GamePageManager::fingerTip);
    type.Field("STEP_1", &GamePageManager::STEP_1);
    type.Field("STEP_2", &GamePageManager::STEP_2);
    type.Field("STEP_3", &GamePageManager::STEP_3);
    type.Field("STEP_4", &GamePageManager::STEP_4);
    type.Field("STEP_5", &GamePageManager::STEP_5);
    type.Field("sounds", &GamePageManager::sounds);
    type.Field("randCount", &GamePageManager::randCount).Range(1, 1000);
    type.Handler("PlayRandomSound", &GamePageManager::PlayRandomSound);
    type.Handler("PlayRandomSoundImmediately", &GamePageManager::PlayRandomSoundImmediately);
    type.Handler("StopSound", &GamePageManager::StopSound);
    type.Handler("ShowFingerTip", static_cast<void (GamePageManager::*)()>(&GamePageManager::ShowFingerTip));
    type.Handler("HideFingerTip", &GamePageManager::HideFingerTip);
}

void GamePageManager::Start() {
    // Set before the preload, so that `Init` already finds the page here.
    gamePageInstance = this;
    StartPreLoad();
}

void GamePageManager::PreLoadComplete() {
    BasePageManager::PreLoadComplete();
    Init();
    RemoveLoading();
}

void GamePageManager::RemoveLoading() {
    Log::Info("{} is up", Scenes::ActiveName());
    // Without an overlay nothing would raise `OnRemoved`, so play begins at once.
    if (!Loading::current) {
        OnLoadingRemoved();
        return;
    }
    // The overlay clears `Loading::current` before it raises this, so `OnLoadingRemoved` can
    // already ask for the next scene change.
    Loading::current->OnRemoved.Add(this, [this](Loading&) { OnLoadingRemoved(); });
    Loading::current->Remove();
}

void GamePageManager::PlayRandomSound() {
    // With both counts at 3, the first call wraps to 0 and praises, the next two give 1 and 2, and
    // the fourth praises again.
    if (++m_randCount >= randCount) m_randCount = 0;
    if (m_randCount == 0) Praise();
}

void GamePageManager::PlayRandomSoundImmediately() {
    // Counts as a call too: from 0 with `randCount` 3, the second `PlayRandomSound` after this
    // praises, not the third.
    ++m_randCount;
    Praise();
}

void GamePageManager::Praise() {
    const int count = static_cast<int>(sounds.size());
    if (count == 0) return;
    // The initial index of -1 rules out no voice for the first praise. With a single voice the
    // redraw is skipped, since it would never end.
    int index = Random::Range(0, count);
    while (count > 1 && index == m_soundIndex) index = Random::Range(0, count);
    m_soundIndex = index;
    PlayAudio(sounds[index], false);
}

void GamePageManager::PlayAudio(std::string_view path, bool addRandomCount) {
    if (addRandomCount) ++m_randCount;
    const auto clip = LoadSound(path);
    if (!clip) return;
    if (!m_soundAudio) m_soundAudio = Object().Add<AudioSource>([](AudioSource& source) { source.playOnWake = false; });
    m_soundAudio->PlayOneShot(clip, 1);
}

void GamePageManager::StopSound() {
    if (m_soundAudio) m_soundAudio->Stop();
}

void GamePageManager::ShowFingerTip() {
    if (fingerTip) fingerTip->SetActive(true);
}

void GamePageManager::ShowFingerTip(Vec3 position) {
    ShowFingerTip();
    if (fingerTip) fingerTip->SetPosition(position);
}

void GamePageManager::HideFingerTip() {
    if (fingerTip) fingerTip->SetActive(false);
}

void GamePageManager::OnAdsShowHandler(AdType type) {
    Log::Info("OnAdsShowHandler {}", AdTypeName(type));
    if (type == AdType::AdTypeInterstitialAds) Time::SetScale(0);
}

void GamePageManager::OnAdsRemoveHandler(AdType type) {
    // Sets the scale to 1, not to what it was before the ad.
    if (type == AdType::AdTypeInterstitialAds) Time::SetScale(1);
}

}  // namespace corallune
