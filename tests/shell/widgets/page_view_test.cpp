/*
 * Drives a PageView of three pages with drags, taps and direct calls, and checks which page comes
 * to rest, which events are raised and which dot is lit. LoadPages builds the scene and starts
 * recording events in a string, and Shown lets a glide finish before it names the page. The tests
 * with dots call Init on the view to build them, and step once before they touch the dots.
 */
#include "shell/widgets/page_view.h"

#include "engine/ui/canvas_fixture.h"
#include "shell/widgets/page_indicator.h"

namespace corallune {
namespace {

/// Three pages of 400 in a row or in a column.
class PageViewTest : public CanvasFixture {
protected:
    // The scene text is shared by both directions. The anchor argument also carries the pivot as a
    // second key, so that the strip of pages grows from the edge where the first page lies.
    // Doubled braces are literal YAML braces, single ones are filled in by the format call.
    void LoadPages(bool horizontal) {
        LoadCanvas(fmt::format(R"(
    - {{name: Dots, position: [0, -300], PageIndicator: {{defaultState: ui/star_empty, selectedState: ui/star}}}}
    - name: View
      RectTransform: {{size: 400}}
      Image: {{}}
      PageView: {{content: ./Pages, horizontal: {0}, vertical: {1}, pageIndicator: Dots}}
      children:
        - name: Pages
          RectTransform: &page {{size: 400, anchor: {2}}}
          {3}: {{}}
          SizeFitter: {{fitWidth: true, fitHeight: true}}
          children: [{{name: A, RectTransform: *page}}, {{name: B, RectTransform: *page}}, {{name: C, RectTransform: *page}}])",
                               horizontal, !horizontal, horizontal ? "left, pivot: [0, 0.5]" : "top, pivot: [0.5, 1]",
                               horizontal ? "RowLayout" : "ColumnLayout"));
        view = Find<PageView>("View");
        view->onPageChange.Add(view, [this] { events += "change "; });
        view->onScrollOver.Add(view, [this] { events += "over "; });
    }

    /// The page that fills the view once it has come to rest.
    std::string Shown() {
        // A second is enough for a glide to end; without it the pages would be caught between two
        // places.
        Advance(1);
        // The page at rest has its centre at the world's origin, where the view is. If no page is
        // there, the strip has stopped between pages.
        for (const SceneObject* page : ObjectAt("Pages").Children()) {
            if (glm::length(page->Need<RectTransform>().WorldBounds().Center()) < 0.001f) return page->name;
        }
        return "none";
    }

    Ref<PageView> view;
    std::string events;
};

TEST_F(PageViewTest, AFlickOrALongSwipeTurnsOnePage) {
    struct Swipe {
        // Positive means forward: to the left in a row, upwards in a column.
        float pixels;
        int frames;
        const char* page;
    };
    for (const bool horizontal : {true, false}) {
        LoadPages(horizontal);
        // This is the index of the last page, not the number of pages.
        EXPECT_EQ(view->totalPage(), 2);
        // The swipes share one view, so each starts from the page that the one before it left. 60
        // pixels turn the page in 5 frames but not in 30, 45 are too few even in 3, and 260 are
        // enough at the slow pace. At A and C a swipe outwards changes nothing.
        for (const auto& [pixels, frames, page] : {Swipe{-60, 5, "A"},
                                                   {60, 30, "A"},
                                                   {45, 3, "A"},
                                                   {60, 5, "B"},
                                                   {260, 30, "C"},
                                                   {60, 5, "C"},
                                                   {-260, 30, "B"}}) {
            Drag(At(0, 0), horizontal ? At(-pixels, 0) : At(0, pixels), frames);
            EXPECT_EQ(Shown(), page) << horizontal << ": " << pixels << " in " << frames;
        }
    }
}

TEST_F(PageViewTest, OnlyANewPageIsAnnouncedAndOnlyAGlideSettles) {
    LoadPages(true);
    // Page 0 is already shown, so this raises nothing.
    view->GotoPage(0, true);
    view->GotoPage(2, false);
    // The view is on its last page, so there is no next one to announce.
    view->NextPage();
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(events, "change ");
    view->PrevPage();
    EXPECT_EQ(Shown(), "B");
    // The string keeps the earlier "change ". The jump added no "over ", while the glide back to B
    // adds both words.
    EXPECT_EQ(events, "change change over ");
}

TEST_F(PageViewTest, TwoFingersAndLostFocusLeaveItOnItsPage) {
    LoadPages(true);
    // This finger lies outside the view, which reaches 200 from the centre, yet it still stops the
    // drag of the other.
    Press(At(0, 400), 1);
    Press(At(100, 0));
    MoveTo(At(0, 0), 3);
    Release(1);
    // Lifting the extra finger doesn't revive the drag, though the remaining one goes on moving in
    // the forward direction.
    MoveTo(At(-100, 0), 3);
    Release();
    EXPECT_EQ(Shown(), "A");

    Press(At(100, 0));
    MoveTo(At(0, 0), 30);
    // No release follows, so the lost focus alone has to end the drag and bring the page back.
    LoseFocus();
    EXPECT_EQ(Shown(), "A");
}

TEST_F(PageViewTest, TheDotsShowThePageAndTurnToIt) {
    LoadPages(true);
    view->Init();
    Step();
    const SceneObject& dots = ObjectAt("Dots");
    ASSERT_EQ(dots.ChildCount(), 3);
    EXPECT_THAT(dots.Child(2).LocalPosition(), IsAt(112, 0));
    Tap(dots.Child(2));
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(dots.Child(2).Need<Image>().sprite, dots.Need<PageIndicator>().selectedState);
    EXPECT_EQ(dots.Child(0).Need<Image>().sprite, dots.Need<PageIndicator>().defaultState);
}

TEST_F(PageViewTest, RebuiltDotsStandAloneInTheFrameOfTheRebuild) {
    LoadPages(true);
    view->Init();
    Step();
    // No frame passes between the rebuild and the jump, so the old dots must neither be counted
    // nor lit in place of the new ones.
    view->Init();
    view->GotoPage(2, false);
    const SceneObject& dots = ObjectAt("Dots");
    const auto& indicator = dots.Need<PageIndicator>();
    for (const char* when : {"in the frame of the rebuild", "after it"}) {
        ASSERT_EQ(dots.ChildCount(), 3) << when;
        EXPECT_EQ(dots.Child(2).Need<Image>().sprite, indicator.selectedState) << when;
        EXPECT_EQ(dots.Child(0).Need<Image>().sprite, indicator.defaultState) << when;
        Step();
    }
}

TEST_F(PageViewTest, ATappedDotTurnsToThePageOfItsPlaceAmongTheDots) {
    LoadPages(true);
    view->Init();
    Step();
    const auto& indicator = Find<PageIndicator>("Dots");
    SceneObject &first = indicator.Object().Child(0), &last = indicator.Object().Child(2);
    // The last dot moves up from place 2 to place 1, so a tap on it now turns to B.
    indicator.Object().Child(1).DestroyNow();
    Tap(last);
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(last.Need<Image>().sprite, indicator.selectedState);
    EXPECT_EQ(first.Need<Image>().sprite, indicator.defaultState);

    // At place 0 the same dot stands for A, and the highlight goes with it.
    last.SetAsFirstSibling();
    Tap(last);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(last.Need<Image>().sprite, indicator.selectedState);
    EXPECT_EQ(first.Need<Image>().sprite, indicator.defaultState);
}

}  // namespace
}  // namespace corallune
