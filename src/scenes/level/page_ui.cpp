/*
 * Drops the two top buttons in one after the other, and loops a single hand hint whose tween is
 * kept so that it can be stopped.
 */
#include "scenes/level/page_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "scenes/level/hand_tip.h"
#include "shell/audio/audio_manager.h"

namespace corallune {

Routine PageUI::ShowTopUI() {
    constexpr float TOP_BUTTON_Y = -60;
    co_await Seconds(0.25f);
    PlaySound(SWISH);
    MoveAnchoredY(btnHome, TOP_BUTTON_Y, 0.2f).Ease(Ease::OutBack).Delay(0.1f);
    MoveAnchoredY(btnMoregame, TOP_BUTTON_Y, 0.2f).Ease(Ease::OutBack).Delay(0.2f);
    PlaySound(SWISH, 0.2f);
}

void PageUI::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
    // Stops the earlier loop first, or two tweens would pull the hand at once.
    m_HandTipQue.Stop();
    m_HandTipQue = LoopHandTip<Image>(*handTip, startPos, endPos, during);
}

void PageUI::HideHandTip() {
    m_HandTipQue.Stop();
    handTip->SetActive(false);
}

}  // namespace corallune
