#include "engine/time/tween.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

/// Keeps the background music silent while it runs, and then lets it swell again.
class MusicHush : public Component {
protected:
    void OnEnable() override {
        m_audio = AudioManager::Instance();
        CompleteTweens(m_audio);
        m_volume = m_audio->bgMusicVolume();
        m_audio->SetBgMusicVolume(0);
    }

    void OnDisable() override {
        if (!m_audio) return;
        TweenValue(m_audio, 0.f, m_volume, 2, [audio = m_audio](float volume) { audio->SetBgMusicVolume(volume); });
    }

private:
    Ref<AudioManager> m_audio;
    float m_volume = 1;
};

REGISTER_COMPONENT(MusicHush);

}  // namespace corallune
