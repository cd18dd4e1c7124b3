/*
 * Plays the workshop level: smoothing a stone with three tools, putting a crown together from five
 * parts and choosing its jewel. Workshop enters the level in its constructor, and its helpers use
 * a tool and then wait for the slot or for free input. Tests of later steps jump ahead through
 * StartAt and by calling the view controller's own methods. Exact report counts are taken by
 * listening to the same hover event that the tools raise.
 */
#include "engine/render/sprite_renderer.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level/level_fixture.h"
#include "scenes/level3/level_page_manager.h"
#include "shell/pages/unlock_manager.h"
#include "shell/widgets/displays.h"

namespace corallune {
namespace {

class Workshop : public LevelFixture {
protected:
    Workshop() { Enter("Level3"); }

    static Level3::GameViewController& View() { return *Level3::LevelPageManager::Instance->gameViewController; }
    static float AlphaOf(std::string_view name) { return Find<SpriteRenderer>(name).color.a; }

    /// Rubs the stone until the step ends, and gives the number of reports that took.
    int RubStone(
        std::string_view tool, int step, const std::function<void(int)>& afterReport = [](int) {}) {
        const auto reports = std::make_shared<int>(0);
        // Everything is captured by value, because `afterReport` may be a temporary that ends with
        // the call while the listener stays registered.
        Find<CollisionTriggerTool>(tool).onHoverCollisionsEvt.Add(&world, [=] { afterReport(++*reports); });
        Use(tool, "Stone");
        AwaitSlotDone(step);
        return *reports;
    }

    // One name stands for a pair of objects: "Band" carries BandTool to BandPlace.
    void Place(const std::string& part) {
        Use(part + "Tool", part + "Place");
        AwaitInput();
    }

    void OpenJewels() {
        StartAt(3);
        View().onCrownComplete();
        View().SetToolDone(3);
        // Waits for the block first and for its end second. AwaitInput alone would return at once
        // if the block had not begun yet.
        AdvanceUntil(IsLocked);
        AwaitInput();
        Advance(1);
    }
};

TEST_F(Workshop, TheFlameTakes404ReportsAndTheTorchAndThePaper201Each) {
    SkipStory();
    const auto checkStages = [](int report) {
        // Looks only at the reports where one picture gives way to the next: 101, 202 and 303.
        // Report 404 is left out because the step ends there.
        if (report % 101 != 0 || report == 404) return;
        const int stage = report / 101;
        // At report 202 the stage is 2, so stone 1 has faded out, stone 2 is fully visible and
        // stone 3 has not begun. Grind then stands at 0.303, and progress near 202 * 0.0025 =
        // 0.505.
        EXPECT_LE(View().stones[stage - 1]->color.a, 0) << report;
        EXPECT_GE(View().stones[stage]->color.a, 1) << report;
        EXPECT_EQ(View().stones[stage + 1]->color.a, 0) << report;
        EXPECT_NEAR(AlphaOf("Grind"), 0.303f * static_cast<float>(stage - 1), 0.001f) << report;
        EXPECT_EQ(AlphaOf("Crack"), AlphaOf("Grind")) << report;
        EXPECT_NEAR(View().progress->GetProgress("FlameTool"), 0.0025f * static_cast<float>(report), 0.01f);
    };
    EXPECT_EQ(RubStone("FlameTool", 0, checkStages), 404);
    EXPECT_EQ(TimesHeard("Vo/38"), 1);
    EXPECT_FALSE(ObjectAt("FlameTool").FindChild("Fire"));

    EXPECT_EQ(RubStone("TorchTool", 1), 201);
    EXPECT_FALSE(ObjectAt("TorchTool").FindChild("Fire"));
    EXPECT_LE(AlphaOf("Crack"), 0);
    EXPECT_EQ(AlphaOf("Grind"), 1);

    EXPECT_EQ(RubStone("PaperTool", 2), 201);
    EXPECT_LE(AlphaOf("Grind"), 0);
    EXPECT_FALSE(View().progress->Object().IsActive());
    EXPECT_TRUE(View().crownParts->IsActive());
}

TEST_F(Workshop, ThePartsComeOneAtATimeAndTheFinishedCrownOpensTheJewels) {
    StartAt(2);
    View().SetToolDone(2);
    AwaitSlotDone(2);
    // The place in the bar is noted before any part is moved, to check at the end that the used
    // tool has gone back there.
    const Vec3 inTheBar = ObjectAt("BandTool").Position();
    const SceneObject& hand = *Level3::LevelPageManager::Instance->uiController->handTip;

    for (const std::string part : {"Band", "LeftWave", "RightWave", "Scallop", "Gems"}) {
        SCOPED_TRACE(part);
        // Dropped on the way, it goes back and the hand shows the way again.
        Press(ObjectAt(part + "Tool"));
        // Stops away from the part's place, so letting go there must not count. The place stays
        // partly transparent and the hand returns.
        MoveTo(Vec2(-2, -4));
        EXPECT_FALSE(hand.IsActive());
        Release();
        Advance(0.5);
        EXPECT_TRUE(hand.IsActive());
        EXPECT_LT(AlphaOf(part + "Place"), 1);
        // The whole crown stays invisible through all five parts and appears once the last one is
        // in place.
        EXPECT_EQ(AlphaOf("Crown"), 0);

        Place(part);
        EXPECT_EQ(AlphaOf(part + "Place"), 1);
    }
    EXPECT_EQ(AlphaOf("Crown"), 1);
    EXPECT_FALSE(ObjectAt("Stone4").IsActive());
    EXPECT_FALSE(hand.IsActive());
    EXPECT_LT(glm::distance(ObjectAt("BandTool").Position(), inTheBar), 0.001f);

    AwaitSlotDone(3);
    Advance(2.5);
    EXPECT_EQ(TimesHeard("Vo/42"), 1);
    EXPECT_TRUE(ObjectAt("HandClickTip").IsActive());
}

TEST_F(Workshop, TheLastJewelChosenGoesOnHerCrownAndTheStoryOpensTheNextStop) {
    OpenJewels();
    Tap(ObjectAt("Jewel6"));
    // The second choice replaces the first, so the crown must wear the picture of Jewel3.
    Tap(ObjectAt("Jewel3"));
    EXPECT_FALSE(ObjectAt("HandClickTip").IsActive());
    Tap(ObjectAt("CloseBtn"));
    AdvanceUntil([] { return View().finishStory->IsPlaying(); });
    EXPECT_FALSE(View().gaming->IsActive());
    EXPECT_EQ(Find<SpriteRenderer>("WornJewel").sprite->name, "jewel-star");

    Step(2);
    Tap(SceneObject::Named("SkipBtn"));
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 4);
}

TEST_F(Workshop, ConfirmingTwiceCompletesTheSlotOnceAndLeavesInputFree) {
    OpenJewels();
    Tap(ObjectAt("Jewel1"));
    // Forgets what was heard so far, so the counts below cover just the confirmation.
    sounds.clear();
    Tap(ObjectAt("CloseBtn"));
    // Confirms twice more past the button, once through the bar and once through the handler
    // itself. The slot may still be completed once, and no block may be left behind.
    LevelPage::current->UI().HideSecondBar();
    View().OnJewelryConfirm();
    Advance(6);
    EXPECT_EQ(TimesHeard("UI/tool_done"), 1);
    EXPECT_EQ(TimesHeard("Vo/351"), 1);
    EXPECT_EQ(TimesHeard("Vo/352"), 0);
    EXPECT_FALSE(IsLocked());
}

TEST_F(Workshop, AJewelWhoseNameHasNoIndexIsLoggedAndChangesNothing) {
    SceneObject& item = ObjectAt("Jewel1");
    item.name = "Jewel12";
    // A two-digit index must be read whole, as 12 and not as 1 or 2.
    View().OnJewelrySelect(item);
    for (const char* name : {"Gem", "Jewel", "JewelX", "Jewel2b"}) {
        item.name = name;
        View().OnJewelrySelect(item);
        // None of these names ends in a number: "Jewel2b" has a digit, but a letter follows it.
        // The index from Jewel12 has to stay, with one log entry for each of the four.
        EXPECT_EQ(View().jewelrySpriteFrames->displayIndex, 12) << name;
    }
    EXPECT_EQ(log.Count("has no index"), 4);
}

}  // namespace
}  // namespace corallune
