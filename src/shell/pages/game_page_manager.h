#pragma once

#include "platform/ads/ad_type.h"
#include "shell/pages/base_page_manager.h"

namespace corallune {

class AudioSource;
class ParticleSystem;

/// Base of every scene's page. It preloads, calls `Init` behind the loading overlay, removes the overlay, and calls
/// `OnLoadingRemoved`.
class GamePageManager : public BasePageManager {
public:
    static inline Ref<GamePageManager> gamePageInstance;

    Ref<ParticleSystem> levelfinishParticle;
    Ref<ParticleSystem> togetherParticle;
    Ref<ParticleSystem> quanpingParticle;
    Ref<ParticleSystem> quanpingsmallParticle;
    Ref<SceneObject> fingerTip;
    /// What the check-list popup ticks off.
    bool STEP_1 = false, STEP_2 = false, STEP_3 = false, STEP_4 = false, STEP_5 = false;
    /// The praise voices.
    std::vector<std::string> sounds{"Vo/f_great", "Vo/f_perfect", "Vo/f_welldone"};
    int randCount = 3;

    static void Describe(Type<GamePageManager>& type);

    void SetSounds(std::vector<std::string> paths) { sounds = std::move(paths); }
    /// Praises on every `randCount`-th call, the first included.
    void PlayRandomSound();
    /// Praises now, and never with the same voice twice in a row.
    void PlayRandomSoundImmediately();
    /// Has the next `PlayRandomSound` play.
    void ResetSoundRandCount() { m_randCount = randCount; }
    /// Plays once on the page's own voice source, as the praise does, over any voice that still sounds there.
    void PlayAudio(std::string_view path, bool addRandomCount);
    void StopSound();

    void ShowFingerTip();
    void ShowFingerTip(Vec3 position);
    void HideFingerTip();

    /// For a page that wants game time stopped behind an interstitial. Whatever they were added to drops them with
    /// the page.
    void OnAdsShowHandler(AdType type);
    void OnAdsRemoveHandler(AdType type);

protected:
    virtual void Init() = 0;
    /// Play begins.
    virtual void OnLoadingRemoved() = 0;
    void Start() override;
    void PreLoadComplete() override;
    void RemoveLoading();

private:
    void Praise();

    Ref<AudioSource> m_soundAudio;
    int m_soundIndex = -1;
    int m_randCount = 3;
};

}  // namespace corallune
