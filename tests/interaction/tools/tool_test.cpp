/*
 * Checks a drag tool that sits in a paged bar, from pick-up through hovering over its targets to
 * the flight home, and the slot that locks, opens or completes it. ToolTest builds the scene
 * afresh for each test; the checks read the notes in the log, the sounds played and the state of
 * the tool. A drag needs time to fly back before the next one starts. Further tests cover the
 * editing aids, icon buttons and the loading of a scene whose tool lacks its drag.
 */
#include "engine/input/application.h"
#include "engine/ui/image.h"
#include "interaction/finger_fixture.h"
#include "interaction/tools/tool_editing_aids.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "shell/widgets/page_view.h"
#include "support/world_test.h"

namespace corallune {
namespace {

constexpr char LOOP[] = "Sounds/Tools/rub";

/// A collision tool at (-2, -4), on the first of a bar's two pages. Its targets overlap around (0.75, 1).
class ToolTest : public FingerFixture {
protected:
    void SetUp() override {
        Load(R"(
    - {name: Rock, position: [1, 1, -5], BoxCollider: {size: 3}}
    - name: Stains
      children:
        - {name: StainA, position: [0.5, 1, -1], BoxCollider: {}, children: [{name: Arrow, active: false}]}
        - {name: StainB, position: [1, 1], BoxCollider: {}, children: [{name: Arrow, active: false}]})",
             R"(
    - name: Bar
      position: [0, -400]
      RectTransform: {size: [600, 140]}
      Image: {}
      PageView: {content: ./Pages, vertical: false}
      children:
        - name: Pages
          RectTransform: {size: [1200, 140], anchor: left, pivot: [0, 0.5]}
          children:
            - name: Page1
              RectTransform: {size: [600, 140], anchor: left, pivot: [0, 0.5]}
              children:
                - name: Sponge
                  position: [-200, 0]
                  Image: {}
                  UIDrag: {releaseAutoBack: true, backEffect: TweenPosition}
                  UIToolCompleteCheck: {doneImage: ./Done, OnClickToolClick: {call: Log.Note, with: open}}
                  CollisionTriggerTool:
                    collidersContainer: Stains
                    draggingTips: [StainA/Arrow, StainB/Arrow]
                    tool_default_Image: ./Picture
                    tool_used_sprite: foam/lather
                    startDragSoundPath: UI/tools_picked
                    startDragVoicePath: Vo/9
                    dragingToolSoundPath: Sounds/Tools/rub
                    onToolStart: {call: Log.Note, with: start}
                    onToolEnd: {call: Log.Note, with: end}
                    onToolClick: {call: Log.Note, with: tap}
                    onHoverCollisionsEvt: {call: Log.Note, with: hover}
                  children:
                    - {name: Picture, Image: {sprite: foam/bubble}}
                    - {name: Done, Image: {}}
            - {name: Page2, position: [600, 0], RectTransform: {size: [600, 140], anchor: left, pivot: [0, 0.5]}})");
        tool = Find<CollisionTriggerTool>("Sponge");
        slot = Find<UIToolCompleteCheck>("Sponge");
    }

    // Tries a press at home and reads the drag flag while the finger is down. The release and the
    // 0.6 s wait bring the tool back, so it is ready for another try, but notes from the press
    // stay in the log for the caller.
    bool CanBePickedUp() {
        Press(home);
        const bool dragging = tool->drager()->isDragging();
        Release();
        Advance(0.6);
        return dragging;
    }

    const Vec2 home{-2, -4}, bothStains{0.75f, 1};
    Ref<CollisionTriggerTool> tool;
    Ref<UIToolCompleteCheck> slot;
};

TEST_F(ToolTest, IsDressedForADragAndUndressedWhenItIsHome) {
    const Image& picture = Find<Image>("Picture");
    const Collider& stain = Find<Collider>("StainA");
    const SceneObject& arrow = ObjectAt("StainA/Arrow");
    EXPECT_FALSE(stain.IsEnabled());

    Press(home);
    EXPECT_THAT(sounds, ElementsAre("UI/tools_picked", LOOP, "Vo/9"));
    // The width tells the sprites apart: 96 for the one worn in use, 64 for the default. It stays
    // at 96 during the flight home and changes back on arrival.
    EXPECT_EQ(picture.GetRect().Width(), 96);
    EXPECT_TRUE(stain.IsEnabled());
    Advance(2);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("start", "end", "end"));
    EXPECT_FALSE(IsLooping(LOOP) || stain.IsEnabled() || arrow.IsActive());
    EXPECT_EQ(picture.GetRect().Width(), 96);
    Advance(0.6);
    EXPECT_EQ(picture.GetRect().Width(), 64);

    sounds.clear();
    Press(home);
    EXPECT_THAT(sounds, ElementsAre("UI/tools_picked", LOOP));
    // Together with the next wait this brackets the moment the tip goes: still shown at 2.9 s into
    // the drag, hidden by 3.1 s.
    Advance(2.9);
    EXPECT_TRUE(arrow.IsActive());
    Advance(0.2);
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(ToolTest, ReportsTheFrontTargetAtEachStepUntilItIsRemoved) {
    const Callback<> done{tool, Note("done")};
    Press(home);
    // Here the tool is over the Rock, which spans -0.5 to 2.5, but off both stains. The Rock is no
    // target, so it gives no hover, and although it lies in front of the stains it does not hide
    // them later either.
    Carry({2, 0});
    EXPECT_THAT(Heard(), ElementsAre("start"));
    Carry(bothStains);
    Heard();
    Step(10);
    Carry(bothStains);
    EXPECT_EQ(TimesHeard("hover"), 24);
    EXPECT_EQ(tool->currentCollider()->Name(), "StainA");

    tool->RemoveCurrentCollider(done, false);
    // A repeated removal before the next hover must take nothing more: two targets less one leaves
    // 1, and StainB has to remain.
    tool->RemoveCurrentCollider(done, false);
    EXPECT_EQ(tool->targetColliderCount, 1);
    EXPECT_FALSE(ObjectAt("StainA/Arrow").IsActive());
    Carry(bothStains);
    const Ref<Collider> second = tool->currentCollider();
    EXPECT_EQ(second->Name(), "StainB");
    Heard();
    tool->RemoveCurrentCollider(done, true);
    Carry(bothStains);
    EXPECT_THAT(Heard(), ElementsAre("done"));
    // The removal with true has the target destroyed as well, so the Ref to it tests false. With
    // no target left the carry adds no hover.
    EXPECT_FALSE(second);
}

TEST_F(ToolTest, CanReportOncePerDrag) {
    tool->sendHoverEvtOnce = true;
    for (int drags = 1; drags <= 2; ++drags) {
        Press(home);
        Carry(bothStains);
        Release();
        Advance(0.6);
        // TimesHeard counts without emptying the list, so the total grows to 2 with the second
        // drag.
        EXPECT_EQ(TimesHeard("hover"), drags);
    }
}

TEST_F(ToolTest, FallsSilentWhenDisabledInTheMiddleOfADrag) {
    tool->onHoverOutCollisionsEvt.Add(tool, Note("out"));
    Press(home);
    EXPECT_GT(TimesHeard("out"), 0);
    Carry(bothStains);
    EXPECT_GT(TimesHeard("hover"), 0);
    Heard();

    tool->SetEnabled(false);
    EXPECT_THAT(Heard(), ElementsAre("end", "end"));
    // The finger is still down and passes both a bare spot and the stains, so neither the out note
    // nor the hover note may come once the tool is disabled.
    for (const Vec2& spot : {home, bothStains, home}) Carry(spot);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ToolTest, AHoverHandlerCanHoldItAndLetItGoAgain) {
    // The handler locks the tool while its own hover report is being sent. From then on the tool
    // hangs where it is: the release brings no end note, and the loop plays on until BackPosition
    // takes it home.
    tool->onHoverCollisionsEvt.Add(tool, [&] { tool->SetDragEnable(false); });
    Press(home);
    Carry(bothStains);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("start", "hover"));
    EXPECT_TRUE(IsLooping(LOOP));

    tool->drager()->BackPosition();
    Advance(0.6);
    EXPECT_FALSE(IsLooping(LOOP));
    EXPECT_FALSE(CanBePickedUp());
    slot->SetTouchEnable(true);
    EXPECT_TRUE(CanBePickedUp());
}

TEST_F(ToolTest, IsMirroredAtTheLeftEdgeUntilTheRightOne) {
    tool->canEdgeFlip = true;
    Press(home);
    // The four points run in order and share one drag. At 19 the picture turns, at 748 it is still
    // turned, and it turns back at 749, so in between the facing depends on the edge last reached.
    for (const auto& [x, facing] : {std::pair{20, 1}, {19, -1}, {748, -1}, {749, 1}}) {
        MoveTo(ScreenPoint{static_cast<float>(x), 100});
        EXPECT_EQ(ObjectAt("Picture").LocalScale().x, facing) << x;
    }
}

TEST_F(ToolTest, ALockedSlotShakesWithoutWanderingAndScrollsTheBar) {
    slot->touchEnable = false;
    // A tap can land while the last shake is still running. If a shake took the shifted place as
    // its home, six taps would push the tool away for good, which the check for home after the
    // unlocked drag would show.
    for (int tap = 0; tap < 6; ++tap) {
        Tap(home);
        EXPECT_THAT(tool->Object().Position(), testing::Not(IsClose(home.x, home.y, 1e-3)));
    }
    EXPECT_EQ(TimesHeard("tap"), 6);
    slot->SetTouchEnable(true);
    Drag(home, {-3.5f, -4}, 3);
    Advance(1);
    EXPECT_THAT(tool->Object().Position(), IsClose(home.x, home.y, 1e-3));
    EXPECT_EQ(Find<PageView>("Bar").currentPage(), 0);

    slot->touchEnable = false;
    Drag(home, {-3.5f, -4}, 3);
    Advance(1);
    EXPECT_EQ(Find<PageView>("Bar").currentPage(), 1);
    // A page is 600 wide and 100 canvas units make one world unit, so showing the second page
    // carries the tool 6 to the left.
    EXPECT_THAT(tool->Object().Position(), IsClose(home.x - 6, home.y));
}

TEST_F(ToolTest, AClickToolOpensInsteadAndADoneSlotShowsItsMark) {
    slot->clickTool = true;
    EXPECT_FALSE(CanBePickedUp());
    EXPECT_THAT(Heard(), ElementsAre("open", "tap"));

    const SceneObject& mark = ObjectAt("Done");
    EXPECT_FALSE(mark.IsActive());
    EXPECT_TRUE(slot->Object().Send("OnComplete"));
    EXPECT_TRUE(slot->Complete());
    Advance(0.45);
    // The mark waits at scale 0, swells past 1 and settles at 1. The last check sees the settled
    // size because CanBePickedUp itself lets 0.6 s pass.
    EXPECT_EQ(mark.LocalScale().x, 0);
    Advance(0.25);
    EXPECT_GT(mark.LocalScale().x, 1);
    EXPECT_FALSE(CanBePickedUp());
    EXPECT_EQ(TimesHeard("open"), 0);
    EXPECT_EQ(mark.LocalScale().x, 1);
}

TEST_F(ToolTest, StaysUsableAfterAJumpThatIsCutShortAndAfterBeingHidden) {
    tool->enableClickAnim = true;
    slot->touchEnable = false;
    Tap(home);
    Step(5);
    EXPECT_NEAR(ObjectAt("Picture").LocalPosition().y, 25, 1);
    tool->ResetAnim();
    Advance(0.5);
    slot->touchEnable = true;
    EXPECT_TRUE(CanBePickedUp());

    Heard();
    ObjectAt("Bar").SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("end", "end"));
    ObjectAt("Bar").SetActive(true);
    EXPECT_TRUE(CanBePickedUp());
}

TEST_F(ToolTest, ComesHomeAndFallsSilentWhateverSmallFingersDo) {
    tool->enableClickAnim = true;
    RandomStream dice(7);
    for (int round = 0; round < 60; ++round) {
        for (int move = 0; move < 25; ++move) {
            const Vec2 anywhere(dice.Range(-3.f, 3.f), dice.Range(-5.f, 2.f));
            // A roll other than 0 aims the press at the tool itself, wherever it is by then, so
            // that drags do get started.
            const Vec2 point = Spot(dice.Range(0, 3) ? Vec2(tool->Object().Position()) : anywhere).OnScreen();
            const int finger = dice.Range(0, 2), action = dice.Range(0, 20);
            if (action < 6)
                Post(InputEvent::Down(point, finger));
            else if (action < 12)
                Post(InputEvent::Move(Spot(anywhere).OnScreen(), finger));
            else if (action < 16)
                Release(finger);
            else if (action < 17)
                LoseFocus();
            else if (action < 18)
                slot->SetTouchEnable(!slot->touchEnable);
            else
                Step(dice.Range(1, 30));
        }
        // Before the checks the round is wound down: losing focus ends the touches, the slot is
        // unlocked, and the first page is shown again, as a locked drag may have scrolled the tool
        // away.
        LoseFocus();
        slot->SetTouchEnable(true);
        Find<PageView>("Bar").ShowPage(0);
        Advance(1.5);
        ASSERT_THAT(tool->Object().Position(), IsClose(home.x, home.y)) << "round " << round;
        ASSERT_FALSE(IsLooping(LOOP)) << "round " << round;
        ASSERT_TRUE(CanBePickedUp()) << "round " << round;
    }
}

TEST_F(ToolTest, TheEditingAidsRewriteToolsWhenTriggered) {
    auto& sound = SceneObject::Create("Aid").Add<ToolSoundChecker>();
    auto& targets = SceneObject::Create("Aid").Add<ToolTargetSetting>();
    // Part of a name is enough: nB is found in StainB and not in StainA, so one collider and its
    // arrow are left.
    targets.toolTargetNames = {"nB"};
    Step();
    EXPECT_EQ(tool->colliders.size(), 2u);
    sound.startCheck = sound.applyData = targets.startCheck = targets.startSetupToolsTarget = true;
    Step();
    EXPECT_EQ(tool->dragingToolSoundPath, "");
    EXPECT_THAT(tool->colliders, ElementsAre(&Find<Collider>("StainB")));
    EXPECT_THAT(tool->draggingTips, ElementsAre(&ObjectAt("StainB/Arrow")));
}

using ToolIconTest = FingerFixture;

TEST_F(ToolIconTest, WithAToggleOnlySwitchingOnCounts) {
    Load("", R"(
    - {name: Plain, Image: {}, ToolIconButton: {onClickEvent: {call: Log.Note, with: plain}}}
    - {name: Pen, position: [200, 0], Image: {}, Toggle: {}, ToolIconButton: {onClickEvent: {call: Log.Note, with: pen}}})");
    // The three taps on the toggle switch it on, off and on, which gives two notes, while the
    // plain button reports both of its taps.
    for (const float x : {0, 0, 2, 2, 2}) Tap({x, 0});
    EXPECT_THAT(Heard(), ElementsAre("plain", "plain", "pen", "pen"));
}

}  // namespace
}  // namespace corallune

namespace corallune {
namespace {

using ToolFiles = WorldTest;

TEST_F(ToolFiles, AToolWithoutTheDragThatCarriesItIsRefusedNamingTheFileThatShouldHoldIt) {
    AddTemplate("Carried", "RectTransform: {size: 50}\nImage: {}\nUIDrag: {}");
    AddTemplate("Dropped", "RectTransform: {size: 50}\nImage: {}");
    // The same one-line scene is loaded twice and differs in the template alone. The first load
    // shows that a UIDrag held by the template satisfies the tool; the second is refused with both
    // the scene and the template named.
    Resources::AddText("scene", "tools", "- {template: Carried, UIToolCompleteCheck: {}}");
    EXPECT_TRUE(Scenes::Load("tools"));
    Resources::AddText("scene", "tools", "- {template: Dropped, UIToolCompleteCheck: {}}");
    EXPECT_FALSE(Scenes::Load("tools"));
    EXPECT_EQ(Application::Current().TakeRefusal(), (Application::Refusal{"tools", "Dropped"}));
    EXPECT_EQ(log.Count("tools:1: UIToolCompleteCheck needs a UIDrag beside it on its object; Dropped should hold it"),
              1);
}

}  // namespace
}  // namespace corallune
