/*
 * Captures chosen scene objects into a texture and checks its size, its pixels and who receives
 * it. Photo's camera sees the ScreenShot layer alone, so targets are moved there for the picture
 * and put back afterwards. Blue overlaps Red and lies nearer to the camera, which would show if an
 * object that is not a target were captured.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "interaction/paint/screen_capture_rect.h"
#include "paint_fixture.h"

namespace corallune {
namespace {

class ScreenCaptureTest : public PaintFixture {
protected:
    ScreenCaptureRect& OpenCapture(const std::string& fields) {
        Open(R"(
- name: Red
  layer: UI
  RenderTexturePainter: {sourceTexture: red, isAutoInit: true, isShowSource: true}
  children: [{name: Child, layer: Default}]
- {name: Blue, position: [0, 0, -1], RenderTexturePainter: {sourceTexture: blue, isAutoInit: true, isShowSource: true}}
- {name: Zone, active: false, children: [{name: A, position: [-2, 1.5]}, {name: B, position: [0, -1]}]}
- {name: Every, SpriteRenderer: {}, RenderTexturePainter: {}}
- {name: First, SpriteRenderer: {}}
- name: Photo
  position: [0, 0, -10]
  Camera: {enabled: false, clear: false, layers: [ScreenShot]}
  ScreenCaptureRect: {renderCamera: ., m_camereZone: Zone, )" +
             fields + "}");
        return Find<ScreenCaptureRect>("Photo");
    }
};

TEST_F(ScreenCaptureTest, CutsTheTargetsAloneToItsRectangleOrItsZone) {
    auto& capture = OpenCapture("captureList: [Red], captureSize: [1, 0.5], captureOffset: [150, 0]");
    Bitmap picture = capture.Capture()->Read();
    ASSERT_EQ(Vec2(picture.Width(), picture.Height()), Vec2(100, 50));
    // The size is in units and the offset in pixels: 1 x 0.5 units make 100 x 50 pixels, centred
    // at x = 1.5. That is Red's right edge, so red ends after column 49.
    EXPECT_EQ(picture.At(49, 25), RED);
    EXPECT_EQ(picture.At(50, 25), (Pixel{255, 255, 255, 0}));

    ObjectAt("Zone").SetActive(true);
    picture = capture.Capture()->Read();
    ASSERT_EQ(Vec2(picture.Width(), picture.Height()), Vec2(200, 250));
    // An active Zone replaces the rectangle, with A and B as its corners: 2 x 2.5 units from (-2,
    // -1). Red's top at y = 1 is 2 units above that, hence row 200 is the first empty one.
    EXPECT_EQ(picture.At(50, 199), RED);
    EXPECT_EQ(picture.At(50, 200).a, 0);

    EXPECT_EQ(capture.CaculateTransparentPercent("red"), 1);
    ObjectAt("Red").SetPosition(Vec2(0, -1));
    // One unit lower, Red has half as much of itself inside the zone as before.
    EXPECT_EQ(capture.CaculateTransparentPercent("red"), 0.5f);

    capture.ClearAllCaptureTarget();
    EXPECT_FALSE(capture.Capture());
}

TEST_F(ScreenCaptureTest, TargetsGoBackToTheirLayersEvenWhenListedTwice) {
    OpenCapture("captureList: [Red, Blue, Red]").Capture();
    EXPECT_EQ(ObjectAt("Red").layer, Layers::Index("UI"));
    // Child was loaded on Default but comes back on UI, the layer of its parent, which is the
    // target.
    EXPECT_EQ(ObjectAt("Child").layer, Layers::Index("UI"));
    EXPECT_EQ(ObjectAt("Blue").layer, Layers::Index("Default"));
}

TEST_F(ScreenCaptureTest, ListedOutputsGetOnlyTheFirstPictureAfterAClearing) {
    auto& capture =
        OpenCapture("captureList: [Red], outPutSprite: Every, outPutPainter: Every, outPutSprites: [First]");
    const auto shownBy = [](const char* name) { return Find<SpriteRenderer>(name).sprite->texture; };
    const Asset<Texture> first = capture.Capture(), second = capture.Capture();
    EXPECT_EQ(shownBy("First"), first);
    EXPECT_EQ(shownBy("Every"), second);
    EXPECT_EQ(Painter("Every").sourceTexture(), second);

    capture.ClearAllCaptureTarget();
    capture.AddCaptureTarget(ObjectAt("Blue"));
    capture.Capture();
    // The clearing lets First take a picture again, and this one shows the new target.
    EXPECT_EQ(shownBy("First")->Read().At(25, 25), BLUE);
}

}  // namespace
}  // namespace corallune
