/*
 * Plays whole scenes with painting tools: a finger picks a tool up, rubs it over the paper and
 * lets go, and the tests read the pixels, the check progress and the number of start, end and
 * completion events. The tools work on painters and checkers named in the scene text, so most
 * expected values follow from the pen's width and the five check points. The event counters live
 * in the fixture and run on when a test opens a second scene.
 */
#include "engine/ui/image.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/erasing_tools.h"
#include "interaction/tools/makeup_tool.h"
#include "interaction/tools/scribble_tool.h"
#include "interaction/tools/sprite_scribble_tool.h"
#include "paint_fixture.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/base_page_manager.h"

namespace corallune {
namespace {

class PaintingToolsTest : public PaintFixture {
protected:
    /// The tools are named "Tool" and "Other"; they rest at (-2, 0) and (2, 0), either side of the paper.
    template <class Tool>
    Tool& OpenWith(const std::string& paper, const std::string& tool, const std::string& other = "") {
        // The image is fully transparent so that a tool lying over the paper does not change the
        // pixels that are read.
        const std::string drag =
            ", Image: {color: '#00000000'}, UIDrag: {releaseAutoBack: true, backEffect: Immediately}, ";
        Open(R"(
- {name: Paper, RenderTexturePainter: {)" +
             paper + R"(}, PaintCompleteChecker: {checkData: row, canResetData: true}}
- {name: Second, position: [0, 3], RenderTexturePainter: {}}
- template: Canvas
  children:
    - {template: level/ProgressBar}
    - {name: Hand, active: false, RectTransform: {size: 2}, Image: {raycastTarget: false}}
    - {name: Tool, position: [-200, 0])" +
             drag + tool + R"(}
    - {name: Other, position: [200, 0])" +
             drag + other + "}");
        auto& made = Find<Tool>("Tool");
        made.onToolStart.Add(&made, [this] { ++starts; });
        made.onToolEnd.Add(&made, [this] { ++ends; });
        // The branch is dropped at compile time for other tools, so they can be opened here
        // without having an OnCheckComplete.
        if constexpr (std::is_base_of_v<CoveringTool, Tool>) made.OnCheckComplete.Add(&made, [this] { ++completions; });
        return made;
    }

    /// Slowly enough for the tool to keep up.
    void Rub(Spot from, Spot to) { Drag(from, to, 80); }

    int starts = 0, ends = 0, completions = 0;
};

// The picture has to be in loadedTexture2D before the scene opens, as the tool looks its
// sourceTexPath up there.
TEST_F(PaintingToolsTest, APencilColoursThePictureInAndFillsTheBar) {
    (*BasePageManager::loadedTexture2D)["book/blue.png"] = Resources::Load<Texture>("blue");
    OpenWith<ScribbleTool>("", R"(ScribbleTool: {scribbleMode: DragPen, painterCanvas: Paper, check: Paper, penTex: pen,
        sourceTexPath: book/blue.png, completeRate: 0.8, onToolStart: {call: ProgressBar.showProgress, with: Tool}})");
    Rub({-2, 0}, {0.4f, 0});
    EXPECT_THAT(PixelAt({-1, 0.4f}), LooksLike(BLUE));
    EXPECT_THAT(PixelAt({-1, 0.6f}), LooksLike(BLANK));
    EXPECT_THAT(PixelAt({1.2f, 0}), LooksLike(BLANK));
    // The rub ends at 0.4 and the pen covers 0.375 further, so the points from -1 to 0.5 count: 4
    // of 5 is 0.8. The bar shows this as a share of completeRate, 0.8 / 0.8 = 1, while completion
    // needs more than the rate.
    EXPECT_FLOAT_EQ(Find<ProgressIndicator>("ProgressBar").GetProgress("Tool"), 1);
    EXPECT_EQ(completions, 0) << "exactly the rate is not enough";
    EXPECT_EQ(std::pair(starts, ends), std::pair(1, 2));

    // Both rubs cover the whole row, but completion may be told just once.
    Rub({-2, 0}, {1.4f, 0});
    Rub({-2, 0}, {1.4f, 0});
    EXPECT_EQ(completions, 1);
}

TEST_F(PaintingToolsTest, ASourceThatWasNotPreloadedIsLoggedAndTheOldOneStays) {
    for (const std::string tool : {"ScribbleTool: {scribbleMode: DragPen,", "MakeupTool: {"}) {
        // The tool text leaves its brace open, and the common fields added here close it for both
        // kinds of tool.
        OpenWith<BaseTool>("sourceTexture: red", tool + " painterCanvas: Paper, penTex: pen, sourceTexPath: gone.png}");
        Rub({-2, 0}, {1, 0});
        EXPECT_THAT(PixelAt({0, 0}), LooksLike(RED)) << tool;
    }
    EXPECT_EQ(log.Count("gone.png"), 2);
}

TEST_F(PaintingToolsTest, ATappedToolPaintsUnderAnyFingerUntilItIsPutDown) {
    auto& tool = OpenWith<ScribbleTool>("sourceTexture: blue, penTex: pen", R"(ScribbleTool: {painterCanvas: Paper,
        hand: Hand, penScale: 0.3, dragingToolSoundPath: Sounds/Tools/scribble})");
    const auto sounding = [] { return AudioManager::Instance().GetMusicByPath("Sounds/Tools/scribble") != nullptr; };
    // With dragging off, the tap alone takes the tool in hand, and the strokes below start
    // anywhere on the paper.
    tool.drager()->SetEnabled(false);
    Tap(tool);
    Advance(0.6);
    EXPECT_EQ(Find<Image>("Hand").color.a, 1);

    // A move of 0.09 units is still a touch and no stroke, so it paints nothing and does not end
    // the tool's work.
    Drag({-1, 0.5f}, {-0.91f, 0.5f});
    EXPECT_THAT(PixelAt({-0.95f, 0.5f}), LooksLike(BLANK)) << "within the slack";
    EXPECT_EQ(ends, 0);

    Press({-1, 0});
    MoveTo({1, 0}, 10);
    EXPECT_TRUE(sounding());
    EXPECT_NEAR(ObjectAt("Hand").Position().x, 1, 1e-3);
    // Losing focus stands in for the release: the stroke ends and its sound stops, but the paint
    // stays.
    LoseFocus();
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(BLUE));
    EXPECT_FALSE(sounding());
    EXPECT_EQ(ends, 1);

    // The tool is still in hand after the lost focus, so this tap puts it down and the next drag
    // paints nothing. The tap after that takes it up again.
    Tap(tool);
    Drag({-1, -0.6f}, {1, -0.6f});
    Advance(0.6);
    EXPECT_THAT(PixelAt({0, -0.6f}), LooksLike(BLANK));
    EXPECT_FALSE(ObjectAt("Hand").IsActive());

    Tap(tool);
    Press({-1, 0});
    MoveTo({1, 0}, 3);
    ScribbleTool::DisableCurrentScribbleTool();
    Step();
    EXPECT_FALSE(sounding()) << "put down in mid-stroke";
}

TEST_F(PaintingToolsTest, AResetFadesThePaintAwayAndSparesAStrokeBegunMeanwhile) {
    auto& tool = OpenWith<ScribbleTool>("sourceTexture: blue, penTex: pen",
                                        "ScribbleTool: {scribbleMode: DragPen, painterCanvas: Paper}");
    Rub({-2, 0}, {1.4f, 0});
    tool.ResetStatus();
    // The fade lasts 50 frames: halfway, blue has sunk to 128 over black, and at its end the
    // canvas is given up.
    Step(25);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike({0, 0, 128, 255}, 6));
    Step(25);
    EXPECT_FALSE(Painter().isInited());

    Rub({-2, 0}, {1.4f, 0});
    tool.ResetStatus();
    // This rub outlasts the 50 frames of the fade, whose end must therefore not take away the
    // canvas being painted on. The old paint at x = 1 goes all the same.
    Rub({-2, 0}, {-0.5f, 0});
    EXPECT_THAT(PixelAt({-1, 0}), LooksLike(BLUE));
    EXPECT_THAT(PixelAt({1, 0}), LooksLike(BLANK));
}

TEST_F(PaintingToolsTest, ASpongeScrubsThePictureAwayAndAPencilBringsItBack) {
    // Second has no isAutoInit and so no canvas. The sponge has to pass it over without making one
    // and still clean Paper.
    auto& sponge = OpenWith<ScribbleCleanTool>("sourceTexture: blue, penTex: pen, isAutoInit: true, isShowSource: true",
                                               "ScribbleCleanTool: {painterCanvas: [Paper, Second], check: Paper}",
                                               "ScribbleTool: {scribbleMode: DragPen, painterCanvas: Paper}");
    Rub({-2, 0}, {1.4f, 0});
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(BLANK));
    EXPECT_THAT(PixelAt({0, 0.7f}), LooksLike(BLUE));
    EXPECT_EQ(std::tuple(starts, ends, completions), std::tuple(2, 2, 1));
    EXPECT_FALSE(Painter("Second").isInited());

    // The pencil shares Paper with the sponge and can paint only if the sponge has switched eraser
    // mode off again.
    Rub({2, 0}, {0, 0});
    EXPECT_THAT(PixelAt({1, 0}), LooksLike(BLUE));

    Press(sponge);
    EXPECT_FALSE(BaseTool::currentTool);
    EXPECT_TRUE(Painter().isErase());
    // Switching the object off in mid-hold has to do what a release would: leave eraser mode and
    // tell the end.
    sponge.Object().SetActive(false);
    EXPECT_FALSE(Painter().isErase());
    EXPECT_EQ(ends, 4);
}

TEST_F(PaintingToolsTest, MakeUpReplacesOnlyTheMakeUpThatItPasses) {
    for (const std::string type : {"Scribble", "None", "DrawLine"}) {
        SCOPED_TRACE(type);
        // The counters belong to the fixture and would otherwise carry over from the paint type
        // before.
        starts = ends = 0;
        OpenWith<MakeupTool>("paintType: " + type, "MakeupTool: {painterCanvas: Paper, penTex: pen, sourceTex: white}",
                             R"(MakeupTool: {painterCanvas: Second, sourceTex: red, painterCanvas2: Paper,
                                             sourceTex2: blue, penTex: pen, penScale: 0.5})");
        Rub({-2, 0}, {1.4f, 0});
        EXPECT_EQ(std::pair(starts, ends), std::pair(2, 2));

        const auto expectBlueOverWhite = [] {
            EXPECT_THAT(PixelAt({1, 0}), LooksLike(BLUE));
            // The second tool's pen is half a unit wide and reaches 0.25, so 0.27 lies just
            // outside and must keep the first tool's white.
            EXPECT_THAT(PixelAt({1, 0.27f}), LooksLike(WHITE, 10));
            EXPECT_THAT(PixelAt({-1, 0}), LooksLike(WHITE, 10));
            EXPECT_THAT(PixelAt({-1, 0.7f}), LooksLike(BLANK));
        };
        Press({2, 0});
        MoveTo({0.2f, 0}, 80);
        // Checked before and after the release: what shows during the stroke has to match what is
        // left on the paper when the temporary canvas goes.
        expectBlueOverWhite();
        Release();
        expectBlueOverWhite();
        // Taking the tool up without a stroke must neither change the paper nor leave a temporary
        // canvas.
        Tap({2, 0});
        expectBlueOverWhite();
        EXPECT_FALSE(SceneObject::Find("temp paint canvas"));
    }
}

TEST_F(PaintingToolsTest, MakeUpThatIsCutShortKeepsItsStrokeAndLeavesNoTemporaryCanvas) {
    auto& tool = OpenWith<MakeupTool>("", "MakeupTool: {painterCanvas: Paper, penTex: pen, sourceTex: red}");
    Press(tool);
    MoveTo({1, 0}, 40);
    // No frame is run after this, so the stroke must reach the paper and the temporary canvas must
    // go while the tool is being switched off.
    tool.Object().SetActive(false);
    EXPECT_FALSE(SceneObject::Find("temp paint canvas"));
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(RED));
}

TEST_F(PaintingToolsTest, TheEraserUsesEachStandingPaintersOwnPen) {
    OpenWith<EarserTool>("sourceTexture: blue, brushScale: 20, isErase: true, isAutoInit: true",
                         "EarserTool: {painterCanvas: [Second, Paper]}");
    Rub({-2, 0}, {1, 0});
    // The tool brings no pen, so Paper's brushScale of 20 pixels decides: 0.2 units to each side
    // of the line.
    EXPECT_THAT(PixelAt({0, 0.15f}), LooksLike(BLANK));
    EXPECT_THAT(PixelAt({0, 0.25f}), LooksLike(BLUE));
    EXPECT_EQ(std::pair(starts, ends), std::pair(2, 2));
}

TEST_F(PaintingToolsTest, TheSpriteToolFinishesWhenEveryPainterHasReachedItsRate) {
    Open(R"(
- {name: Paper, RenderTexturePainter: &paper {sourceTexture: blue, penTex: pen, isAutoInit: true},
   PaintCompleteChecker: &check {checkData: row, canResetData: true}}
- {name: Second, position: [1, 0], RenderTexturePainter: *paper, PaintCompleteChecker: *check}
- {name: Brush, position: [-2, 0], BoxCollider: {size: 1}, SpriteDrag: {backEffect: Immediately},
   SpriteScribbleTool: {painters: [Paper, Second], checkOverRate: 0.8}})");
    auto& tool = Find<SpriteScribbleTool>("Brush");
    float progress = 0;
    tool.onProgress = {&tool, [&](float value) { progress = value; }};
    tool.onComplete = {&tool, [this] { ++completions; }};
    Press(tool);
    MoveTo({0.9f, 0}, 80);
    // Paper has all its points. Second stands 1 unit to the right and has those at 0, 0.5 and 1 in
    // the world, 3 of 5. The average 0.8 is raised by 1 - checkOverRate = 0.2, so progress reads
    // 1.
    EXPECT_FLOAT_EQ(progress, 0.2f + (1 + 0.6f) / 2);
    // Full progress is not completion: Second by itself is at 0.6, below the rate of 0.8.
    EXPECT_EQ(completions, 0);
    MoveTo({2.5f, 0}, 40);
    EXPECT_EQ(completions, 1);
    // The finger is still down, so completing the work is what sends the brush home.
    EXPECT_EQ(tool.Object().Position().x, -2);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(BLUE));
}

}  // namespace
}  // namespace corallune
