/*
 * Fits the checklist into the popup's stages: Start hides the marks and queues the book picture,
 * OnStart puts the loaded picture on the background, and OnShow ticks off the finished steps one
 * after another.
 */
#include "shell/popups/check_list_popup.h"

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/game_page_manager.h"

namespace corallune {
namespace {

constexpr const char* BOOK = "comm/openBook.png";
constexpr float TICK_INTERVAL = 0.15f;

}  // namespace

REGISTER_COMPONENT(CheckListPopup);

void CheckListPopup::Describe(Type<CheckListPopup>& type) {
    type.Extends<BasePopUp>();
    type.Field("bg", &CheckListPopup::bg).Required();
    type.Field("step1", &CheckListPopup::step1);
    type.Field("step2", &CheckListPopup::step2);
    type.Field("step3", &CheckListPopup::step3);
    type.Field("step4", &CheckListPopup::step4);
    type.Field("step5", &CheckListPopup::step5);
}

void CheckListPopup::Start() {
    for (Image* mark : Marks()) {
        if (mark) mark->Object().SetLocalScale(0);
    }
    // Queued before the base Start, which sets the opening and its preload going.
    preLoadTextures.push_back({BOOK});
    BasePopUp::Start();
}

void CheckListPopup::OnStart() {
    BasePopUp::OnStart();
    // If the picture did not load, the background keeps the sprite it has.
    if (loadedSprite.contains(BOOK)) bg->sprite = loadedSprite[BOOK];
}

void CheckListPopup::OnShow() {
    BasePopUp::OnShow();
    const GamePageManager* page = GamePageManager::gamePageInstance;
    if (!page) return;
    // Same order as Marks(), since one index serves both arrays.
    const std::array done{page->STEP_1, page->STEP_2, page->STEP_3, page->STEP_4, page->STEP_5};
    float delay = 0;
    for (std::size_t step = 0; step < done.size(); ++step) {
        if (!done[step]) continue;
        PlaySound("UI/pencil", delay);
        if (Image* mark = Marks()[step]) Scale(mark, 1, 0.25f).Ease(Ease::OutBack).Delay(delay);
        // Only finished steps move the delay on, so gaps cost no time: with steps 1, 3 and 4 done,
        // the ticks come at 0, 0.15 and 0.3 s. A finished step without a mark still sounds and
        // takes its turn.
        delay += TICK_INTERVAL;
    }
}

std::array<Image*, 5> CheckListPopup::Marks() const {
    return {step1, step2, step3, step4, step5};
}

}  // namespace corallune
