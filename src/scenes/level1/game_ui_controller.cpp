/*
 * Slides the library's two bars in and out along their anchored x, calling back when a slide has
 * ended, and shows the marks of the books found.
 */
#include "scenes/level1/game_ui_controller.h"

#include "engine/ui/ui_tweens.h"

namespace corallune::Level1 {
namespace {

constexpr float BAR_HIDDEN_X = 800, SLIDE_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(GameUIController);

void GameUIController::Describe(Type<GameUIController>& type) {
    type.Extends<LevelUI>();
    type.Field("bookListBar", &GameUIController::bookListBar).Required();
    type.Field("jigsawBookBar", &GameUIController::jigsawBookBar).Required();
}

void GameUIController::SlideIn(RectTransform& bar, Callback<> onShow) {
    bar.Object().SetActive(true);
    MoveAnchoredX(bar, 0, SLIDE_SECONDS).OnComplete(&bar, [onShow = std::move(onShow)] { onShow(); });
}

void GameUIController::SlideOut(RectTransform& bar, Callback<> onHide) {
    // The bar is switched off before `onHide` runs, so that a callback which shows it again isn't
    // undone.
    MoveAnchoredX(bar, BAR_HIDDEN_X, SLIDE_SECONDS).OnComplete(&bar, [&bar, onHide = std::move(onHide)] {
        bar.Object().SetActive(false);
        onHide();
    });
}

void GameUIController::CheckBook(const std::string& bookName) {
    // A book named "a" needs a child "correct_a" here.
    bookListBar->Object().Child(0).Child("correct_" + bookName).SetActive(true);
}

}  // namespace corallune::Level1
