/*
 * Plays the steps of the level (fireflies, bin, hoe, fire, supper) with simulated fingers and
 * checks what each one leaves behind. The fixture enters the level in its constructor, so anything
 * that alters the content has to run before that. A test then jumps to its step with `StartAt`,
 * drags or rubs tools over their targets, and lets simulated time run until input opens again or a
 * condition holds. Most state is read from the one `GameViewController` that `View()` reaches, and
 * the cooking tests go on inside a popup whose tools appear one after another.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level/level_fixture.h"
#include "scenes/level5/level_page_manager.h"
#include "scenes/level5/make_beef_popup.h"
#include "shell/audio/audio_manager.h"

namespace corallune::Level5 {
namespace {

class Camp : public LevelFixture {
protected:
    Camp() : Camp(nullptr) {}
    /// `before` changes the content before the level is entered.
    explicit Camp(void (*before)()) {
        // This has to come before `Enter`, which brings the level in; a change made later would
        // miss whatever was already read. A null pointer leaves the content as it is.
        if (before) before();
        Enter("Level5");
    }

    static GameViewController& View() { return *LevelPageManager::Instance->gameViewController; }
    static bool IsHandShown() { return LevelPage::current->UI().handTip->IsActive(); }
    static Vec2 PlaceOf(std::string_view name) { return Vec2(ObjectAt(name).Position()); }
    static std::size_t PopupCount() { return SceneObject::FindAll<MakeBeefPopup>().size(); }

    void UseAndWait(std::string_view tool, std::string_view target) {
        Use(tool, target);
        AwaitInput();
        Advance(0.5);
    }

    // Counts from the moment of the call, so reports made earlier are missing from the total. The
    // listener holds its own share of the counter, which therefore stays valid even if the test
    // lets go of the returned pointer first.
    std::shared_ptr<int> CountReports(std::string_view tool) {
        const auto reports = std::make_shared<int>(0);
        Find<CollisionTriggerTool>(tool).onHoverCollisionsEvt.Add(&world, [reports] { ++*reports; });
        return reports;
    }

    // The press gets a frame of its own, and the finger then rests on `spot` for twenty frames, so
    // the release doesn't fall in the same frame as the jump to the new place.
    void DropAt(SceneObject& piece, Vec2 spot) {
        Press(piece);
        Step();
        for (int frame = 0; frame < 20; ++frame) MoveTo(spot);
        Release();
    }

    // Both conditions are needed, because a tool can be visible before it may be dragged, and a
    // drag begun in between would do nothing.
    void AwaitTool(std::string_view name) {
        AdvanceUntil([name] { return ObjectAt(name).IsActive() && Find<UIDrag>(name).canDrag(); });
    }

    void OpenPopup() {
        Tap(ObjectAt("BeefTool"));
        Advance(1);
        AwaitTool("BeefHammerTool");
    }

    // Rubs until the alpha is exactly 1, so the fade must end on that value and not just near it.
    // It then waits for the salt, which makes it unfit for a board with a second target still to
    // beat.
    void BeatBeef() {
        Rub("BeefHammerTool", {Vec2(0)}, [] { return Find<Image>("Beaten").color.a == 1; });
        AwaitTool("SaltTool");
    }
};

TEST_F(Camp, FiveFirefliesLightTheJarAndOnlyTheFirstIsPraised) {
    StartAt(GameViewController::FIREFLIES);
    EXPECT_FALSE(View().maskBanner->IsActive());
    const Vec2 slot = PlaceOf("NetTool");

    for (int caught = 1; caught <= 5; ++caught) {
        // The next tool stays closed through all five catches; the end of the test checks that it
        // has opened.
        EXPECT_FALSE(View().tools[1]->touchEnable);
        const auto& net = Find<CollisionTriggerTool>("NetTool");
        // The target is looked up again in each round, since the one caught last is no longer
        // among the remaining. The rub stops as soon as the catch locks the input, and
        // `AwaitInput` then waits for the lock to go.
        Rub("NetTool", {Vec2(net.RemainingTargets().front()->Object().Position())}, IsLocked);
        AwaitInput();
        Advance(0.5);
        EXPECT_EQ(View().bottleBottom->ChildCount(), caught);
        // Each firefly adds a fifth of the light: three give an alpha of 0.6 and five give 1.
        EXPECT_NEAR(View().bottleLight->color.a, 0.2f * caught, 1e-5);
        EXPECT_LT(glm::distance(PlaceOf("NetTool"), slot), 0.01f);
    }
    AwaitSlotDone(GameViewController::FIREFLIES);

    for (const SceneObject* firefly : View().bottleBottom->Children()) {
        EXPECT_LT(glm::length(Vec2(firefly->LocalPosition())), 0.05f) << firefly->name << " has left the jar";
    }
    EXPECT_EQ(TimesHeard("Vo/88"), 1);
    EXPECT_EQ(TimesHeard("Vo/camp_net"), 1);
    EXPECT_TRUE(View().tools[1]->touchEnable);
}

TEST_F(Camp, RubbishCountsOnlyInThePlacedBinAndTheSixthPieceEndsTheStep) {
    StartAt(GameViewController::BIN);
    // These places are noted before anything moves, as they are what later positions are compared
    // with.
    const Vec2 slot = PlaceOf("BinTool"), grass = PlaceOf("Can"), rim = PlaceOf("BinRim");
    DropAt(ObjectAt("Can"), rim);
    // The comparison is exact and nothing is waited for: without a bin the can must be back at
    // once. The miss further down gets half a second to return and a small tolerance.
    EXPECT_EQ(PlaceOf("Can"), grass) << "there is no bin yet";

    UseAndWait("BinTool", "BinPlace");
    DropAt(ObjectAt("Can"), {0, 2});
    Advance(0.5);
    EXPECT_LT(glm::distance(PlaceOf("Can"), grass), 0.01f);
    EXPECT_EQ(View().rubbishCount, 0);
    EXPECT_TRUE(IsHandShown());

    for (int dropped = 1; dropped <= 6; ++dropped) {
        EXPECT_TRUE(View().trashArmature->Object().IsActive());
        // Taking the first child each time relies on a counted piece leaving the litter; if it
        // stayed, the next round would pick up the same hidden piece.
        SceneObject& piece = View().litter->Child(0);
        // The piece is let go about 0.64 units from the rim, since 0.4 squared plus 0.5 squared is
        // 0.41. It must count all the same and end up on the rim itself.
        DropAt(piece, rim - Vec2(0.4f, 0.5f));
        AwaitInput();
        EXPECT_EQ(View().rubbishCount, dropped);
        EXPECT_LT(glm::distance(Vec2(piece.Position()), rim), 0.01f);
        EXPECT_FALSE(piece.IsActive());
        EXPECT_FALSE(IsHandShown());
    }
    AwaitSlotDone(GameViewController::BIN);
    EXPECT_LT(glm::distance(PlaceOf("BinTool"), slot), 0.01f);
    EXPECT_EQ(ObjectAt("BinTool").LocalScale(), Vec3(1));
}

TEST_F(Camp, EachWeedIsChoppedThreeTimesAndFliesAway) {
    StartAt(GameViewController::HOE);
    for (int left = 2; left >= 0; --left) {
        // The path is built from the name of whichever weed is now first, because the one chopped
        // before has left the parent.
        UseAndWait("HoeTool", "Weeds/" + ObjectAt("Weeds").Child(0).name + "/Target");
        Advance(0.6);
        EXPECT_EQ(ObjectAt("Weeds").ChildCount(), left);
        EXPECT_NEAR(ObjectAt("HoeTool").Angle(), 0, 0.01f);
    }
    AwaitSlotDone(GameViewController::HOE);
    // Three weeds at three chops each make nine.
    EXPECT_EQ(TimesHeard("Sounds/LV5/hoe"), 9);
}

TEST_F(Camp, TheFireIsLitOnceAtTheHundredAndFirstReportOverSeveralDrags) {
    StartAt(GameViewController::FIRE);
    UseAndWait("WoodTool", "WoodPlace");
    EXPECT_TRUE(IsHandShown());
    const auto reports = CountReports("FireStoneTool");

    // The first drag stops halfway, at 50 reports. The bar then stands near 0.5 and must keep that
    // value after the finger lifts, so the second drag needs only the other 51.
    Rub("FireStoneTool", {PlaceOf("FireWood")}, [&] { return *reports == 50; });
    Advance(1);
    EXPECT_FALSE(IsHandShown());
    EXPECT_NEAR(View().progress->progress->fillAmount, 0.5f, 0.02f);
    Rub("FireStoneTool", {PlaceOf("FireWood")}, [] { return View().fire->IsActive(); });
    EXPECT_EQ(*reports, 101);

    // Raises one more report by hand after the fire is lit, the 102nd. The completion sound must
    // still be heard only once, so a late report may not finish the step again.
    Find<CollisionTriggerTool>("FireStoneTool").onHoverCollisionsEvt();
    AwaitSlotDone(GameViewController::FIRE);
    Advance(2);
    EXPECT_EQ(TimesHeard("UI/tool_done"), 1);
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(View().fireStoneTool->Object().IsActive());
    EXPECT_EQ(ObjectAt("WoodTool").LocalScale(), Vec3(1));
    EXPECT_TRUE(View().pan->IsActive());
}

TEST_F(Camp, BeefIsBeatenSeasonedAndCookedAndThenTheFinishStoryStarts) {
    StartAt(GameViewController::SUPPER);
    // The fire step ends with the pan shown, but it isn't played here, so tests that go on to cook
    // switch the pan on themselves.
    View().pan->SetActive(true);
    OpenPopup();
    // The hammer belongs to the popup, so the counter can be attached only once that is open.
    const auto blows = CountReports("BeefHammerTool");
    BeatBeef();
    EXPECT_EQ(*blows, 201);
    // The tolerance accepts any scale from 0.995 to 1.045, so the check doesn't depend on the
    // exact frame at which the picture is caught.
    EXPECT_NEAR(ObjectAt("BeefPicture").LocalScale().x, 1.02f, 0.025f);

    Use("SaltTool", "Salted");
    Advance(2);
    // The sprinkling sound must be playing two seconds in and be gone by the time the pepper can
    // be dragged.
    EXPECT_TRUE(AudioManager::Instance().GetMusicByPath("Sounds/LV5/flavor_powder"));
    AwaitTool("PepperTool");
    EXPECT_EQ(Find<Image>("Salted").color.a, 1);
    EXPECT_FALSE(AudioManager::Instance().GetMusicByPath("Sounds/LV5/flavor_powder"));

    Use("PepperTool", "Peppered");
    // The clock marks the start of cooking. By then the popup is gone, yet input stays locked
    // until the step is done.
    AdvanceUntil([] { return View().clockAudio->IsActive(); });
    EXPECT_EQ(PopupCount(), 0u);
    EXPECT_TRUE(IsLocked());
    // The raw piece is looked at while it still lies over the place of the cooked one; after the
    // step its parent is scaled to nothing.
    const auto& raw = View().beefDone->Child(0).Need<SpriteRenderer>();
    EXPECT_LT(glm::distance(Vec2(raw.Object().Position()), PlaceOf("CookedBeef")), 0.01f);
    EXPECT_EQ(raw.sortingLayer, "Default");

    AwaitSlotDone(GameViewController::SUPPER);
    EXPECT_EQ(View().beef->color.a, 1);
    EXPECT_EQ(View().beefDone->LocalScale(), Vec3(0));
    EXPECT_FALSE(IsLocked());
    AdvanceUntil([] { return View().finishStory->IsPlaying(); });
    EXPECT_EQ(View().beef->Object().LocalScale(), Vec3(0));
}

/// The clock's rig without the clip that it rests in, so that the one that cooks is the first.
class CampClockWithoutRest : public Camp {
protected:
    CampClockWithoutRest()
        : Camp([] {
              // The lambda captures nothing, so it converts to the plain function pointer that
              // `Camp` takes. It edits the rig before the level is entered.
              std::string rig = Resources::Find("rig", "camp_clock")->Read();
              const std::size_t rest = rig.find("  still: {}\n");
              // A failed assertion returns from the lambda here, so `erase` is never called with
              // `npos`.
              ASSERT_NE(rest, std::string::npos);
              // Twelve is the length of the line searched for, with its two leading spaces and the
              // line break.
              Resources::AddText("rig", "camp_clock", rig.erase(rest, 12));
          }) {}
};

TEST_F(CampClockWithoutRest, TheClockPlaysItsCookingClipByNameAndRingsWhereverTheRigListsIt) {
    StartAt(GameViewController::SUPPER);
    View().pan->SetActive(true);
    OpenPopup();
    BeatBeef();
    Use("SaltTool", "Salted");
    AwaitTool("PepperTool");
    Use("PepperTool", "Peppered");
    AwaitSlotDone(GameViewController::SUPPER);
    EXPECT_EQ(TimesHeard("Sounds/Tools/ding"), 1);
}

TEST_F(Camp, TheHammerIsPutAwayOnlyWhenItsLastTargetIsBeaten) {
    StartAt(GameViewController::SUPPER);
    OpenPopup();
    // A second piece of beef on the board, above the first.
    SceneObject& second = ObjectAt("Beaten").Copy(ObjectAt("Beaten").Parent());
    second.name = "BeatenToo";
    second.Need<RectTransform>().SetAnchoredPosition({0, 320});
    Find<CollisionTriggerTool>("BeefHammerTool").AddCollider(second.Need<Collider>(), SceneObject::Create("Tip"));

    // `BeatBeef` can't be used here, as it would wait for salt that must not come while a target
    // is left.
    Rub("BeefHammerTool", {PlaceOf("Beaten")}, [] { return Find<Image>("Beaten").color.a == 1; });
    // Two seconds give a mistaken hand-over to the salt the time to show itself.
    Advance(2);
    EXPECT_FALSE(ObjectAt("SaltTool").IsActive());
    EXPECT_TRUE(Find<UIDrag>("BeefHammerTool").canDrag());
    EXPECT_EQ(Find<Image>("BeatenToo").color.a, 0);

    Rub("BeefHammerTool", {PlaceOf("BeatenToo")}, [] { return Find<Image>("BeatenToo").color.a == 1; });
    AwaitTool("SaltTool");
    EXPECT_EQ(TimesHeard("UI/Shiny"), 2);
}

TEST_F(Camp, TwoFingersOnTheBeefOpenOnePopupAndClosingItEarlyStartsOver) {
    StartAt(GameViewController::SUPPER);
    // Two clicks reach the handler directly with no frame between them, and `OpenPopup` adds a tap
    // of its own. Together they may make only one popup.
    View().OnBeefClick(ObjectAt("BeefTool"));
    View().OnBeefClick(ObjectAt("BeefTool"));
    OpenPopup();
    EXPECT_EQ(PopupCount(), 1u);

    BeatBeef();
    Tap(ObjectAt("MakeBeefPopup/Container/Board/CloseBtn"));
    AdvanceUntil([] { return PopupCount() == 0; });
    Step();
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(View().beefDone->ChildCount(), 0);

    OpenPopup();
    // The popup opened anew shows unbeaten beef, so no progress is carried over from the one that
    // was closed.
    EXPECT_EQ(Find<Image>("Beaten").color.a, 0);
}

TEST_F(Camp, AFingerWaitingOnTheCloseButtonCannotCutTheSaltShort) {
    StartAt(GameViewController::SUPPER);
    OpenPopup();
    BeatBeef();

    // Finger 1 goes down while the button may still be used and comes up after the salting has
    // begun. The release must not close the popup, which shows in the pepper still arriving.
    Press(ObjectAt("MakeBeefPopup/Container/Board/CloseBtn"), 1);
    Use("SaltTool", "Salted");
    Release(1);

    AwaitTool("PepperTool");
    EXPECT_FALSE(IsLocked());
}

TEST_F(Camp, TheZoomGoesInAfterItsDelayAndComesBack) {
    StartAt(GameViewController::FIREFLIES);
    int arrivals = 0;
    const Callback<> arrived(&world, [&] { ++arrivals; });
    // The zoom in is a routine and has to be run, while `ZoomOut` is called directly. Both report
    // to the same callback, so the count goes from 1 to 2.
    View().Run(View().ZoomInCamera(1, arrived));
    Advance(0.9);
    // At 0.9 seconds the delay of 1 second isn't over yet, so the scale must be untouched.
    EXPECT_EQ(View().container->LocalScale(), Vec3(1));
    AdvanceUntil([&] { return arrivals == 1; });
    EXPECT_EQ(View().container->LocalScale(), Vec3(1.8f));

    View().ZoomOut(arrived);
    AdvanceUntil([&] { return arrivals == 2; });
    EXPECT_EQ(View().container->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace corallune::Level5
