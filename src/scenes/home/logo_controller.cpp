#include "engine/time/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

/// A tap squashes the logo, and a voice says the game's name.
class LogoController : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent&) override {
        SetEnabled(false);
        AudioManager::Instance().PlayMusic("Home/femalelogo0011", 1, false, true);
        Sequence(this)
            .Then(Scale(this, Vec3(m_sc + SQUASH, m_sc - SQUASH, 1), 0.15f))
            .Then(Scale(this, Vec3(m_sc - SQUASH, m_sc + SQUASH, 1), 0.2f))
            .Then(Scale(this, Vec3(m_sc, m_sc, 1), 0.15f))
            .OnComplete(this, [this] { SetEnabled(true); });
        PlaySound("Home/logohit");
    }

private:
    static constexpr float SQUASH = 0.05f;
    /// The resting scale.
    static constexpr float m_sc = 1;
};

REGISTER_COMPONENT(LogoController);

}  // namespace corallune
