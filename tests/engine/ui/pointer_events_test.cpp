/*
 * Checks how touches on a canvas turn into down, up, click, drag and exit events, and which
 * objects hear them. Small components write their object's name and the event into one shared
 * list; a test then works the pointer and compares the list with the exact order it expects.
 * LoadTray builds the nested objects that most tests press on and empties the list, so it has to
 * run before anything is heard. The last test loads a canvas of its own and asks for the hits
 * directly.
 */
#include "engine/ui/pointer_events.h"

#include "canvas_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace corallune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

class Presses : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::function<void(PointerEvent&)> onDown = [](PointerEvent&) {};

    void OnPointerDown(PointerEvent& event) override {
        // The name is written before onDown runs, since that callback may destroy the object that
        // Name() asks.
        heard.push_back(Name() + " down");
        onDown(event);
    }
    void OnPointerUp(PointerEvent&) override { heard.push_back(Name() + " up"); }
    void OnPointerClick(PointerEvent&) override { heard.push_back(Name() + " click"); }
};

class Drags : public Component, public DragHandler {
public:
    void OnBeginDrag(PointerEvent&) override { heard.push_back(Name() + " begin"); }
    void OnDrag(PointerEvent&) override { heard.push_back(Name() + " drag"); }
    void OnEndDrag(PointerEvent&) override { heard.push_back(Name() + " end"); }
};

class Exits : public Component, public PointerExitHandler {
public:
    void OnPointerExit(PointerEvent&) override { heard.push_back(Name() + " exit"); }
};

class PointerEventsTest : public CanvasFixture {
protected:
    void LoadTray() {
        heard.clear();
        // Tray reaches from -200 to 200 around the middle of the screen. Blocker covers the whole
        // canvas once a test switches it on, and catches touches though its colour is fully clear.
        LoadCanvas(R"(
    - name: Tray
      RectTransform: {size: 400}
      Image: {}
      children: [{name: Tool, RectTransform: {}, children: [{name: Picture, Image: {}}]}]
    - {name: Blocker, active: false, RectTransform: {anchor: stretch}, Image: {color: '#00000000'}})");
    }

    template <class T>
    static T& Give(std::string_view path) {
        return RectOf(path).Object().Add<T>();
    }

    // Empties the list as it hands it over, so each expectation sees just what came since the one
    // before.
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    static std::vector<std::string> HitsAt(float x, float y) {
        std::vector<Graphic*> hits;
        PointerEvents::RaycastAll(At(x, y).OnScreen(), hits);
        std::vector<std::string> names;
        for (const Graphic* hit : hits) names.push_back(hit->Name());
        return names;
    }
};

TEST_F(PointerEventsTest, ADragBeginsAfterTenPointsAndStepsOnlyWhenThePointerMoves) {
    LoadTray();
    Give<Presses>("Tray/Tool");
    Give<Drags>("Tray/Tool");
    Press(At(0, 0));
    MoveTo(At(9, 0));
    EXPECT_THAT(Heard(), ElementsAre("Tool down"));
    MoveTo(At(11, 0));
    // Steps with a resting pointer add no further drag. The release still clicks, as it comes over
    // the pressed object.
    Step(3);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Tool begin", "Tool drag", "Tool up", "Tool click", "Tool end"));

    // Both events are waiting before a step runs: a tap that starts and ends between two frames
    // must still give its down, up and click.
    Input::Post(InputEvent::Down(At(0, 0).OnScreen()));
    Input::Post(InputEvent::Up(At(0, 0).OnScreen()));
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("Tool down", "Tool up", "Tool click"));
}

TEST_F(PointerEventsTest, APressMarkedAsDraggingStepsAtOnceAndGoesOnUnderABlocker) {
    LoadTray();
    // Setting dragging in the down handler skips the ten-point wait and the begin event with it,
    // so a move of 2 points is already a drag.
    Give<Presses>("Tray/Tool").onDown = [](PointerEvent& event) { event.dragging = true; };
    Give<Drags>("Tray/Tool");
    Press(At(0, 0));
    // Blocker appears after the press and can't take the drag away from Tool, but it lies under
    // the pointer at the release, so no click follows.
    RectOf("Blocker").Object().SetActive(true);
    MoveTo(At(2, 0));
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Tool down", "Tool drag", "Tool up", "Tool end"));
    Tap(At(0, 0));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerEventsTest, EachKindOfEventRisesToItsNearestEnabledHandler) {
    LoadTray();
    Presses& tool = Give<Presses>("Tray/Tool");
    Give<Presses>("Tray");
    Give<Drags>("Tray");
    Give<Exits>("Tray");
    const PressTargets targets = PointerEvents::TargetsAt(At(0, 0).OnScreen());
    EXPECT_EQ(targets.hit->name, "Picture");
    EXPECT_EQ(targets.clicked->name, "Tool");
    EXPECT_EQ(targets.dragged->name, "Tray");

    // Press and drag belong to different objects here. Tool therefore gets its up before Tray's
    // first drag, and no click.
    Drag(At(0, 0), At(20, 0), 1);
    EXPECT_THAT(Heard(), ElementsAre("Tool down", "Tray begin", "Tool up", "Tray drag", "Tray end", "Tray exit"));

    tool.SetEnabled(false);
    Press(At(0, 0));
    // 150 is still on Tray, while 300 is past its edge at 200: the exit comes with that move, and
    // the release out there is no click. Tray holds both press and drag this time, so its up waits
    // for the release.
    MoveTo(At(150, 0));
    MoveTo(At(300, 0));
    Release();
    EXPECT_THAT(Heard(),
                ElementsAre("Tray down", "Tray begin", "Tray drag", "Tray exit", "Tray drag", "Tray up", "Tray end"));
}

TEST_F(PointerEventsTest, LostFocusIsNoClickAndAHandlerMayDestroyItsObject) {
    LoadTray();
    Presses& tool = Give<Presses>("Tray/Tool");
    Give<Presses>("Tray/Tool");
    Press(At(0, 0));
    LoseFocus();
    EXPECT_THAT(Heard(), ElementsAre("Tool down", "Tool down", "Tool up", "Tool up"));

    // Tool carries two Presses, yet one down is heard: after the first has destroyed the object,
    // neither the second nor the later move and release may reach it.
    tool.onDown = [](PointerEvent&) { RectOf("Tray").Object().DestroyNow(); };
    Press(At(0, 0));
    EXPECT_TRUE(PointerEvents::IsPointerOverUI()) << "the press must not fall through to the world in this frame";
    MoveTo(At(30, 0));
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Tool down"));
}

TEST_F(PointerEventsTest, FingersAreFollowedApart) {
    LoadTray();
    Give<Presses>("Tray/Tool");
    Press(At(0, 400));
    Press(At(0, 0), 1);
    EXPECT_FALSE(PointerEvents::IsPointerOverUI());
    EXPECT_TRUE(PointerEvents::IsPointerOverUI(1));
    // The first finger went down at a height of 400, above Tray's edge at 200, so lifting it must
    // not end the second finger's press on Tool.
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Tool down"));
    Release(1);
    EXPECT_THAT(Heard(), ElementsAre("Tool up", "Tool click"));
    Step();
    EXPECT_FALSE(PointerEvents::IsPointerOverUI(1));

    Post(InputEvent::Move(At(0, 0).OnScreen()));
    EXPECT_TRUE(PointerEvents::IsPointerOverUI());
}

TEST_F(PointerEventsTest, HitsComeInTheOrderOfDrawingAndObeyFilters) {
    LoadCanvas(R"(
    - {name: Raised, Canvas: {sortingOrder: 1}, Image: {}}
    - {name: Clear, Image: {color: '#00000000', hitPadding: 20}}
    - {name: Mirrored, scale: [-1, 1], rotation: 45, Image: {}}
    - {name: Nothing, scale: 0, Image: {}}
    - {name: Flat, scale: [1, 0], Image: {}}
    - {name: Label, Image: {raycastTarget: false}}
    - {name: Off, Image: {enabled: false}}
    - {name: Group, CanvasGroup: {blocksRaycasts: false}, children: [{name: Grouped, Image: {}}]}
    - {name: Mask, RectMask: {}, RectTransform: {size: 20}, children: [{name: Masked, Image: {}}]}
    - {name: Sunk, Canvas: {sortingLayer: Default, sortingOrder: 9}, Image: {}}
    - {name: Far, position: [0, 0, 200000], Canvas: {sortingOrder: 9}, Image: {}})");
    // Hits run from front to back, later siblings before earlier ones. Sunk comes last in spite of
    // its order of 9, because the sorting layer outweighs the order. Nothing and Flat have a scale
    // of 0 and so no area to hit.
    EXPECT_THAT(HitsAt(0, 0), ElementsAre("Raised", "Masked", "Mirrored", "Clear", "Sunk"));
    // Masked is cut to 10 points either way by its mask. Mirrored, turned by 45 degrees, reaches
    // 50 * 1.414 = 70.7 along the axes but not out to (45, 45). Clear reaches 50 + 20 = 70, so 65
    // hits both and 75 neither.
    EXPECT_THAT(HitsAt(45, 45), ElementsAre("Raised", "Clear", "Sunk"));
    EXPECT_THAT(HitsAt(65, 0), ElementsAre("Mirrored", "Clear"));
    EXPECT_THAT(HitsAt(75, 0), IsEmpty());
}

}  // namespace
}  // namespace corallune
