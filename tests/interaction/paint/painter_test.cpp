/*
 * Paints strokes onto a canvas in a loaded scene and reads single screen pixels to see where paint
 * landed, then checks the separate component that measures how many check points a stroke has
 * covered. Strokes are given in world points and turned into screen points by the fixture. At the
 * default scale 100 pixels make one unit, so the 300 x 200 pictures reach 1.5 units to either side
 * and 1 unit up and down, and the sample coordinates follow from that.
 */
#include "paint_fixture.h"

namespace corallune {
namespace {

class PainterTest : public PaintFixture {
protected:
    // The fields go inside the painter's braces and the placement before them, so a placement has
    // to end with its own comma.
    RenderTexturePainter& OpenPaper(const std::string& fields, const std::string& placement = "") {
        Open("- {name: Paper, " + placement + " RenderTexturePainter: {isAutoInit: true, " + fields + "}}");
        return Painter();
    }
};

TEST_F(PainterTest, EveryTypeAndPenPaintsWhereTheStrokeGoesOnATurnedFineCanvas) {
    const std::pair<std::string, Pixel> types[] = {{"Scribble", BLUE}, {"DrawLine", RED}, {"None", RED}};
    for (const auto& [type, paint] : types) {
        for (const std::string vector : {"true", "false"}) {
            SCOPED_TRACE(type + " " + vector);
            auto& painter =
                OpenPaper("sourceTexture: blue, penTex: pen, brushScale: 0.4, pixelsPerUnit: 200, paintType: " + type +
                              ", useVectorGraphic: " + vector,
                          "position: [1, 1], rotation: 90, scale: 2,");
            // The pen is 100 x 0.4 / 200 = 0.2 units wide, doubled by the scale to 0.4, so it
            // reaches 0.2 from the line x = 1.5: 1.35 is painted and 1.25 is not. Turned by 90
            // degrees, the canvas is 3 units tall around y = 1 and ends at 2.5.
            Stroke(painter, {{0.5f, 0}});
            Stroke(painter, {{1.5f, 1.5f}, {1.5f, 3}, {1.5f, 2}});

            EXPECT_THAT(PixelAt({1.35f, 2}), LooksLike(paint));
            EXPECT_THAT(PixelAt({1.25f, 2}), LooksLike(BLANK)) << "beside the pen";
            EXPECT_THAT(PixelAt({1.5f, 2.55f}), LooksLike(BLANK)) << "beyond the canvas";
            EXPECT_THAT(PixelAt({0.5f, 0}), LooksLike(BLANK)) << "a touch that never moved";
            // Halfway from the lone touch at (0.5, 0) to the start of the next stroke at (1.5,
            // 1.5), where paint would show if EndDraw did not part them.
            EXPECT_THAT(PixelAt({1, 0.75f}), LooksLike(BLANK)) << "between two strokes";
        }
    }
}

TEST_F(PainterTest, StampsStartAtThePreviousPointAndStopShortOfTheCurrentOne) {
    auto& painter =
        OpenPaper("paintType: DrawLine, penTex: pen, brushScale: 0.1, drawLerpDamp: 2, useVectorGraphic: false");
    // The pen is 0.1 wide and its stamps fall 0.2 apart, at 0, 0.2, 0.4, 0.6 and 0.8. A stamp on
    // the end point 0.99 would also colour x = 1, so the blank there shows that none is set on it.
    Stroke(painter, {{0, 0}, {0.99f, 0}});
    for (int tenth = 0; tenth <= 10; ++tenth) {
        EXPECT_THAT(PixelAt({tenth / 10.f, 0}), LooksLike(tenth % 2 == 0 && tenth < 10 ? RED : BLANK)) << tenth;
    }
}

TEST_F(PainterTest, AStepOfNothingDrawsNothingAndIsLoggedOnce) {
    // A scene can't give a step of 0, but the code may.
    for (const bool noStep : {true, false}) {
        auto& painter = OpenPaper(std::string("paintType: DrawLine, useVectorGraphic: false, ") +
                                  (noStep ? "penTex: pen" : "brushScale: 1"));
        if (noStep) painter.drawLerpDamp = 0;
        Stroke(painter, {{-1, 0}, {0, 0}, {1, 0}});
        EXPECT_THAT(PixelAt({0, 0}), LooksLike(BLANK));
    }
    // One message from each of the two painters, though each stroke has two moves that could have
    // logged it.
    EXPECT_EQ(log.Count("to stamp with"), 2);
}

TEST_F(PainterTest, TheColourfulLineGoesRoundItsListFromTheSecondColour) {
    auto& painter = OpenPaper(R"(paintType: DrawColorfulLine, penTex: pen, brushScale: 0.2, colorChangeRate: 100,
        paintColorful: ["#ff0000", "#0000ff", "#ffffff"])");
    Stroke(painter, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}});
    // The three moves show the third, first and second entries of the list, so it wraps round
    // after its end.
    EXPECT_THAT(PixelAt({-1.5f, 0}), LooksLike(WHITE));
    EXPECT_THAT(PixelAt({-0.5f, 0}), LooksLike(RED));
    EXPECT_THAT(PixelAt({0.5f, 0}), LooksLike(BLUE));

    // One entry leaves nothing to change to, so the blue that the last stroke ended with stays.
    painter.paintColorful = {Color::White()};
    Stroke(painter, {{-1, 1}, {1, 1}});
    EXPECT_THAT(PixelAt({0, 1}), LooksLike(BLUE)) << "too short a list keeps the pen's colour";
}

TEST_F(PainterTest, AFilledCanvasShowsItsPictureUprightAndTranslucentPaintKeepsItsColour) {
    Bitmap picture(300, 200, {0, 0, 255, 128});
    // Bitmap rows count from the bottom: rows 100 to 199 are the upper half, as the samples at y =
    // 0.5 confirm.
    for (int x = 0; x < 300; ++x) {
        for (int y = 100; y < 200; ++y) picture.At(x, y) = x < 150 ? RED : Pixel{255, 255, 255, 128};
    }
    AddPicture("mixed", picture);
    for (const std::string type : {"Scribble", "DrawLine", "None"}) {
        SCOPED_TRACE(type);
        auto& painter = OpenPaper("sourceTexture: mixed, isShowSource: true, paintType: " + type);
        EXPECT_THAT(PixelAt({-1, 0.5f}), LooksLike(RED));
        // White at alpha 128 over the black screen gives 255 x 128 / 255 = 128 in each channel.
        EXPECT_THAT(PixelAt({1, 0.5f}), LooksLike({128, 128, 128, 255}));
        EXPECT_THAT(PixelAt({0, -0.5f}), LooksLike({0, 0, 128, 255}));
        // The canvas itself keeps the full 255 of blue beside its alpha of 128; the darkening
        // belongs to the screen, and doing it here as well would darken the paint twice.
        EXPECT_THAT(painter.renderTexture()->Read().At(10, 10), LooksLike({0, 0, 255, 128}));
        painter.ClearCanvas();
        EXPECT_EQ(painter.renderTexture()->Read().At(10, 10), Pixel{});
    }
}

TEST_F(PainterTest, TheMaskLimitsWhatShowsAndEraserModeSwitchesBothWays) {
    // Two pixels stretched over the whole canvas, so the border between shown and hidden runs
    // through x = 0.
    Bitmap leftHalf(2, 1);
    leftHalf.At(0, 0) = WHITE;
    AddPicture("mask", leftHalf);
    auto& painter = OpenPaper("sourceTexture: blue, maskTexture: mask, isErase: true, penTex: pen");
    EXPECT_THAT(PixelAt({-1, 0}), LooksLike(BLUE)) << "an eraser starts with a full canvas";
    EXPECT_THAT(PixelAt({1, 0}), LooksLike(BLANK));
    painter.ClickDraw(Spot(-1, 0).OnScreen());
    EXPECT_THAT(PixelAt({-1, 0}), LooksLike(BLANK));
    painter.SetIsErase(false);
    // The pen is 1 unit wide and would reach from -2.1 to -1.1, yet nothing is painted at -1.3,
    // because the centre lies beyond the edge at -1.5.
    painter.ClickDraw(Spot(-1.6f, 0).OnScreen());
    EXPECT_THAT(PixelAt({-1.3f, 0}), LooksLike(BLANK)) << "a stamp centred off the canvas";
    painter.ClickDraw(Spot(-1, 0).OnScreen());
    EXPECT_THAT(PixelAt({-1, 0}), LooksLike(BLUE));
}

TEST_F(PainterTest, ACanvasCanBeRebuiltAndCopiedAndLeavesNoTextureBehind) {
    auto& painter = OpenPaper("paintType: DrawLine, brushScale: 20");
    // Taken with one canvas standing, as the measure for the end of the test, when the copy's
    // canvas is again the only one.
    const int withOneCanvas = Texture::LiveCount();
    Stroke(painter, {{-1, 0}, {1, 0}});
    // Neither a second Init nor a new width may lose the paint that is already there.
    painter.Init();
    painter.SetCanvasWidth(1);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(RED));

    painter.Dispose();
    // Drawn while there is no canvas; the stroke must not turn up on the one that Init makes next.
    Stroke(painter, {{-1, 0}, {1, 0}});
    painter.Init();
    Step();
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(BLANK));

    auto& copy = painter.Object().Copy(nullptr).Need<RenderTexturePainter>();
    painter.Object().Destroy();
    Step(2);
    Stroke(copy, {{-1, 0}, {1, 0}});
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(RED));
    EXPECT_EQ(Texture::LiveCount(), withOneCanvas);
}

TEST_F(PainterTest, TheSampleDrawsUnderAFinger) {
    OpenPaper("paintType: DrawLine, brushScale: 20", "Samples::Test: {painter: .},");
    Drag({-1, 0}, {1, 0});
    Drag({1, 2}, {-1, 2});
    // The second drag starts at (1, 2), so (1, 1) lies halfway from the end of the first and would
    // be red if the two were joined.
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(RED));
    EXPECT_THAT(PixelAt({1, 1}), LooksLike(BLANK));
}

using CheckerTest = PaintFixture;

TEST_F(CheckerTest, CoversWithinThreeEighthsOfThePenAtAnyResolution) {
    for (const std::string pen : {"brushScale: 1", "brushScale: 1.5, pixelsPerUnit: 150"}) {
        Open("- {name: Paper, RenderTexturePainter: {penTex: pen, " + pen +
             "}, PaintCompleteChecker: {checkData: row, canResetData: true}}");
        auto& checker = Checker();
        Stroke(checker, {{0, 0}});
        // Both pens are 1 unit wide, as 100 x 1.5 / 150 = 1 too, so the reach is 0.375: a line at
        // 0.38 misses the points and one at 0.37 takes them all.
        Stroke(checker, {{-1, 0.38f}, {1.2f, 0.38f}});
        EXPECT_EQ(checker.Progress(), 0);
        Stroke(checker, {{-1, 0.37f}, {1.2f, 0.37f}});
        EXPECT_EQ(checker.Progress(), 1);
        // With true as its last argument the click uncovers. The points at 0 and 0.5 lie within
        // 0.375 of x = 0.25, which leaves 3 of 5.
        checker.ClickDraw(Spot(0.25f, 0).OnScreen(), nullptr, true);
        EXPECT_FLOAT_EQ(checker.Progress(), 0.6f);
    }
    // A key is x, a plus sign and y. The cell is 50 pixels or 0.5 units wide, centred on its
    // point, and the painter's 150 pixels per unit do not change it.
    EXPECT_EQ(Checker().GetGridsDic()->at("-0.5+0"), (Rect{-0.75f, -0.25f, 0.5f, 0.5f}));
}

TEST_F(CheckerTest, SharedPointsAreUsedUpAndNoneAtAllCountAsCovered) {
    Open("- {name: Paper, RenderTexturePainter: {penTex: pen}, PaintCompleteChecker: {checkData: row}}");
    auto& checker = Checker();
    Stroke(checker, {{-1, 0}, {-0.2f, 0}});
    // Without canResetData, Reset takes the covered points out of the loaded list itself: two are
    // gone and progress starts again from the three that are left.
    checker.Reset();
    EXPECT_EQ(checker.checkData->checkPoints.size(), 3u);
    EXPECT_EQ(checker.Progress(), 0);
    Stroke(checker, {{0, 0}, {1.2f, 0}});
    checker.Reset();
    EXPECT_EQ(checker.Progress(), 1);
}

TEST_F(CheckerTest, WithoutAPenItCoversNothingAndSaysSoOnce) {
    Open("- {name: Paper, RenderTexturePainter: {}, PaintCompleteChecker: {checkData: row}}");
    Stroke(Checker(), {{-1, 0}, {0, 0}, {1, 0}});
    EXPECT_EQ(Checker().Progress(), 0);
    EXPECT_EQ(log.Count("no pen"), 1);
}

}  // namespace
}  // namespace corallune
