/*
 * Lays foam bubbles on a row of points with a soap tool, washes them off with a shower, and
 * follows the notes, sounds and progress that the tools send. The shower works on what its soap
 * has laid, so each wash comes after a soaping. Tests with many points sweep slowly, while the
 * completion test widens the cells so that one tap reaches the whole row. The canvas tools are
 * tried first and their sprite counterparts last.
 */
#include "engine/render/particle_system.h"
#include "interaction/finger_fixture.h"
#include "interaction/tools/foam_clean_tool.h"
#include "interaction/tools/sprite_foam_tools.h"

namespace corallune {
namespace {

using testing::FloatEq;
using testing::SizeIs;

/// Ten points in a row, from (-1, 1) to (1.25, 1) in the world.
class FoamTest : public FingerFixture {
protected:
    FoamTest() {
        // The numbers are spaced so that 8 of the 10 points make exactly the 0.8 of
        // addFoamCompleteRate.
        std::string points;
        for (int i = 0; i < 10; ++i) points += fmt::format("[{}, 0], ", i * 0.25 - 1);
        Resources::AddText("data", "row", "{gridSize: 30, checkPoints: [" + points + "]}");
        Resources::AddText("data", "bare", "{gridSize: 30, checkPoints: []}");
    }

    void LoadTools(const std::string& soapClass, const std::string& showerClass, const std::string& area = "row") {
        // The text goes through fmt, so each brace meant for the scene is doubled and a single
        // pair marks a place to fill in. The shower starts inactive, and tests switch it on once
        // the soap is done.
        Load(HAIR, fmt::format(R"(
    - name: Soap
      position: [-200, 100]
      Image: {{}}
      UIDrag: {{releaseAutoBack: true}}
      {}: {{checkData: {}, foamTemplate: Bubble, foamAddContainer: Hair, addFoamCompleteRate: 0.8,
           addFoamSoundPath: Sounds/Tools/bubble, onAddComplete: {{call: Log.Note, with: soaped}}}}
    - name: Shower
      active: false
      position: [300, 100]
      Image: {{}}
      UIDrag: {{releaseAutoBack: true, backEffect: TweenPosition, triggerRadius: 0.3}}
      ParticleSystem: {{playOnWake: false, loop: true}}
      {})",
                               soapClass, area, showerClass));
    }

    /// Slowly, so that no point is skipped.
    void Sweep(const char* tool, float toX) {
        Press(ObjectAt(tool));
        MoveTo({toX, 1}, 60);
        Carry({toX, 1});
        Release();
    }

    static int Bubbles() { return ObjectAt("Hair").ChildCount(); }

    static constexpr char HAIR[] = R"(
    - {name: Hair, position: [0, 1]}
    - {name: Bubble, active: false, SpriteRenderer: {sprite: foam/lather}})";
    static constexpr char SHOWER[] = R"(FoamCleanTool:
        {foamTools: [Soap], showProgress: true, showerParticle: ., onCleanComplete: {call: Log.Note, with: rinsed},
         onToolStart: {call: Log.Note, with: start}, onToolEnd: {call: Log.Note, with: end}})";
};

TEST_F(FoamTest, AnAreaWhoseGridHasNoSizeIsRefusedAsItLoads) {
    // Else no touch would reach a point, and the level would wait at its first tool for ever.
    for (const char* grid : {"0", "[30, 0]", "-30"}) {
        Resources::AddText("data", "flat", fmt::format("{{gridSize: {}, checkPoints: [[0, 0]]}}", grid));
        EXPECT_FALSE(Resources::Load<ScribbleCheckData>("flat")) << grid;
    }
    EXPECT_EQ(log.Count("flat:1: \"gridSize\" must be above 0, not "), 3);
}

TEST_F(FoamTest, IsLaidOnceOnEachPointAndWashedOff) {
    LoadTools("FoamTool", SHOWER);
    const Pixel bare = PixelAt({-0.5f, 1});
    Sweep("Soap", -0.2f);
    // The same stretch again: points that already have a bubble must not get a second one, so the
    // count stays at 5.
    Sweep("Soap", -0.2f);
    EXPECT_EQ(Bubbles(), 5);
    EXPECT_THAT(Heard(), IsEmpty());
    Sweep("Soap", 2);
    EXPECT_THAT(Heard(), ElementsAre("soaped"));
    EXPECT_THAT(sounds, SizeIs(10));
    ASSERT_THAT(Progress("Soap"), SizeIs(10));
    // The eighth bubble makes 8 / (10 x 0.8) = 1, so the step is complete while two points are
    // still free, and the sweep goes on to fill them.
    EXPECT_EQ(Progress("Soap")[7], 1);
    // The key is x, a minus sign and y, for the point at (-0.75, 0).
    EXPECT_TRUE(Find<FoamTool>("Soap").foamsDictionary.contains("-0.75-0"));
    EXPECT_THAT(PixelAt({-0.5f, 1}), LooksLike({215, 235, 250, 255}, 85));
    // Later bubbles lie nearer to the camera, so that overlapping ones have a settled order.
    EXPECT_LT(ObjectAt("Hair").Child(9).Position().z, ObjectAt("Hair").Child(8).Position().z);

    ObjectAt("Shower").SetActive(true);
    Sweep("Shower", 0.75f);
    // The shower reaches 0.3 beyond x = 0.75 and takes the points at 1.25, 1, 0.75 and 0.5: 4 of
    // 10 bubbles.
    EXPECT_THAT(Progress("Shower").back(), FloatEq(0.4f));
    EXPECT_TRUE(Find<ParticleSystem>("Shower").IsPlaying());
    Advance(0.6);
    EXPECT_FALSE(Find<ParticleSystem>("Shower").IsPlaying());
    EXPECT_EQ(Bubbles(), 6);
    // Reading the notes empties the list, so the next check sees those of the second sweep alone.
    Heard();
    Sweep("Shower", -3);
    EXPECT_THAT(Heard(), ElementsAre("start", "start", "rinsed", "end", "end"));
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_THAT(PixelAt({-0.5f, 1}), LooksLike(bare));
}

TEST_F(FoamTest, TheCompletingBubbleEndsItsStepAndCompletionNeverComesAgain) {
    LoadTools("FoamTool", SHOWER);
    auto& soap = Find<FoamTool>("Soap");
    // Cells 1000 pixels wide put the whole row within reach of one tap.
    soap.checkData->gridSize.x = 1000;
    Tap(soap);
    // The eighth bubble completes the work and ends the step at once, though the tap reaches ten
    // points.
    EXPECT_EQ(soap.foamCount(), 8);

    soap.keepStatus = true;
    soap.ResetStatus();
    EXPECT_EQ(soap.foamCount(), 8);
    soap.keepStatus = false;
    soap.ResetStatus();
    Advance(0.3);
    EXPECT_EQ(Bubbles(), 0);
    Tap(soap);
    // Completion was told before and does not come again, so nothing cuts this step short and all
    // ten points are filled. The reset in between does not bring it back.
    EXPECT_EQ(soap.foamCount(), 10);
    EXPECT_THAT(Heard(), ElementsAre("soaped"));
}

TEST_F(FoamTest, OnlySoapBubblesBreatheAndReportProgress) {
    for (const bool group : {true, false}) {
        LoadTools(group ? "FoamGroupTool" : "FoamTool", "");
        Sweep("Soap", -1.2f);
        Advance(0.4);
        // Sizes are taken 0.2 s apart: a breathing bubble has changed by then, while one of the
        // group tool has settled.
        const float size = ObjectAt("Hair").Child(0).LocalScale().x;
        Advance(0.2);
        EXPECT_NEAR(size, 1, 0.8);
        EXPECT_EQ(ObjectAt("Hair").Child(0).LocalScale().x == size, group);
        EXPECT_EQ(Progress("Soap").empty(), group);
    }
}

TEST_F(FoamTest, NothingToDoCountsAsDone) {
    LoadTools("FoamTool", SHOWER, "bare");
    ObjectAt("Shower").SetActive(true);
    Tap(ObjectAt("Soap"));
    Tap(ObjectAt("Shower"));
    // With no points at all, progress goes straight to 1 instead of dividing by zero. The soap
    // then reports its completion, but the shower does not.
    EXPECT_THAT(Progress("Soap"), ElementsAre(1));
    EXPECT_THAT(Progress("Shower"), ElementsAre(1));
    EXPECT_EQ(TimesHeard("soaped"), 1);
    EXPECT_EQ(TimesHeard("rinsed"), 0);
}

TEST_F(FoamTest, TheSpriteTwinsFinishByThemselvesAndReportWhenHome) {
    Load(HAIR + std::string(R"(
    - name: Soap
      position: [-2, 1]
      BoxCollider: {}
      SpriteDrag: {backEffect: TweenPosition}
      SpriteFoamTool: {checkData: row, foamTemplate: Bubble, foamAddContainer: Hair, dragingToolSoundPath: Sounds/Tools/rub}
    - name: Shower
      position: [3, 1]
      BoxCollider: {}
      SpriteDrag: {backEffect: TweenPosition}
      SpriteFoamCleanTool: {foamTool: Soap, maxY: 1, tip: ./Tip, draggingTip: ./Trail}
      children: [{name: Tip}, {name: Trail, active: false}])"));
    auto& soap = Find<SpriteFoamTool>("Soap");
    auto& shower = Find<SpriteFoamCleanTool>("Shower");
    float progress = 0;
    soap.onProgress = {&world, [&](float value) { progress = value; }};
    soap.onComplete = {&world, Note("soaped")};
    shower.onComplete = {&world, Note("rinsed")};

    Sweep("Soap", 2);
    // The sweep passes the whole row, but the tool stops by itself at nine bubbles, which also
    // ends its sound.
    EXPECT_EQ(soap.foamCount(), 9);
    EXPECT_THAT(progress, FloatEq(0.9f));
    EXPECT_FALSE(IsLooping("Sounds/Tools/rub"));
    Advance(0.6);
    EXPECT_THAT(soap.Object().Position(), IsClose(-2, 1));

    Press(shower);
    MoveTo({3, 4}, 5);
    // The finger is at y = 4, and maxY holds the shower at 1, level with the foam.
    EXPECT_EQ(shower.Object().Position().y, 1);
    EXPECT_TRUE(ObjectAt("Trail").IsActive());
    ObjectAt("Tip").SetActive(true);  // As a hint that the scene shows again.
    MoveTo({-3, 4}, 60);
    // The shower finishes during the move, before any release, and has to hide both children, even
    // the Tip that was switched on from outside.
    EXPECT_FALSE(ObjectAt("Tip").IsActive() || ObjectAt("Trail").IsActive());
    Release();
    Advance(0.6);
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(Heard(), ElementsAre("soaped", "rinsed"));
    Drag(shower, {0, 0});
    // Read right after the drag, with no time to fly back: a finished shower no longer follows the
    // finger.
    EXPECT_THAT(shower.Object().Position(), IsClose(3, 1));
}

}  // namespace
}  // namespace corallune
