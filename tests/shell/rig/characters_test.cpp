/*
 * Loads the game's own characters and checks them as they appear on the screen: whose mouth moves
 * while a voice sounds, how many draw calls a figure costs, and whether it looks the same on a
 * canvas as in the world. The mouth and eye checks gather picture names over a span of time, the
 * others read pixels.
 */
#include <set>

#include "engine/render/drawing.h"
#include "shell/rig/armature.h"
#include "shell/rig/sprite_frame.h"
#include "support/screen_test.h"

namespace corallune::Rig2D {
namespace {

class CharactersTest : public ScreenTest {
protected:
    static std::string PictureOf(std::string_view slot) { return Find<SpriteFrame>(slot).frame()->name; }

    // Moves the clock on by the given time and gathers the different pictures seen on the way, so
    // calls in a row look at successive spans. One picture means a still slot. A span of zero or
    // less gives an empty set.
    std::set<std::string> PicturesDuring(double seconds, std::string_view slot) {
        std::set<std::string> seen;
        for (const double end = clock.Now() + seconds; clock.Now() < end; Step()) seen.insert(PictureOf(slot));
        return seen;
    }
};

TEST_F(CharactersTest, OnAStageOnlyTheSpeakerTalksWhileTheVoiceSoundsAndThenGoesOnBlinking) {
    Resources::AddText("rig", "stage", R"(
include: [lines/stage]
slots: [{name: sereth, rig: sereth}, {name: dovran, rig: dovran}]
)");
    LoadScene("- {name: Stage, Rig2D::Armature: {rig: stage}}");
    const float voiceSeconds = Resources::Find("sound", "Vo/512")->Number(0);
    // The story holds this line back for two seconds.
    Find<Armature>("Stage").PlayAnimation("512", 0);
    Advance(2.2);
    EXPECT_NE(PictureOf("dovran/mouth"), "dovran/mouth-wide");
    EXPECT_GE(PicturesDuring(1, "dovran/mouth").size(), 3u);
    // The voice starts at 2 s, so this span runs from 1.2 s into it to 0.8 s before its end. It
    // needs a voice of more than 2 s.
    EXPECT_EQ(PicturesDuring(voiceSeconds - 2, "sereth/mouth").size(), 1u);
    EXPECT_GE(PicturesDuring(1, "dovran/mouth").size(), 3u);

    Advance(0.4);
    EXPECT_EQ(PicturesDuring(3, "dovran/mouth").size(), 1u);
    EXPECT_EQ(PicturesDuring(5, "dovran/eyes"), (std::set<std::string>{"dovran/eyes", "dovran/eyes-shut"}));
}

TEST_F(CharactersTest, EachIsOneDrawCall) {
    for (const char* name : {"Sereth", "Tamsek", "Grandmother", "Dovran"}) {
        LoadScene(fmt::format("[{{template: MainCamera}}, {{template: characters/{}}}]", name));
        Step();
        // The figure must differ from the background beside it, which shows that it was drawn at
        // all.
        EXPECT_NE(PixelAt({0, 2.2f}), PixelAt({3, 2.2f})) << name;
        EXPECT_EQ(World::Get<Drawing>().Counters().drawCalls, 1) << name;
    }
}

TEST_F(CharactersTest, OnACanvasARigLooksAsInTheWorldAndKeepsToHierarchyOrder) {
    LoadScene("[{template: MainCamera}, {template: characters/Sereth}]");
    Step();
    const Pixel skirt = PixelAt({0.3f, 1.5f});

    LoadScene(R"(
- template: MainCamera
- template: Canvas
  children:
    - {name: Behind, RectTransform: {size: 900}, Image: {color: "#0000ff"}}
    - {name: Heroine, Rig2D::Armature: {rig: sereth}, Rig2D::ArmatureGraphic: {}}
    - {name: Before, RectTransform: {size: 100}, Image: {color: "#00ff00"}}
)");
    Step();
    // This point lies outside the green square, which reaches 0.5 units from the middle, but over
    // the blue one, so the rig must cover what comes before it.
    EXPECT_THAT(PixelAt({0.3f, 1.5f}), LooksLike(skirt, 6));
    EXPECT_THAT(PixelAt({0.25f, 0.4f}), LooksLike({0, 255, 0, 255}));
}

}  // namespace
}  // namespace corallune::Rig2D
