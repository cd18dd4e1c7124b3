/*
 * Plays the library's three book tasks as a chain of coroutines. Each opening slides a book in,
 * hands over its tool or pieces and shows the way with a hand, then ends; from there the handlers
 * carry the task on, and the one that finds it finished awaits the next opening. Between their
 * calls, progress lives in `chipCount` for the jigsaw and in the alpha of `book3Style` for the
 * dark page. The last book leads on to the finish story.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/paint/render_texture_painter.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level/level_page.h"
#include "scenes/level1/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/trigger_relays.h"

namespace corallune::Level1 {
namespace {

// A book that slides in: the cover, which the scene tints, and the pages on which its task lies.
[[maybe_unused]] const bool NEEDED = Needs::Add(
    "template", "level1/OpenBook", {Need::Holding<SpriteRenderer>("/"), Need::Holding<SpriteRenderer>("Pages")});

constexpr float SLIDE_SECONDS = 0.5f, ADMIRING_SECONDS = 2, PAUSE_BETWEEN_BOOKS = 0.5f;
// The book moves in the scene's units and the tools in anchored UI units, so the two sets of
// numbers can't be compared.
constexpr float BOOK_GONE_X = -6.57f, TOOL_SHOWN_X = 135, TOOL_GONE_X = 584;
constexpr const char* FLASHLIGHT_PROGRESS = "FlashLightTool";

// The move isn't awaited: the caller goes on at once, and has half a second before the book stands
// at x 0.
void SlideIn(SceneObject& book) {
    PlaySound("UI/pop_up_open");
    book.SetActive(true);
    MoveX(book, 0, SLIDE_SECONDS);
}

void SlideOut(SceneObject& book) {
    PlaySound("UI/pop_up_close");
    MoveX(book, BOOK_GONE_X, SLIDE_SECONDS);
}

/// The tool can't be picked up on its way, which would stop it short and make that spot its home.
Routine BringIn(Ref<BaseTool> tool) {
    tool->Object().SetActive(true);
    tool->SetTouchEnable(false);
    co_await MoveAnchoredX(tool->Object(), TOOL_SHOWN_X, SLIDE_SECONDS);
    tool->SetTouchEnable(true);
}

/// Leaves the finished page to be admired, and then takes the book and its tool away.
Routine PutAway(Ref<SceneObject> book, Ref<BaseTool> tool) {
    co_await Seconds(ADMIRING_SECONDS);
    tool->CancelDrag();
    tool->SetDragEnable(false);
    SlideOut(*book);
    co_await MoveAnchoredX(tool->Object(), TOOL_GONE_X, SLIDE_SECONDS);
    // The book's own move isn't awaited, but it takes the same SLIDE_SECONDS as the tool's, so
    // both are out of view before they are switched off.
    book->SetActive(false);
    tool->Object().SetActive(false);
}

}  // namespace

Routine GameViewController::ShowDesk() {
    desk->Object().SetActive(true);
    co_await Fade(desk, 1, SLIDE_SECONDS);
    // The shelves go only when the desk is fully opaque; any sooner and they would be seen to
    // vanish through it.
    findBook->SetActive(false);
}

Routine GameViewController::ShowBook1() {
    // Started beside this routine and not awaited, so that the desk fades in while the book
    // slides.
    Run(ShowDesk());
    SlideIn(*book1);
    Page().ShineAt(book1->Position());
    co_await BringIn(pencilTool->Get<BaseTool>());
    progress->showProgress("PencilTool");
    PlaySound("Vo/9");
    UI().ShowHandTip(pencilTool->Object().Position(), book1->Position(), 0.5f);
}

Routine GameViewController::OnBook1Complete() {
    const Ref<BaseTool> pencil = pencilTool->Get<BaseTool>();
    LargeSparkle(book1->Position());
    pencil->drager()->BackPosition();
    pencil->SetTouchEnable(false);
    painter->FillCanvas();
    progress->hideProgress();
    co_await PutAway(book1, pencil);
    co_await Seconds(PAUSE_BETWEEN_BOOKS);
    co_await ShowBook2();
}

Routine GameViewController::ShowBook2() {
    SlideIn(*book2);
    // Waits for the bar's callback. The bar and the book both take half a second, so the book has
    // also come to rest before `book2Init` reads any positions.
    co_await Done([](Callback<> shown) { Bars().ShowJigsawBookBar(std::move(shown)); });
    PlaySound("Vo/102");
    co_await book2Init();
}

Routine GameViewController::book2Init() {
    co_await Seconds(0.3f);
    // Read before the scatter, while the piece still lies where it belongs. Afterwards it would be
    // at its start position, and the hand would have no way to show.
    const Vec3 hintStart = chipStartPos.at(HINTED)->Position(), hintEnd = chips.at(HINTED)->Position();
    PlaySound("UI/puzzle");
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const SceneObject& start = *chipStartPos.at(i);
        Move(chips[i], start.Position(), SCATTER_SECONDS).Ease(Ease::InOutQuart);
        Scale(chips[i], start.LocalScale(), SCATTER_SECONDS);
        RotateLocal(chips[i], start.LocalAngles(), SCATTER_SECONDS, Turn::Whole);
    }
    co_await HandOver(chips);
    handSpriteTip->SetActive(true);
    handSpriteTip->SetPosition(hintStart);
    Move(handSpriteTip, hintEnd, 0.7f).Ease(Ease::OutSine).Loops(FOREVER);
}

Routine GameViewController::OnChipHover(Ref<TriggerObject> chip) {
    // A piece can hover again while it is still turning into place. The second call stops here, so
    // each piece is counted once.
    if (!TakeOver(chip->Object())) co_return;
    if (chipCount == 0) handSpriteTip->SetActive(false);
    const Vec2 place(chip->currentCollider->Object().Position());
    Move(chip, place, 0.5f);
    Scale(chip, 1, 1.5f).Ease(Ease::InBack);
    // The turn and the scaling last 1.5 seconds and the move 0.5, so this wait covers all three.
    // Other pieces can be taken meanwhile, and each counts when it has landed.
    co_await RotateLocal(chip, 720, 1.5f, Turn::Whole).Ease(Ease::InOutQuart);

    Page().ShineAt(place);
    chipCountText->SetText(std::to_string(++chipCount));
    // Only the last piece to land meets the full count: with 12 start positions, the landing that
    // raises `chipCount` from 11 to 12.
    if (chipCount == std::ssize(chipStartPos)) co_await OnBook2Complete();
}

Routine GameViewController::OnBook2Complete() {
    LargeSparkle(book2->Position());
    chipAll->SetActive(true);
    co_await Seconds(ADMIRING_SECONDS);
    SlideOut(*book2);
    co_await Done([](Callback<> hidden) { Bars().HideJigsawBookBar(std::move(hidden)); });
    book2->SetActive(false);
    co_await Seconds(PAUSE_BETWEEN_BOOKS);
    co_await ShowBook3();
}

Routine GameViewController::ShowBook3() {
    SlideIn(*book3);
    co_await BringIn(flashLightTool->Get<BaseTool>());
    PlaySound("Vo/10");
    progress->showProgress(FLASHLIGHT_PROGRESS);
    UI().ShowHandTip(flashLightTool->Object().Position(), book3->Position(), 0.5f);
}

Routine GameViewController::OnFlashLightHover(Ref<CollisionTriggerTool> tool) {
    // Each call adds a hundredth to the page's alpha, so from 0 it takes about a hundred calls to
    // light it. The same value drives the progress display.
    const float light = book3Style->color.a += 0.01f;
    progress->setProgress(FLASHLIGHT_PROGRESS, light);
    if (light < 1) co_return;
    // Comes before the first wait: a further call would find the light at 1 already and finish the
    // book again.
    tool->RemoveCurrentCollider({}, true);
    // The flashlight has to be home before `PutAway` slides it off, or two moves would compete for
    // it.
    co_await SentHome(*tool->drager());
    co_await OnBook3Complete();
}

Routine GameViewController::OnBook3Complete() {
    LargeSparkle(book3->Position());
    co_await PutAway(book3, flashLightTool->Get<BaseTool>());
    co_await StartFinishStory();
}

}  // namespace corallune::Level1
