#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "interaction/drag/ui_drag.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/block_layer.h"

namespace corallune {

/// Shows a marker at a tool-bar slot while the game is waiting for the child to take its tool.
class SlotBeacon : public Component {
public:
    Ref<SceneObject> marker;
    /// An instruction, spoken when the marker first shows.
    Asset<AudioClip> voice;

    static void Describe(Type<SlotBeacon>& type) {
        type.Field("marker", &SlotBeacon::marker).Required();
        type.Field("voice", &SlotBeacon::voice);
    }

private:
    void Wake() override { m_slot = Object().GetBelow<UIToolCompleteCheck>(true); }

    bool IsWaiting() const {
        if (!m_slot || !m_slot->touchEnable || !m_slot->IsRunning() || !BlockLayer::blocks->empty()) return false;
        const auto* drag = m_slot->Get<UIDrag>();
        const auto* image = m_slot->Get<Image>();
        const bool inItsPlace = m_slot->Object().IsWithin(&Object());
        return inItsPlace && (!drag || drag->canDrag()) && (!image || image->raycastTarget);
    }

    void Update() override {
        // Not at once, or it would blink between a step's moves.
        constexpr float PATIENCE = 0.4f;
        m_waited = IsWaiting() ? m_waited + Time::Delta() : 0;
        marker->SetActive(m_waited > PATIENCE);
        if (voice && marker->IsActiveSelf()) AudioManager::Instance().PlaySoundEffect(std::exchange(voice, nullptr));
    }

    Ref<UIToolCompleteCheck> m_slot;
    float m_waited = 0;
};
REGISTER_COMPONENT(SlotBeacon);

}  // namespace corallune
