/*
 * Binds the library's scene fields and handlers, opens and closes the level, and holds the helpers
 * that its steps share. `ShowMainArmature` starts the spelling, the handlers then move the chain
 * along, and the last book awaits `StartFinishStory`. Letters and jigsaw pieces go through the
 * same pair of helpers: `HandOver` makes them draggable after the scatter, and `TakeOver` ends
 * that when one reaches its place. The piece's collider serves both as the touch area and as the
 * flag that it is still to be placed.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "interaction/drag/sprite_drag.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/paint/render_texture_painter.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level1/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/trigger_relays.h"

namespace corallune::Level1 {

REGISTER_COMPONENT(GameViewController);
REGISTER_COMPONENT(LevelPageManager);

void GameViewController::Describe(Type<GameViewController>& type) {
    using View = GameViewController;
    type.Extends<LevelView>();
    // `StartFinishStory` plays this story, so the level can't do without the field that its base
    // class declares.
    type.Requires("finishStory");
    type.Field("searchEngine", &View::searchEngine).Required();
    type.Field("searchButton", &View::searchButton).Required();
    type.Field("handClickTip", &View::handClickTip).Required();
    type.Field("letters", &View::letters).Required();
    type.Field("letterStartPos", &View::letterStartPos).Required();
    type.Field("bookList", &View::bookList).Required();
    type.Field("findBook", &View::findBook).Required();
    type.Field("desk", &View::desk).Required();
    type.Field("book1", &View::book1).Required();
    type.Field("book2", &View::book2).Required();
    type.Field("book3", &View::book3).Required();
    type.Field("progress", &View::progress).Required();
    type.Field("pencilTool", &View::pencilTool).Required();
    type.Field("painter", &View::painter).Required();
    type.Field("chips", &View::chips).Required();
    type.Field("chipStartPos", &View::chipStartPos).Required();
    type.Field("handSpriteTip", &View::handSpriteTip).Required();
    type.Field("chipAll", &View::chipAll).Required();
    type.Field("chipCountText", &View::chipCountText).Required();
    type.Field("flashLightTool", &View::flashLightTool).Required();
    type.Field("book3Style", &View::book3Style).Required();
    type.Handler("OnLetterHover", &View::OnLetterHover);
    type.Handler("OnSearchButtonClick", &View::OnSearchButtonClick);
    type.Handler("OnBookClick", &View::OnBookClick);
    type.Handler("OnBook1Complete", &View::OnBook1Complete);
    type.Handler("OnChipHover", &View::OnChipHover);
    type.Handler("OnFlashLightHover", &View::OnFlashLightHover);
}

void GameViewController::ShowMainArmature() {
    // The base class goes first, as it brings up the play content in which the search screen is
    // then shown.
    LevelView::ShowMainArmature();
    ShowSearchEngine();
}

Routine GameViewController::StartFinishStory() {
    co_await Seconds(0.8f);
    // Only starts the story, so the desk goes as the story begins and not when it ends.
    PlayFinishStory();
    desk->Object().SetActive(false);
    ShowAds();
}

GameUIController& GameViewController::Bars() {
    return *LevelPageManager::Instance->uiController;
}

void GameViewController::LargeSparkle(Vec2 position) {
    Page().quanpingParticle->Object().SetPosition(position);
    Page().quanpingParticle->Play();
    PlaySound("UI/tool_done");
}

// The list is taken by value: the coroutine keeps its own copy through the wait, whatever becomes
// of the caller's.
Routine GameViewController::HandOver(std::vector<Ref<SceneObject>> scattered) {
    // 2.1 seconds, a tenth longer than the scatter tweens, so that no piece can be grabbed while
    // one still moves it.
    co_await Seconds(SCATTER_SECONDS + 0.1f);
    for (SceneObject* piece : scattered) {
        piece->Need<SpriteDrag>().SetEnabled(true);
        piece->Need<BoxCollider>().SetEnabled(true);
    }
}

bool GameViewController::TakeOver(SceneObject& piece) {
    auto& collider = piece.Need<BoxCollider>();
    // Disabled means either not handed over yet or taken already; in both cases the caller must
    // leave the piece alone.
    if (!collider.IsEnabled()) return false;
    PlaySound("UI/place");
    collider.SetEnabled(false);
    piece.Need<SpriteDrag>().SetEnabled(false);
    // It may have been let go, and be gliding home through its place.
    StopTweens(piece);
    // Puts the placed piece back into the base drawing order, whatever layer it had until now.
    auto& picture = piece.Need<SpriteRenderer>();
    picture.sortingLayer = "Default";
    picture.sortingOrder = 0;
    return true;
}

}  // namespace corallune::Level1
