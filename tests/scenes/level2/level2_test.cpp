/*
 * Plays the dressing room level step by step and checks the exact amount of rubbing, the order of
 * tools, the choice of style, the sliding tool bar and the start story. DressingRoom enters the
 * level in its constructor, so a test body begins inside the start story and either skips it,
 * starts at a later slot or taps through it. Small helpers do one action each and wait for input
 * to come free, because a tool cannot be picked up while the block layer is in use.
 * DressingRoomStory adds the means to go through the story line by line.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/foam_tool.h"
#include "interaction/touch/sprite_touch.h"
#include "scenes/level/level_fixture.h"
#include "scenes/level/level_ui.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"

namespace corallune {
namespace {

class DressingRoom : public LevelFixture {
protected:
    DressingRoom() { Enter("Level2"); }

    // ObjectAt gives a reference, so the name must belong to an object that still exists. For one
    // that has been destroyed the tests ask SceneObject::Find.
    static bool IsShown(std::string_view name) { return ObjectAt(name).IsActive(); }
    static std::string PictureOn(std::string_view name) { return Find<SpriteRenderer>(name).sprite->name; }

    /// Rubs where a target's picture is, measured from the middle of her face, and gives the report at which it went.
    int RubAway(std::string_view toolName, std::string_view targetName, Vec2 onHer) {
        const Ref<SceneObject> target = ObjectAt(targetName);
        auto& tool = Find<CollisionTriggerTool>(toolName);
        // The listener shares ownership of the count, so the number stays valid even if a report
        // arrives after this method has returned.
        const auto reports = std::make_shared<int>(0);
        tool.onHoverCollisionsEvt.Add(target, [reports] { ++*reports; });
        // `onHer` is a point in the space of Sereth and is turned into a world position here. The
        // rubbing ends when the target has been destroyed, not when it has merely faded.
        Rub(toolName, {Vec2(ObjectAt("Sereth").ToWorld().Point(onHer))}, [&] { return !target; });
        Advance(0.5);
        return *reports;
    }

    void Wash() {
        std::vector<Vec2> face;
        // The zone points are relative to the foam, so they are converted once and then used for
        // both tools.
        for (const Vec2& point : Find<FoamTool>("SoapTool").foamZonePoints()) {
            face.emplace_back(ObjectAt("Foam").ToWorld().Point(point));
        }
        for (const char* tool : {"SoapTool", "SprinkTool"}) {
            // Soap comes before water, and each tool goes round all the points until its step
            // blocks input. Input must be free again before the next tool is pressed.
            Rub(tool, face, IsLocked);
            AwaitInput();
        }
    }

    void GiveDrop(std::string_view eye) {
        Use("EyeDropTool", eye);
        AwaitInput();
        Advance(0.5);
    }

    void OpenStyles() {
        Use("RetinaTool", "StyleTarget");
        AwaitInput();
        Advance(1);
    }

    // The bar has to be closed before the tap on Retina. A tap there before that changes nothing,
    // as TheLastStyleChosenStaysOnHerFace shows.
    void ConfirmStyle() {
        Tap(ObjectAt("CloseBtn"));
        AwaitInput();
        Tap(ObjectAt("Retina"));
        AwaitInput();
    }
};

TEST_F(DressingRoom, EachFadingTargetGoesAtItsExactReportAndTheFifthStepOpensTheNextStop) {
    // Starts from a known map level, so that the rise to 3 at the end can be told from progress
    // made earlier.
    UnlockManager::instance().SetMapLevel(2);
    SkipStory();
    Use("WaterTool", "Face");
    AwaitInput();
    EXPECT_EQ(RubAway("CosmeticTool", "WetFace", {0, 1}), 101);
    AwaitSlotDone(0);
    EXPECT_FALSE(SceneObject::Find("CosmeticTool"));

    Wash();
    AwaitSlotDone(1);
    EXPECT_EQ(ObjectAt("Foam").ChildCount(), 1);

    GiveDrop("LeftEyeTarget");
    GiveDrop("RightEyeTarget");
    EXPECT_EQ(RubAway("PaperTool", "LeftTear", {-1.1, -1.3}), 101);
    // One tear of two is gone, so the step is still open and input stays free.
    EXPECT_FALSE(IsLocked());
    // Each report of this tool adds 0.005, and 101 of them make 0.505. The second tear brings the
    // total to 1.01, past the end.
    EXPECT_NEAR(Find<ProgressIndicator>("ProgressBar").GetProgress("PaperTool"), 0.505, 0.001);
    EXPECT_EQ(RubAway("PaperTool", "RightTear", {1.1, -1.3}), 101);
    AwaitSlotDone(2);

    OpenStyles();
    Tap(ObjectAt("Stars"));
    ConfirmStyle();
    const int first = RubAway("RodTool", "LeftGlitter", {-0.9, -1});
    // Only the sum is fixed, because rubbing one side may also work on the other: 51 + 51 would
    // pass, and so would 60 + 42.
    EXPECT_EQ(first + RubAway("RodTool", "RightGlitter", {0.9, -1}), 102);
    AwaitSlotDone(3);
    EXPECT_FALSE(IsShown("RodTool"));

    EXPECT_EQ(RubAway("CombTool", "Hair", {0, 2.2}), 201);
    AwaitSlotDone(4);
    for (const auto& slot : LevelPage::current->View().tools) EXPECT_EQ(slot->Object().LocalScale(), Vec3(1));
    EXPECT_EQ(TimesHeard("Vo/32"), 1);
    EXPECT_EQ(TimesHeard("UI/Shiny"), 12);

    // The level counts only once her closing animation has played.
    Advance(4);
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 2);
    AdvanceUntil([] { return static_cast<bool>(Loading::current); });
    Restart();
    // Read after Restart, so the new map level and the completed play must have outlived it.
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 3);
    EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), 1);
}

TEST_F(DressingRoom, ToolsWorkOnlyInTheirTurn) {
    SkipStory();
    // The soap belongs to the second slot, so dragging it over her face during the first must
    // leave no foam.
    Drag(ObjectAt("SoapTool"), ObjectAt("Nose"), 40);
    EXPECT_EQ(Find<FoamTool>("SoapTool").foamCount(), 0);

    Use("WaterTool", "Face");
    AwaitInput();
    // The water has done its part, and a press on it must no longer start a drag. The slot is not
    // finished either, so the soap stays disabled.
    Press(ObjectAt("WaterTool"));
    MoveTo(ObjectAt("Nose"), 20);
    EXPECT_FALSE(Find<UIDrag>("WaterTool").isDragging());
    EXPECT_FALSE(Find<UIToolCompleteCheck>("SoapTool").touchEnable);
}

TEST_F(DressingRoom, ASecondToolIsHintedAtUnlessHeldAndWorksOnlyWhileItMoves) {
    SkipStory();
    Use("WaterTool", "Face");
    AwaitInput();
    EXPECT_TRUE(IsShown("HandUITip"));

    Press(ObjectAt("CosmeticTool"));
    MoveTo(ObjectAt("Nose"), 40);
    EXPECT_FALSE(IsShown("HandUITip"));
    const auto& bar = Find<ProgressIndicator>("ProgressBar");
    const float rubbed = bar.GetProgress("CosmeticTool");
    EXPECT_GT(rubbed, 0);
    // The tool is still held over her face but does not move. Progress must be exactly equal after
    // 3 s, since time alone adds nothing.
    Advance(3);
    EXPECT_EQ(bar.GetProgress("CosmeticTool"), rubbed);

    // There is no Release here. Losing focus has to end the hold by itself and bring the hand
    // back.
    LoseFocus();
    Advance(0.5);
    EXPECT_TRUE(IsShown("HandUITip"));
}

TEST_F(DressingRoom, EachEyeTakesOneDropAndTheSecondBringsTheTissue) {
    StartAt(2);
    const Vec2 eye(ObjectAt("RightEyeTarget").Position());
    // Lets go straight below the right eye, at y = -3. This must not count as a drop, so the right
    // eye is still sore further down.
    Drag(ObjectAt("EyeDropTool"), {eye.x, -3}, 30);
    Advance(0.5);
    GiveDrop("LeftEyeTarget");
    EXPECT_TRUE(IsShown("LeftEye/Tear"));
    EXPECT_FALSE(IsShown("LeftEye/Soreness"));
    EXPECT_TRUE(IsShown("RightEye/Soreness"));

    // Goes back to the eye that has had its drop. No second drop may sound, and the tissue must
    // not appear for two tries at one eye.
    Drag(ObjectAt("EyeDropTool"), ObjectAt("LeftEye"), 40);
    Advance(3);
    EXPECT_EQ(TimesHeard("Sounds/LV2/drop"), 1);
    EXPECT_FALSE(IsShown("PaperTool"));

    GiveDrop("RightEyeTarget");
    EXPECT_TRUE(IsShown("PaperTool"));
}

TEST_F(DressingRoom, TheLastStyleChosenStaysOnHerFace) {
    StartAt(3);
    OpenStyles();
    EXPECT_FALSE(IsShown("CloseBtn"));
    Tap(ObjectAt("Retina"));
    EXPECT_TRUE(IsShown("Retina")) << "tapped before a style was confirmed";

    // The last style is tapped twice, which must leave it chosen and not switch it off.
    for (const char* choice : {"Rainbow", "Flowers", "Starfish", "Starfish"}) Tap(ObjectAt(choice));
    EXPECT_EQ(PictureOn("Retina"), "style-starfish");
    ConfirmStyle();
    // ConfirmStyle has tapped Retina already, so this is a repeat, and the line "Vo/101" may still
    // be heard just once.
    Tap(ObjectAt("Retina"));
    EXPECT_EQ(PictureOn("WornStyle"), "style-starfish");
    EXPECT_FALSE(IsShown("Retina"));
    EXPECT_TRUE(IsShown("RodTool"));
    EXPECT_EQ(TimesHeard("Vo/101"), 1);
}

TEST_F(DressingRoom, TheToolBarSlidesInWithAtMostSixIconsOneByOne) {
    // The bar's first child is its tray, which never moves.
    for (const int children : {1, 4, 10}) {
        SCOPED_TRACE(children);
        // The constructor has already entered the level, so each pass starts over to get a bar
        // that has not slid in yet.
        Restart();
        Enter("Level2");
        SceneObject& bar = ObjectAt("FirstBar");
        while (bar.ChildCount() > children) bar.Children().back()->SetParent(&ObjectAt("Under"));
        while (bar.ChildCount() < children) SceneObject::Create("Extra", &bar).Add<RectTransform>();
        const auto x = [&](int child) { return bar.Child(child).Need<RectTransform>().AnchoredPosition().x; };
        // The resting places are noted before the skip, because the icons are moved aside as soon
        // as the bar appears.
        std::vector<float> resting;
        for (int child = 0; child < children; ++child) resting.push_back(x(child));

        Tap(SceneObject::Named("SkipBtn"));
        AdvanceUntil([&] { return bar.IsActive(); });
        // The tray is left out and the rest is capped: 1 child gives 0 sliding icons, 4 give 3,
        // and 10 give 6, so that children 7 to 9 stay where they are.
        const int sliding = std::min(children - 1, 6);
        for (int child = 0; child < children; ++child) {
            const bool slides = child >= 1 && child <= sliding;
            EXPECT_EQ(x(child), resting[child] - (slides ? 200.f : 0.f)) << "child " << child;
        }
        AdvanceUntil([&] { return bar.Need<RectTransform>().AnchoredPosition().x == 85; });
        // Once the bar has arrived, input stays blocked for 0.05 s plus 0.1 s per sliding icon:
        // 0.05, 0.35 and 0.65 s for the three sizes.
        EXPECT_NEAR(AdvanceUntil([] { return !IsLocked(); }), 0.05 + 0.1 * sliding, 0.025);
        Advance(0.3);
        for (int child = 0; child < children; ++child) EXPECT_NEAR(x(child), resting[child], 0.01) << "child " << child;
    }
}

TEST_F(DressingRoom, AnotherIconSetTakesTheChoiceBarAndClosingItConfirmsNothing) {
    StartAt(3);
    SceneObject& canvas = ObjectAt("Canvas");
    // A copy of the first set serves as the second. It needs its own name, or lookups such as
    // "MoreStyles/Stars" could not tell the two apart.
    SceneObject& more = ObjectAt("Styles").Copy(&canvas);
    more.name = "MoreStyles";
    Find<LevelUI>("Canvas").SecondIcons.push_back(more.Need<RectTransform>());
    // A button in the scene, bound as a scene binds one, that shows the second set.
    AddTemplate("test/ShowMore",
                "{name: ShowMore, position: [0, 300], RectTransform: {size: 120}, Image: {}, Button: {}}");
    // The binding carries the fixed argument 1, which selects the copy just added to SecondIcons
    // when the button is tapped.
    Template::Create("test/ShowMore", &canvas)
        ->Need<Button>()
        .onClick.bindings.push_back(
            {Find<LevelUI>("Canvas"), "ShowSecondBar", FixedArgument{{}, [set = 1] { return Argument(set); }}});
    const SceneObject& content = ObjectAt("SecondBar/ScrollBar/Viewport/Content");
    const SceneObject& styles = ObjectAt("Styles");

    OpenStyles();
    Tap(ObjectAt("ShowMore"));
    // The set that makes room is kept, not destroyed: it goes back under the canvas, inactive and
    // far off at (2000, 2000).
    EXPECT_EQ(styles.Parent(), &canvas);
    EXPECT_FALSE(styles.IsActive());
    EXPECT_EQ(styles.Need<RectTransform>().AnchoredPosition(), Vec2(2000, 2000));
    EXPECT_THAT(content.Children(), testing::ElementsAre(&more));
    AwaitInput();
    Advance(1);
    Tap(ObjectAt("MoreStyles/Stars"));
    Tap(ObjectAt("CloseBtn"));
    AwaitInput();
    // Waits long enough for a confirmation to show itself. None may come, so input is free and
    // Retina does not take taps.
    Advance(2.5);
    EXPECT_FALSE(IsLocked()) << "the choice was confirmed";
    EXPECT_FALSE(Find<SpriteTouch>("Retina").IsEnabled());
    EXPECT_FALSE(IsShown("SecondBar") || IsShown("CloseBtn"));
    EXPECT_TRUE(IsShown("FirstBar"));
    // Closing also clears the choice, so the set comes up with nothing selected the next time.
    for (const Toggle* toggle : more.GetAllBelow<Toggle>(true)) EXPECT_FALSE(toggle->IsOn()) << toggle->Object().name;

    // The same set again: it is taken out of the bar and put back in.
    Tap(ObjectAt("ShowMore"));
    EXPECT_THAT(content.Children(), testing::ElementsAre(&more));
    EXPECT_TRUE(more.IsActive());
    Advance(2.2);
    EXPECT_EQ(more.Need<RectTransform>().AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(Find<RectTransform>("SecondBar").AnchoredPosition().x, 85);
    EXPECT_FALSE(IsLocked());
}

class DressingRoomStory : public DressingRoom {
protected:
    void Next() {
        // The button takes raycasts only once its line allows going on, so a tap before that would
        // be lost.
        AdvanceUntil([] { return Find<Image>("NextBtn").raycastTarget; });
        Tap(ObjectAt("NextBtn"));
    }
};

TEST_F(DressingRoomStory, TwelveLinesLeadToThePlayAndTheEighthWaitsForHerTears) {
    for (int line = 0; line < 7; ++line) Next();
    EXPECT_EQ(TimesHeard("Sounds/LV2/metal_hit"), 1);
    EXPECT_NEAR(AdvanceUntil([this] { return TimesHeard("Sounds/LV2/sniffling") > 0; }), 2.6, 0.15);
    EXPECT_EQ(TimesHeard("Vo/218"), 0);

    // The remaining five taps, 7 to 11, make twelve, and the play may not show before the last of
    // them.
    for (int line = 7; line < 12; ++line) {
        EXPECT_FALSE(IsShown("Gaming"));
        Next();
    }
    Step(2);
    for (int voice = 211; voice <= 222; ++voice) EXPECT_EQ(TimesHeard(fmt::format("Vo/{}", voice)), 1) << voice;
    EXPECT_TRUE(IsShown("Gaming"));
    EXPECT_EQ(ObjectAt("Stage").LocalScale(), Vec3(0));
    EXPECT_EQ(TimesHeard("Vo/28"), 1);
}

TEST_F(DressingRoomStory, SkippingWhileSheCriesLeavesNoLateLine) {
    for (int line = 0; line < 7; ++line) Next();
    Advance(1);
    SkipStory();
    Advance(5);
    EXPECT_EQ(TimesHeard("Sounds/LV2/sniffling") + TimesHeard("Vo/218"), 0);
}

}  // namespace
}  // namespace corallune
