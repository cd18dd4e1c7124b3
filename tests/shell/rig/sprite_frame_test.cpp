/*
 * Checks the quad that a sprite frame builds from an atlas entry: its corners, texture coordinates
 * and colours. The fixture loads one quad with its mesh already made, and each test changes it
 * through setters and reads the vertices back. Corners run from bottom left to top left, top right
 * and bottom right.
 */
#include "shell/rig/sprite_frame.h"

#include "support/world_test.h"

namespace corallune::Rig2D {
namespace {

class SpriteFrameTest : public WorldTest {
protected:
    SpriteFrameTest() {
        Resources::AddText("data", "atlas", R"(
frames:
  - {name: trimmed, rect: [20, 10, 40, 60], frameSize: [-4, -2, 50, 80], atlasTextureSize: [200, 100]}
  - {name: turned, rect: [20, 10, 40, 60], frameSize: [0, 0, 40, 60], atlasTextureSize: [200, 100], isRotated: true}
  - {name: unmeasured, rect: [0, 0, 10, 10], frameSize: [0, 0, 10, 10], atlasTextureSize: [1, 100]}
)");
        LoadScene("- {name: Quad, Rig2D::SpriteFrame: {textureFrames: atlas, frameName: trimmed, createdMesh: true}}");
    }

    // Looked up afresh at each call, so it also holds after a test has loaded another scene.
    static SpriteFrame& Quad() { return Find<SpriteFrame>("Quad"); }
    static const Vertex& Corner(int index) { return Quad().meshFilter().mesh->vertices.at(index); }
    static void ExpectCorner(int index, Vec2 position, Vec2 uv) {
        EXPECT_NEAR(glm::distance(Corner(index).position, position), 0, 1e-5) << "corner " << index;
        EXPECT_NEAR(glm::distance(Corner(index).uv, uv), 0, 1e-5) << "corner " << index;
    }
};

TEST_F(SpriteFrameTest, TheQuadFollowsTrimPivotOffsetAndRotation) {
    // The trimmed picture's middle is 1 pixel left of the frame's and 8 above it, hence -0.01 and
    // 0.08. Atlas rows count from the top, so the lower v is 1 - (10 + 60) / 100 = 0.3.
    ExpectCorner(0, {-0.01f, 0.08f}, {0.1f, 0.3f});
    ExpectCorner(2, {0.39f, 0.68f}, {0.3f, 0.9f});

    Quad().SetPivot({0.5f, 1});
    Quad().SetUvOffset({10, 0});
    // The pivot is a share of the trimmed 40 by 60, not of the frame: -0.01 - 0.5 * 0.4 = -0.21.
    ExpectCorner(1, {-0.21f, 0.08f}, {0, 0.9f});

    Quad().SetFrameName("turned");
    // A turned picture swaps its sides, so the quad is 0.6 wide and 0.4 high.
    ExpectCorner(0, {-0.3f, -0.4f}, {0.2f, 0.3f});
    ExpectCorner(1, {-0.3f, 0}, {0, 0.3f});
}

TEST_F(SpriteFrameTest, WhatAFrameLacksStaysAsItWas) {
    Quad().SetFrameName("missing");
    EXPECT_EQ(Quad().frame(), nullptr);
    ExpectCorner(2, {0.39f, 0.68f}, {0.3f, 0.9f});
    Quad().SetFrameName("unmeasured");
    // An atlas 1 pixel wide counts as unmeasured: the corners move but the texture coordinates
    // stay.
    ExpectCorner(2, {0.1f, 0.1f}, {0.3f, 0.9f});
}

TEST_F(SpriteFrameTest, ColourWaitsForAnUpdateAndBrightnessDoesNot) {
    Quad().SetColor({0.5f, 0.25f, 0, 0.5f});
    EXPECT_EQ(Corner(3).color, Color::White());
    Quad().UpdateFrame();
    EXPECT_EQ(Corner(3).color, (Color{0.5f, 0.25f, 0, 0.5f}));
    Quad().SetBrightness(7);
    // A brightness of 7 acts as 3, on alpha too: 0.5 becomes 1.5.
    EXPECT_EQ(Corner(3).color, (Color{1.5f, 0.75f, 0, 1.5f}));

    LoadScene(R"(- {name: Quad, Rig2D::SpriteFrame: {preMultiplyAlpha: true, color: [1, 0.5, 0, 0.5]}})");
    Quad().SetSortingOrder(3);
    // Without a quad the order is only remembered, and CreateQuad hands it to the renderer.
    EXPECT_EQ(Quad().meshRenderer().sortingOrder, 0);
    Quad().CreateQuad();
    EXPECT_EQ(Quad().meshRenderer().sortingOrder, 3);
    EXPECT_EQ(Corner(0).color, (Color{0.5f, 0.25f, 0, 0.5f}));
}

}  // namespace
}  // namespace corallune::Rig2D
