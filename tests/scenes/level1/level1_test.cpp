/*
 * Plays the library level from its start story to a second full play, and checks that each step
 * counts what it should and no more. Every test but the first begins with one of the Reach methods
 * of LibraryVisit, which plays the level up to the step in question. The test then repeats,
 * interrupts or overdoes that step. Results are read from the objects behind View() and from the
 * sound names that the fixture has gathered since Enter.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "interaction/drag/sprite_drag.h"
#include "interaction/touch/ui_touch_scale.h"
#include "scenes/level1/level_page_manager.h"
#include "scenes/level1/library_visit.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"
#include "shell/widgets/trigger_relays.h"

namespace corallune {
namespace {

class Level1Test : public LibraryVisit {};

TEST_F(Level1Test, StartStoryMovesIndoorsAtItsThirdLineAndLeavesNoStageBehind) {
    Enter("Level1");
    const Ref<SceneObject> shore = ObjectAt("OnTheShore"), hall = ObjectAt("Arrival");
    const Ref<Image> next = View().startStory->bottomText->btnNext->Get<Image>();
    for (int line = 0; line < 4; ++line) {
        // Both must hold before the tap: the button takes raycasts and stands at its full scale.
        AdvanceUntil([&] { return next->raycastTarget && next->Object().LocalScale().x == 1; }, 15);
        EXPECT_EQ(TimesHeard("Vo/11" + std::to_string(line + 1)), 1);
        EXPECT_EQ(shore->LocalScale().x, line < 2 ? 1 : 0);
        EXPECT_EQ(hall->LocalScale().x, line < 2 ? 0 : 1);
        Tap(*next);
        Step(5);
    }
    EXPECT_EQ(TimesHeard("Sounds/LV1/walk"), 1);
    // A Ref turns false when its object is destroyed, so this asks for more than hidden stages.
    EXPECT_FALSE(shore || hall);
    EXPECT_TRUE(IsShown("SearchEngine"));
}

TEST_F(Level1Test, ALetterFitsOnlyItsOwnSlotAndCountsOnce) {
    ReachLetters();
    SceneObject& t = *View().letters[0];
    const Vec2 start(t.Position()), slot = PlaceOf(t);
    // Letter 0 is let go over the slot of letter 3, so it has to return to its start and the hint
    // has to come back.
    Drag(t, PlaceOf(*View().letters[3]), 40);
    Advance(1);
    EXPECT_EQ(Vec2(t.Position()), start);
    EXPECT_TRUE(IsShown("HandUITip"));

    Press(t);
    MoveTo(slot, 30);
    // Raises a second entry by hand while the letter lies over its slot. Together with the later
    // drag back to the start, this gives the count three chances to rise, and it must stop at 1.
    t.Need<TriggerObject>().onTriggerEnter();
    Release();
    Advance(1);
    Drag(t, start);
    EXPECT_EQ(View().letterCount, 1);
    EXPECT_LT(glm::distance(Vec2(t.Position()), slot), 0.001f);
    EXPECT_FALSE(IsShown("SlotT") || IsShown("HandUITip") || IsShown("SearchButton") || IsLocked());
}

TEST_F(Level1Test, ALetterThatGlidesHomeThroughItsSlotStaysThere) {
    ReachLetters();
    SceneObject& t = *View().letters[0];
    const Vec2 start(t.Position()), slot = PlaceOf(t);
    Press(t);
    // The last point lies beyond the slot, on the line from the start through it. With a start of
    // (0, 0) and a slot at (2, 4) it would be (3, 6), so the way home crosses the slot. SlotT
    // still showing proves that the way out did not fill it.
    for (const Vec2& point : {Vec2(1.5f, 2), slot + (slot - start) * 0.5f}) MoveTo(point, 40);
    ASSERT_TRUE(IsShown("SlotT"));
    Release();
    Advance(1.5);
    EXPECT_EQ(View().letterCount, 1);
    EXPECT_LT(glm::distance(Vec2(t.Position()), slot), 0.001f);
    EXPECT_FALSE(t.Need<SpriteDrag>().IsEnabled());
}

TEST_F(Level1Test, TwoQuickTapsRunTheSearchOnce) {
    ReachSearchButton();
    Tap(*View().searchButton);
    Tap(*View().searchButton);
    // Starts the search directly, past the button, so blocking taps would not be enough to keep it
    // to one run.
    View().Run(View().OnSearchButtonClick());
    Advance(5);
    EXPECT_EQ(TimesHeard("UI/pop_up_open"), 1);
    EXPECT_EQ(TimesHeard("Vo/library_books"), 1);
    EXPECT_FALSE(IsShown("SearchEngine") || IsShown("HandClickTip") || IsShown("BookList"));
}

TEST_F(Level1Test, EachBookTicksItsOwnPictureAndTheSixthOpensTheDrawing) {
    ReachShelves();
    int found = 0;
    for (const SceneObject* book : ObjectAt("BooksToFind").Children()) {
        EXPECT_EQ(book->Need<SpriteRenderer>().sprite, Find<Image>("Listed" + book->name).sprite);
        EXPECT_FALSE(IsShown("Book1") || IsShown("correct_" + book->name));
        // The second tap falls on a book already found, and the count must still rise by one per
        // book.
        Tap(*book);
        Tap(*book);
        Advance(0.6);
        EXPECT_EQ(View().bookCount, ++found);
        EXPECT_TRUE(IsShown("correct_" + book->name));
    }

    // A pencil snatched on its way in would be left half off the screen.
    AwaitShown("PencilTool");
    Advance(0.3);
    Tap(*View().pencilTool);
    Advance(1);
    EXPECT_NEAR(View().pencilTool->AnchoredPosition().x, 135, 0.01);
    EXPECT_FALSE(IsShown("BookListBar") || IsShown("FindBook"));
}

TEST_F(Level1Test, APieceCountsOnceWhenItHasSettled) {
    ReachJigsaw();
    SceneObject& piece = *View().chips[4];
    Place(piece);
    piece.Need<TriggerObject>().onTriggerEnter();
    // The piece has been let go and its entry raised twice, yet the count waits until the piece
    // has settled.
    EXPECT_EQ(View().chipCountText->GetText(), "0");
    EXPECT_FALSE(IsShown("JigsawHand"));
    Advance(2);
    EXPECT_EQ(View().chipCountText->GetText(), "1");
    EXPECT_LT(glm::distance(Vec2(piece.Position()), PlaceOf(piece)), 0.001f);
    EXPECT_NEAR(piece.LocalScale().x, 1, 0.001);
    // The remainder is the signed distance to the nearest full turn, so 359.995 gives -0.005 and
    // passes like 0.005.
    EXPECT_NEAR(std::remainder(piece.Angle(), 360.f), 0, 0.01);
}

TEST_F(Level1Test, TheFlashlightTakes101ReportsAndFinishesOnceHoweverItIsHandledAfterwards) {
    ReachJigsaw();
    MendJigsaw();
    const Ref<BaseTool> flashlight = Find<BaseTool>("FlashLightTool");
    Press(*flashlight);
    const Vec2 overThePage(0, -1.5f);
    MoveTo(overThePage);
    Advance(1);
    EXPECT_FALSE(IsShown("HandUITip"));
    // Reports raise this alpha, so setting it to 0 makes even one report from the unmoving light
    // visible.
    View().book3Style->color.a = 0;
    Advance(1);
    EXPECT_EQ(View().book3Style->color.a, 0) << "a resting light reports nothing";

    int reports = 0;
    // Each pass shifts the light by 0.1, to and fro, and brings one report. The loop ends when the
    // level itself stops the drag; 200 is only a bound for the case that it does not.
    for (; flashlight->drager()->isDragging() && reports < 200; ++reports) {
        MoveTo(overThePage + Vec2(reports % 2 == 0 ? 0.1f : 0, 0));
    }
    EXPECT_EQ(reports, 101);
    Release();

    const int completions = TimesHeard("UI/tool_done");
    Advance(0.7);
    // Handles the finished light twice more, once briefly and once held for 6 s. The done sound
    // may still rise by one in all.
    Drag(*flashlight, overThePage);
    Advance(0.7);
    Press(*flashlight);
    MoveTo(overThePage, 10);
    ASSERT_TRUE(flashlight->drager()->isDragging());
    Advance(6);
    Release();
    Advance(3);
    EXPECT_EQ(TimesHeard("UI/tool_done"), completions + 1);
    EXPECT_EQ(TimesHeard("Vo/151"), 1);
    EXPECT_EQ(TimesHeard("Vo/152"), 0);
    EXPECT_FALSE(IsShown("FlashLightTool") || IsShown("Book3"));
}

TEST_F(Level1Test, ASecondPlayTakesAsMuchColouringAsTheFirst) {
    std::vector<int> colouring;
    for (int play = 1; play <= 2; ++play) {
        ReachDrawing();
        colouring.push_back(Colour());
        AwaitShown("JigsawHand");
        MendJigsaw();
        LightPage();
        AwaitShown("SkipBtn");
        Tap(SceneObject::Named("SkipBtn"));
        EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), play);
        // The old page and then the loading screen must both be gone before the next pass enters
        // the level again.
        AdvanceUntil([] { return !LevelPage::current; }, 20);
        AdvanceUntil([] { return !Loading::current; }, 20);
    }
    // Without a lower bound, two plays that both ended at once would count as equal.
    EXPECT_GT(colouring[0], 100);
    EXPECT_EQ(colouring[1], colouring[0]);
}

}  // namespace
}  // namespace corallune
