/*
 * Checks by drawn pixels which part of a red sheet a mask lets through. A test loads the sheet
 * with a masked shader, changes the mask or its object, runs a frame and samples points in world
 * units. Mask rectangles are in the object's local units, so its position and scale both enter
 * each expected edge.
 */
#include "engine/render/sprite_renderer.h"
#include "shell/effects/mask_tweeners.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

class MaskTest : public ShellTest {
protected:
    /// A red sheet over the whole screen, under the mask of an object at (1, 0) with scale 2.
    void Load(const std::string& shader, const std::string& components) {
        Resources::AddText("data", "masked", "{shader: " + shader + "}");
        LoadScene(STAGE + ("- {name: Sheet, SpriteRenderer: {material: masked}}\n"
                           "- {name: Mask, position: [1, 0], scale: 2, " +
                           components + "}"));
        Find<SpriteRenderer>("Sheet").sprite = Sprite::Whole(Texture::FromBitmap(Bitmap(1, 1, RED)));
        ObjectAt("Sheet").SetLocalScale(2000);
        Step();
    }

    static bool Shows(float x, float y) { return PixelAt({x, y}) == RED; }

    static constexpr Pixel RED{255, 0, 0, 255};
};

TEST_F(MaskTest, AWindowFollowsItsObjectEvenWhenMirrored) {
    // The empty slot in the list must be passed over without stopping the second material from
    // being clipped.
    Load("mask_window.frag", "SpriteMask: {maskMaterials: [null, masked]}");
    EXPECT_TRUE(Shows(1.1f, 0.1f) && Shows(2.9f, 1.9f));
    EXPECT_FALSE(Shows(0.9f, 1) || Shows(3.1f, 1) || Shows(2, -0.1f) || Shows(2, 2.1f));

    // With scale -2 the window runs from 1 - 2 = -1 to 1, so its left and right edges change
    // places.
    ObjectAt("Mask").SetLocalScale({-2, 2, 1});
    Step();
    EXPECT_TRUE(Shows(0, 1));
    EXPECT_FALSE(Shows(2, 1));
}

TEST_F(MaskTest, ATweenerMovesTheWindowWhichShowsOnlyWhenUpdated) {
    Load("mask_window.frag",
         "SpriteMask: {maskMaterials: [masked], updateAlways: false}, "
         "SpriteMaskTweener: {targetRect: [-2, 0, 3, 1], tweenDelay: 0.5}");
    auto& tweener = Find<SpriteMaskTweener>("Mask");
    tweener.OnComplete.Add(diary.Noting("open"));
    diary.Clear();
    tweener.Object().Send("play");
    Advance(1);
    // After the 0.5 s delay, half of the one-second tween has run, so x is midway between 0 and
    // -2.
    EXPECT_NEAR(tweener.mask->maskSize.x, -1, 0.05f);
    Advance(1);
    diary.Expect({{"open", 1.5}});
    EXPECT_FALSE(Shows(-2.5f, 1));
    // The mask does not update by itself here, so the new rectangle is not drawn until this call.
    // Its left edge is then 1 + 2 * -2 = -3, which takes in -2.5.
    tweener.mask->UpdateClip();
    EXPECT_TRUE(Shows(-2.5f, 1));
}

TEST_F(MaskTest, ATextureAndAWindowBothCutInEitherForm) {
    Bitmap stencil(16, 16, {255, 255, 255, 0});
    const Asset<Texture> leftHalf = Texture::FromBitmap(stencil);
    leftHalf->Write(0, 0, Bitmap(8, 16, {255, 255, 255, 255}));
    for (const bool originAndSize : {false, true}) {
        SCOPED_TRACE(originAndSize);
        Load(
            originAndSize ? "mask_texture.frag" : "mask_rects.frag",
            "SpriteTextureRectMask: {maskMaterials: [masked], maskSize: [-2, -1, 4, 1.5], textureSize: [-1, 0, 2, 1]}");
        auto& mask = Find<SpriteTextureRectMask>("Mask");
        mask.isTextureMask = originAndSize;
        Step();
        EXPECT_TRUE(Shows(2.8f, 0.5f));
        // The texture's rectangle starts at x = 1 + 2 * -1 = -1 and is 4 wide. One shader takes
        // origin and size, (-1, 0, 4, 2), the other two corners, (-1, 0, 3, 2).
        EXPECT_EQ(mask.maskMaterials[0]->GetVector("_ClipRect"), originAndSize ? Vec4(-1, 0, 4, 2) : Vec4(-1, 0, 3, 2));

        mask.maskTexture = leftHalf;
        Step();
        EXPECT_TRUE(Shows(-0.9f, 0.1f) && Shows(0.8f, 0.9f));
        EXPECT_FALSE(Shows(1.3f, 0.5f)) << "where the texture is clear";
        EXPECT_FALSE(Shows(-1.1f, 0.5f) || Shows(0, -0.1f)) << "beside the texture";
        EXPECT_FALSE(Shows(0, 1.1f)) << "above the window";
    }
}

}  // namespace
}  // namespace corallune
