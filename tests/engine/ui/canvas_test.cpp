/*
 * Renders canvases and compares single pixels with the colours expected there, covering drawing
 * order, masks, group alpha, image modes and canvases kept across scenes. Each test loads a canvas
 * from scene text through the shared fixture, changes components or sprites, then probes points
 * given in canvas units from the middle of the screen. Solid colours and a framed test sprite make
 * each pixel tell which element, or which part of the sprite, was drawn there.
 */
#include "engine/ui/canvas.h"

#include "canvas_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace corallune {
namespace {

class CanvasTest : public CanvasFixture {
protected:
    /// 30 pixels a side: blue inside a border of 10 that is red on the left and green elsewhere.
    static Asset<Sprite> Framed() {
        Bitmap bitmap(30, 30, GREEN);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 10; ++x) bitmap.At(x, y) = RED;
            // Only the middle ten rows get blue, which leaves green above, below and to the right.
            for (int x = 10; x < 20 && y / 10 == 1; ++x) bitmap.At(x, y) = BLUE;
        }
        Asset<Sprite> sprite = Sprite::Whole(Texture::FromBitmap(std::move(bitmap)));
        // Slicing needs this border; without it the frame would stretch along with the middle.
        sprite->border = Vec4(10);
        return sprite;
    }
};

TEST_F(CanvasTest, DrawsAsOneUnitWithSpritesAndNestedCanvasesSortedAroundIt) {
    LoadCanvas(R"(
    - {name: Raised, Canvas: {sortingOrder: 2}, RectTransform: {size: 10}, Image: {color: '#ffffff'}}
    - {name: Over, scale: 100, SpriteRenderer: {sortingLayer: UI, sortingOrder: 1}}
    - {name: First, position: [0, 0, -50], RectTransform: {size: 200}, Image: {color: '#ff0000'}}
    - {name: Second, Image: {color: '#00ff00'}}
    - {name: Under, scale: 3000, SpriteRenderer: {sortingOrder: 99}})");
    const Asset<Sprite> blue = Sprite::Whole(Texture::FromBitmap(Bitmap(40, 40, BLUE)));
    for (SpriteRenderer* renderer : SceneObject::FindAll<SpriteRenderer>()) renderer->sprite = blue;
    // Walks outwards through the stack: the nested canvas of order 2, the UI-layer sprite of order
    // 1, the later sibling, the earlier one, and the sprite that order 99 cannot lift out of its
    // lower layer. First's z of -50 does not bring it forward.
    EXPECT_THAT(PixelAt(At(0, 0)), LooksLike(WHITE));
    EXPECT_THAT(PixelAt(At(15, 0)), LooksLike(BLUE));
    EXPECT_THAT(PixelAt(At(40, 0)), LooksLike(GREEN));
    EXPECT_THAT(PixelAt(At(80, 0)), LooksLike(RED));
    EXPECT_THAT(PixelAt(At(150, 0)), LooksLike(BLUE));

    RectOf("First").Object().SetAsLastSibling();
    EXPECT_THAT(PixelAt(At(40, 0)), LooksLike(RED));
    RectOf("First").Need<Image>().SetEnabled(false);
    EXPECT_THAT(PixelAt(At(40, 0)), LooksLike(GREEN));
}

TEST_F(CanvasTest, MasksIntersectAndGroupsMultiply) {
    LoadCanvas(R"(
    - name: Outer
      RectMask: {}
      CanvasGroup: {alpha: 0.5}
      children:
        - name: Inner
          position: [50, 0]
          RectMask: {}
          CanvasGroup: {alpha: 0.5}
          children: [{name: Wide, RectTransform: {size: 600}, Image: {}}]
    - {name: After, position: [0, 200], Image: {}})");
    // The masks cover x from -50 to 50 and from 0 to 100, so only 0 to 50 shows. The alphas give
    // 0.5 * 0.5 of white: 255 / 4 is about 64.
    EXPECT_THAT(PixelAt(At(25, 0)), LooksLike({64, 64, 64, 255}));
    for (const Spot& outside : {At(-25, 0), At(75, 0), At(25, 60)}) EXPECT_THAT(PixelAt(outside), LooksLike(BLACK));
    // Neither the masks nor the alpha may leak into what is drawn after the group.
    EXPECT_THAT(PixelAt(At(0, 200)), LooksLike(WHITE));
}

TEST_F(CanvasTest, AnImageIsSlicedStretchedOrFittedInItsRectangle) {
    LoadCanvas(" [{name: Frame, RectTransform: {size: [300, 120]}, Image: {}}]");
    Image& image = RectOf("Frame").Need<Image>();
    image.sprite = Framed();
    EXPECT_THAT(PixelAt(At(-145, 0)), LooksLike(RED));
    // Sliced, the border stays 10 wide and this point is in the middle. In plain mode the left
    // third, 100 wide, is red and covers it.
    EXPECT_THAT(PixelAt(At(-120, 40)), LooksLike(BLUE));
    EXPECT_THAT(PixelAt(At(0, 55)), LooksLike(GREEN));
    image.mode = Image::Mode::Plain;
    EXPECT_THAT(PixelAt(At(-120, 40)), LooksLike(RED));
    image.preserveAspect = true;
    // The square sprite fits the height of 120, so it spans only -60 to 60.
    EXPECT_THAT(PixelAt(At(-65, 0)), LooksLike(BLACK));
    EXPECT_THAT(PixelAt(At(-55, 0)), LooksLike(RED));
    image.sprite->Release();
    // The image still holds the sprite whose texture is gone, and must draw nothing.
    EXPECT_THAT(PixelAt(At(0, 0)), LooksLike(BLACK));
}

TEST_F(CanvasTest, AFilledImageIsCutAndNotSqueezed) {
    LoadCanvas(" [{name: Bar, RectTransform: {size: 300}, Image: {mode: filled, fillAmount: 0.3}}]");
    Image& image = RectOf("Bar").Need<Image>();
    image.sprite = Framed();
    using enum Image::FillDirection;
    const struct {
        Image::FillDirection direction;
        Spot shown;
        Pixel color;
        Spot hidden;
    } CASES[] = {
        {Right, At(-70, 0), RED, At(-55, 0)},
        {Left, At(70, 0), GREEN, At(55, 0)},
        {Up, At(0, -70), GREEN, At(0, -55)},
        {Down, At(-100, 70), RED, At(-100, 55)},
        {Clockwise, At(140, -35), GREEN, At(140, -55)},
        {Clockwise, At(10, 30), BLUE, At(-10, 30)},
    };
    for (const auto& [direction, shown, color, hidden] : CASES) {
        SCOPED_TRACE(static_cast<int>(direction));
        image.fillDirection = direction;
        EXPECT_THAT(PixelAt(shown), LooksLike(color));
        EXPECT_THAT(PixelAt(hidden), LooksLike(BLACK));
    }
}

TEST_F(CanvasTest, ARootCanvasStaysBeforeTheMainCameraOfWhicheverSceneIsLoaded) {
    LoadCanvas(" [{name: Corner, RectTransform: {anchor: bottom-left}, Image: {}}]");
    SceneObject::Find("Canvas")->KeepAcrossScenes();
    LoadScene("- {template: MainCamera, position: [30, 4, -10], Camera: {height: 5}}");
    Step();
    // The square of 100 is centred on the screen's corner, so 50 pixels of it show each way,
    // wherever the new camera stands.
    EXPECT_THAT(PixelAt(ScreenPoint{45, 45}), LooksLike(WHITE));
    EXPECT_THAT(PixelAt(ScreenPoint{55, 45}), testing::Not(LooksLike(WHITE)));
    // Pointer hits must follow the new camera just as the drawing does.
    EXPECT_EQ(PointerEvents::TargetsAt({45, 45}).hit, &RectOf("Corner").Object());
    EXPECT_EQ(PointerEvents::TargetsAt({55, 45}).hit, nullptr);
}

}  // namespace
}  // namespace corallune
