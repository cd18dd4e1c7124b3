/*
 * Draws small scenes and checks the pixels and draw counters that come back. The fixture registers
 * plain coloured sprites, Show loads a scene behind a camera with a black background, and PixelAt
 * then reads the colour at a world position. Reading draws anew, so a changed field shows without
 * a frame in between, but a camera that draws into a texture is given a Step first.
 */
#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/immediate_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

constexpr Pixel WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};

/// The sprites "red", "blue" and "white" are one unit a side, and each has its own texture.
class DrawingTest : public ScreenTest {
protected:
    // Separate textures keep the colours from sharing a draw call, which the batching counts rely
    // on.
    DrawingTest() {
        for (const auto& [key, pixel] : {std::pair("red", RED), {"blue", BLUE}, {"white", WHITE}}) {
            Resources::Add({"texture", key, "", {"4", "4"}, Bitmap(4, 4, pixel).EncodePng()});
            // The fields are the texture's key, left, top, width, height, the pivot's x and y,
            // then pixels per unit: 4 pixels at 4 to the unit make a side of 1.
            Resources::Add({"sprite", key, "", {key, "0", "0", "4", "4", "0.5", "0.5", "4", "0", "0", "0", "0"}});
        }
    }

    void Show(const std::string& objects) {
        LoadScene("- {template: MainCamera, Camera: {background: '#000000'}}\n" + objects);
    }

    // Captures first, because the counters tell of drawing already done.
    static DrawCounters Counted() {
        Screen::Capture();
        return World::Get<Drawing>().Counters();
    }
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenAge) {
    // With all else equal the later object, blue, is on top. Order 1 beats being 5 further back,
    // and the UI layer at order -9 beats the default layer at 9. Depth -500 is still drawn, while
    // 2000 is out of the camera's reach, so there blue loses in spite of its higher order.
    const struct {
        const char *red, *blue;
        Pixel onTop;
    } cases[] = {
        {"SpriteRenderer: {", "SpriteRenderer: {", BLUE},
        {"position: [0, 0, -1], SpriteRenderer: {", "SpriteRenderer: {", RED},
        {"position: [0, 0, -500], SpriteRenderer: {", "SpriteRenderer: {", RED},
        {"position: [0, 0, 5], SpriteRenderer: {sortingOrder: 1,", "SpriteRenderer: {", RED},
        {"SpriteRenderer: {sortingLayer: UI, sortingOrder: -9,", "SpriteRenderer: {sortingOrder: 9,", RED},
        {"SpriteRenderer: {", "position: [0, 0, 2000], SpriteRenderer: {sortingOrder: 1,", RED},
        {"SpriteRenderer: {", "SpriteRenderer: {enabled: false,", RED},
        {"SpriteRenderer: {", "active: false, SpriteRenderer: {", RED},
    };
    for (const auto& [red, blue, onTop] : cases) {
        // Doubled braces are fmt's escapes; the last four close the renderer and the object that
        // the case's text leaves open.
        Show(fmt::format("- {{name: A, {} sprite: red}}}}\n- {{name: B, {} sprite: blue}}}}", red, blue));
        EXPECT_EQ(PixelAt({0, 0}), onTop) << red << " against " << blue;
    }
}

TEST_F(DrawingTest, TheCaptureIsUprightAndAgreesWithTheCamera) {
    Screen::FitTo({1080, 1920});
    Show("- {name: A, position: [-2, 4], SpriteRenderer: {sprite: red}}");
    Camera::Main()->Object().SetPosition(Vec2(0.38f, -0.62f));
    const Bitmap picture = Screen::Capture();
    ASSERT_EQ(picture.Width(), 576);
    // Row 0 is the bottom. At 100 pixels to the unit the sprite's centre is 2.38 left of and 4.62
    // above the camera, so at (288 - 238, 512 + 462) = (50, 974), and the sprite covers columns 0
    // to 99 and rows 924 to 1023.
    EXPECT_EQ(picture.At(0, 1023), RED);
    EXPECT_EQ(picture.At(99, 924), RED);
    EXPECT_EQ(picture.At(100, 924), BLACK);
    EXPECT_EQ(picture.At(99, 923), BLACK);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen({-2, 4}), Vec2(50, 974)), 1e-3f);
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld({50, 974}), Vec2(-2, 4)), 1e-5f);
}

TEST_F(DrawingTest, ThePictureStandsBetweenBarsInWindowsOfOtherShapes) {
    // Too wide a window is cut to 3:4, here 540 by 720 with (1280 - 540) / 2 = 370 to the left,
    // and too tall a one to 9:16. 1200 by 1920 lies between the two and is filled.
    EXPECT_EQ(Screen::PictureIn({1280, 720}), (Rect{370, 0, 540, 720}));
    EXPECT_EQ(Screen::PictureIn({1080, 2400}), (Rect{0, 240, 1080, 1920}));
    EXPECT_EQ(Screen::PictureIn({1200, 1920}), (Rect{0, 0, 1200, 1920}));
}

TEST_F(DrawingTest, BatchingSavesCallsWithoutChangingThePicture) {
    std::string objects;
    for (int i = 0; i < 5; ++i) {
        objects += fmt::format("- {{name: Card, position: [0, {}], SpriteRenderer: {{sprite: red}}}}\n", i * 1.1f);
        objects += fmt::format("- {{name: Mark, position: [0.5, {}], SpriteRenderer: {{sprite: blue}}}}\n", i * 1.1f);
    }
    Show(objects + R"(
- {name: OverMark, position: [0.9, 0], scale: 0.3, SpriteRenderer: {sprite: red}}
- {name: Away, position: [9, 0], SpriteRenderer: {sprite: white}}
- {name: Faded, SpriteRenderer: {sprite: white, color: "#ffffff00"}}
- {name: Shrunk, scale: 0, SpriteRenderer: {sprite: white}}
- {name: Curtain, active: false, scale: [7.68, 10.24], SpriteRenderer: {sprite: white}}
)");
    EXPECT_EQ(PixelAt({0.3f, 4.4f}), BLUE);
    EXPECT_EQ(PixelAt({0.9f, 0}), RED);
    // Rows 1.1 apart don't overlap, so the cards can go in one call and the marks in a second.
    // OverMark is red too, but lies on a blue mark and must come after it, in a third.
    EXPECT_EQ(Counted().drawCalls, 3);
    // Away is out of view, Faded fully transparent and Shrunk without area. The inactive Curtain
    // is not counted.
    EXPECT_EQ(Counted().skipped, 3);

    SceneObject& curtain = *SceneObject::Roots().back();
    curtain.SetActive(true);
    // An opaque sprite over the whole picture leaves nothing beneath it worth drawing, so one quad
    // remains.
    EXPECT_EQ(Counted().triangles, 2);
    // Half transparent, it must let the red beneath through again.
    curtain.Need<SpriteRenderer>().color.a = 0.5f;
    EXPECT_THAT(PixelAt({0.9f, 0}), LooksLike({255, 128, 128, 255}));
}

TEST_F(DrawingTest, MeshesBeyondOneBatchsIndicesAreAllDrawn) {
    Show("- {name: A, MeshRenderer: {texture: red}}");
    auto mesh = std::make_shared<Mesh>();
    // Four corners each make 65532 vertices, just under the 65536 that 16-bit indices can reach,
    // so the copy finds no room beside them.
    for (int i = 0; i < 16383; ++i) mesh->AddQuad({0, 0, 0.02f, 0.02f});
    ObjectAt("A").Need<MeshRenderer>().mesh = mesh;
    ObjectAt("A").Copy(nullptr).SetPosition(Vec2(1, 1));
    EXPECT_EQ(PixelAt({0.01f, 0.01f}), RED);
    EXPECT_EQ(PixelAt({1.01f, 1.01f}), RED);
}

TEST_F(DrawingTest, ACameraDrawsItsLayersIntoATextureThatKeepsItsAlphaWhenShown) {
    Show(R"(
- {name: Hidden, position: [20, 0], layer: ScreenShot, SpriteRenderer: {sprite: red, color: "#ffffff80"}}
- {name: Other, position: [20, 0], SpriteRenderer: {sprite: blue}}
- {name: Eye, position: [20, 0], Camera: {height: 2, background: "#00000000", layers: [ScreenShot]}}
- {name: Wall, scale: 5, SpriteRenderer: {sprite: white}}
- {name: Picture, SpriteRenderer: {}}
)");
    const Asset<Texture> target = ObjectAt("Eye").Need<Camera>().target = Texture::Target(200, 200);
    SpriteRenderer& picture = ObjectAt("Picture").Need<SpriteRenderer>();
    picture.sprite = Sprite::Whole(target);
    Step(1);
    // Other sits in the same place but on another layer. The colour stays a full 255 although the
    // alpha is 128, so the clear background has not darkened it.
    EXPECT_THAT(target->Read().At(100, 100), LooksLike({255, 0, 0, 128}));
    EXPECT_THAT(PixelAt({0, 0}), LooksLike({255, 127, 127, 255}));
    EXPECT_EQ(PixelAt({0.8f, 0}), WHITE);
    picture.color.a = 0.5f;
    // Alpha 128 halved again covers a quarter: 255 * 0.75 = 191 of the wall's white is left.
    EXPECT_THAT(PixelAt({0, 0}), LooksLike({255, 191, 191, 255}));
    target->Release();
    Step(1);
    // A released target shows nothing, even after Eye has had another frame.
    EXPECT_EQ(PixelAt({0, 0}), WHITE);
}

TEST_F(DrawingTest, MaterialsFeedTheirShadersByNameAndABadShaderIsReportedOnce) {
    Resources::AddText("shader", "cut.frag", R"(
        uniform vec4 _Color; uniform float _Edge; uniform sampler2D _MaskTex, _Unset;
        void main() {
            if (world.x > _Edge) discard;
            gl_FragColor = texture2D(_MainTex, uv) * texture2D(_MaskTex, uv) * texture2D(_Unset, uv) * _Color;
        })");
    Resources::AddText("shader", "bad.frag", "void main() { nonsense }");
    Resources::AddText("data", "cut",
                       "{shader: cut.frag, color: '#808080', values: {_Edge: 0}, textures: {_MaskTex: red}}");
    Show(R"(
- {name: A, SpriteRenderer: {sprite: white, material: cut}}
- {name: B, position: [0, 2], SpriteRenderer: {sprite: white, material: cut}}
- {name: Light, position: [0, 2], SpriteRenderer: {sprite: blue, material: {blend: [One, One]}}}
- {name: Broken, SpriteRenderer: {sprite: white, material: {shader: bad.frag}}}
)");
    // White times the red mask times the grey of _Color gives (128, 0, 0), so the sampler without
    // a texture must read as white. Broken lies on top here and must draw nothing.
    EXPECT_THAT(PixelAt({-0.2f, 0}), LooksLike({128, 0, 0, 255}));
    EXPECT_EQ(PixelAt({0.2f, 2}), BLUE);
    // A and B share one material, so the edge set through A also uncovers B at x 0.2, where Light
    // then adds its blue.
    ObjectAt("A").Need<SpriteRenderer>().material->SetFloat("_Edge", 1);
    EXPECT_THAT(PixelAt({0.2f, 2}), LooksLike({128, 0, 255, 255}));
    // Every PixelAt above drew Broken again, yet the log has one entry.
    EXPECT_EQ(log.Count("bad.frag does not compile"), 1);
}

TEST_F(DrawingTest, AClipCutsOnlyItsOwnRenderer) {
    struct Clipped : Renderer {
        void Draw(Batcher& batcher, const Camera&) override {
            batcher.SetClip(Rect{0, 1, 2, 1});
            batcher.AddQuad({}, {-9, -9, 18, 18}, {}, {});
        }
    };
    Show("- {name: A, SpriteRenderer: {sprite: red, sortingOrder: 1}}");
    SceneObject::Create("Clipped").Add<Clipped>();
    // The clip spans y 1 to 2; applied upside down it would light (1, -1.5) instead. The red
    // sprite is drawn later, and the clip, which Draw never resets, must not reach it.
    EXPECT_EQ(PixelAt({1, 1.5f}), WHITE);
    EXPECT_EQ(PixelAt({1, -1.5f}), BLACK);
    EXPECT_EQ(PixelAt({-0.2f, 0}), RED);
}

}  // namespace
}  // namespace corallune
