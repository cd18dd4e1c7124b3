/*
 * Checks how pictures are decoded, shrunk, stored, released and drawn, using one test picture that
 * is red above and blue below so that a flip shows. Bitmap counts rows from the bottom, whereas
 * ImmediateDraw and the stored sprite rectangles count from the top, and many expected positions
 * rest on that difference. Several tests change the static settings DecodeAhead and LimitDetail
 * and put them back at their end, because later tests share them.
 */
#include "engine/render/immediate_draw.h"
#include "engine/render/sprite.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

// NOTHING, all zeros, is what a target reads where nothing has been drawn.
constexpr Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, NOTHING{};

// Fills from row 16 on with red, which is the upper half as row 0 is the bottom.
Bitmap RedOverBlue() {
    Bitmap bitmap(32, 32, BLUE);
    std::fill(bitmap.Pixels().begin() + 32 * 16, bitmap.Pixels().end(), RED);
    return bitmap;
}

using TextureTest = ScreenTest;

TEST_F(TextureTest, PicturesSurviveBothFormatsUpright) {
    Bitmap picture = RedOverBlue();
    const Bitmap fromJpeg = Bitmap::Decode(picture.EncodeJpeg(90), "jpeg").value();
    // JPEG loses a little, hence the tolerance, and the rows read lie far from the edge between
    // the colours.
    EXPECT_THAT(fromJpeg.At(5, 30), LooksLike(RED, 6));
    EXPECT_THAT(fromJpeg.At(5, 1), LooksLike(BLUE, 6));

    // Partly transparent, so the exact comparison would catch colours that were multiplied by
    // alpha on the way.
    picture.At(1, 2) = {10, 20, 30, 40};
    const Bitmap fromPng = Bitmap::Decode(picture.EncodePng(), "png").value();
    EXPECT_TRUE(std::ranges::equal(fromPng.Pixels(), picture.Pixels()));

    // Shrunk as they are read, they come out as they would shrunk afterwards: the JPEG is converted row by row.
    picture.At(3, 20) = {200, 100, 0, 0};
    for (const std::string& file : {picture.EncodeJpeg(90), picture.EncodePng()}) {
        // Neither 20 nor 9 divides 32, so source pixels are split between neighbours, where two
        // ways of shrinking would most easily differ.
        const Bitmap shrunk = Bitmap::Decode(file, "shrunk", PixelSize{20, 9}).value();
        EXPECT_TRUE(std::ranges::equal(shrunk.Pixels(), Bitmap::Decode(file, "whole")->Shrunk(20, 9).Pixels()));
    }
}

TEST_F(TextureTest, ABadPictureFailsAloneAndSaysWhy) {
    const std::string good = RedOverBlue().EncodePng();
    std::string huge = good;
    // A PNG keeps its width in bytes 16 to 19, highest first, so this adds 65536 to 32. The
    // header's checksum no longer fits either, but the message must name the size.
    huge[17] = 1;
    EXPECT_FALSE(Texture::FromEncoded("", "empty"));
    // Starts as a JPEG does but ends before giving a size, and is reported like the empty file.
    EXPECT_FALSE(Texture::FromEncoded("\xff\xd8\xff\xe0\xff\xff and no more", "cut"));
    EXPECT_EQ(log.Count("neither PNG nor JPEG"), 2);
    EXPECT_FALSE(Texture::FromEncoded(huge, "huge"));
    EXPECT_EQ(log.Count("huge is too large"), 1);
    // Read only as the format that its head names, although the bytes would pass for a drawing of another kind.
    const std::string posing =
        std::string("\xff\xd8\xff\xc0\x01\x01\x08\x01\x01\x01\x01") +
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2" fill="red"/></svg>)";
    EXPECT_FALSE(Bitmap::Decode(posing, "posing"));
    EXPECT_EQ(log.Count("posing is corrupt"), 1);

    // The first 50 bytes hold the whole PNG header but not the pixels. The texture is therefore
    // created, and the damage is found when it is first drawn.
    const Asset<Texture> torn = Texture::FromEncoded(good.substr(0, 50), "torn"), target = Texture::Target(4, 4);
    for (int i = 0; i < 2; ++i) ImmediateDraw(*target).DrawTexture({0, 0, 4, 4}, *torn);
    // Drawn twice but reported once, and the target stays empty.
    EXPECT_EQ(log.Count("torn is corrupt"), 1);
    EXPECT_EQ(target->Read().At(1, 1), NOTHING);
}

TEST_F(TextureTest, ATextureOfASizeThatNoPictureHasIsRefused) {
    // The picture itself is good, so only the stated size can cause the refusal; 1e14 is more than
    // an int can hold.
    const std::pair<const char*, const char*> sizes[] = {{"0", "32"}, {"32", "4097"}, {"-3", "32"}, {"1e14", "32"}};
    for (const auto& [width, height] : sizes) {
        Resources::Add({"texture", "test/odd", "", {width, height}, RedOverBlue().EncodePng()});
        EXPECT_FALSE(Resources::Load<Texture>("test/odd")) << width << " x " << height;
    }
    EXPECT_EQ(log.Count("no texture can have its size"), 4);
}

TEST_F(TextureTest, AStoredPictureOfAnotherSizeThanTheIndexGivesIsLeftOutSayingSo) {
    // Its sprites are cut by the index's size, so drawn they would show the wrong parts of it.
    for (const bool ahead : {false, true}) {
        // Both ways of decoding, ahead of use and on first use, must notice the mismatch.
        Texture::DecodeAhead(ahead);
        Resources::Add({"texture", "test/other", "", {"16", "32"}, RedOverBlue().EncodePng()});
        const Asset<Texture> texture = Resources::Load<Texture>("test/other"), target = Texture::Target(32, 32);
        ImmediateDraw(*target).DrawTexture({0, 0, 32, 32}, *texture);
        // The load gives a texture, but drawing it leaves no mark.
        EXPECT_EQ(target->Read().At(8, 8), NOTHING);
    }
    Texture::DecodeAhead(false);
    EXPECT_EQ(log.Count("Picture test/other: test/other is 32x32 pixels, while the index gives 16x32"), 2);
}

TEST_F(TextureTest, AStoredSpriteIsCutFromTheTopLeftAndOutlivesARelease) {
    Resources::Add({"texture", "test/atlas", "", {"32", "32"}, RedOverBlue().EncodePng()});
    Resources::Add(
        {"sprite", "test/cap", "", {"test/atlas", "2", "0", "30", "15", "0.5", "0", "150", "0", "0", "0", "0"}});
    const Asset<Sprite> sprite = Resources::Load<Sprite>("test/cap");
    // Both must come back from the stored data when next used.
    sprite->texture->Release();
    sprite->Release();
    EXPECT_EQ(sprite->name, "cap");
    EXPECT_EQ(sprite->Bounds(), (Rect{-0.1f, 0, 0.2f, 0.1f}));
    // Counted from the top, the 15 rows lie wholly in the red half; from the bottom they would be
    // blue.
    EXPECT_EQ(sprite->texture->Read().Crop(sprite->rect).At(0, 0), RED);
}

TEST_F(TextureTest, PicturesDecodedAheadReachTheDeviceWhateverBecameOfTheOthers) {
    Texture::DecodeAhead(true);
    const std::string file = RedOverBlue().EncodePng();
    const int before = Texture::LiveCount();
    const Asset<Texture> kept = Texture::FromEncoded(file, "kept"), released = Texture::FromEncoded(file, "released");
    // The result is discarded at once, so its decoded picture has no texture left to go to.
    Texture::FromEncoded(file, "dropped");
    Texture::DecodeAhead(false);
    released->Release();
    Texture::UploadDecoded();
    // Only `kept` may take up a texture on the device.
    EXPECT_EQ(Texture::LiveCount(), before + 1);
    kept->Write(1, 31, Bitmap(1, 1, BLUE));
    // The neighbour keeps its decoded red, so the write came on top of the upload and did not
    // replace it.
    EXPECT_EQ(kept->Read().At(0, 31), RED);
    EXPECT_EQ(kept->Read().At(1, 31), BLUE);
}

TEST(BitmapTest, ShrinkingAveragesEachAreaWithoutDarkeningEdges) {
    constexpr Pixel WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255}, CLEAR_BLUE{0, 0, 255, 0}, CLEAR_RED{255, 0, 0, 0};
    const struct {
        std::vector<Pixel> row;
        Pixel wanted;
    } cases[] = {
        {{WHITE, BLACK}, {128, 128, 128, 255}},
        {{WHITE, WHITE, BLACK}, {170, 170, 170, 255}},
        // The clear pixel's colour must not tint the visible one; it only thins it.
        {{RED, CLEAR_BLUE}, {255, 0, 0, 128}},
        // Wholly clear, the colours that the baker bled in are kept for the edges beside.
        {{CLEAR_RED, CLEAR_BLUE}, {128, 0, 128, 0}},
    };
    for (const auto& [row, wanted] : cases) {
        // Two equal rows, so that the height is shrunk as well without changing the average.
        Bitmap wide(static_cast<int>(row.size()), 2);
        for (int x = 0; x < wide.Width(); ++x) wide.At(x, 0) = wide.At(x, 1) = row[x];
        EXPECT_EQ(wide.Shrunk(1, 1).At(0, 0), wanted) << testing::PrintToString(row);
    }

    // Two thirds of each side: the middle pixel of three gives half of itself to each neighbour.
    Bitmap three(3, 3, BLACK);
    for (int y = 0; y < 3; ++y) three.At(0, y) = WHITE;
    const Bitmap two = three.Shrunk(2, 2);
    // Each new pixel spans 1.5 old ones: (255 + 0.5 * 0) / 1.5 = 170 on the left, and black alone
    // on the right.
    EXPECT_THAT(two.At(0, 1), LooksLike({170, 170, 170, 255}, 1));
    EXPECT_EQ(two.At(1, 0), BLACK);
    // Shrinking to a greater width is refused.
    EXPECT_THROW((void)three.Shrunk(4, 3), std::invalid_argument);
}

TEST_F(TextureTest, AStoredPictureKeepsNoMoreDetailThanTheWindowShows) {
    const std::string file = RedOverBlue().EncodePng();
    Resources::Add({"texture", "test/fine", "", {"32", "32"}, file});
    Resources::Add({"texture", "test/soft", "", {"32", "32"}, file});
    // The sprites matter here for their pixels per unit, 150 and 100, on which the limit of their
    // texture depends.
    Resources::Add(
        {"sprite", "test/fine", "", {"test/fine", "0", "0", "32", "32", "0.5", "0.5", "150", "0", "0", "0", "0"}});
    Resources::Add(
        {"sprite", "test/soft", "", {"test/soft", "0", "0", "32", "32", "0.5", "0.5", "100", "0", "0", "0", "0"}});
    const struct {
        float window;
        std::string key;
        int kept;
    } cases[] = {{0, "test/fine", 32}, {1, "test/fine", 21}, {0.25f, "test/fine", 16}, {1, "test/soft", 32}};
    for (const auto& [window, key, kept] : cases) {
        Texture::LimitDetail(window);
        // Calls the loader directly, so each case gets a texture read under its own limit.
        const Asset<Texture> texture = Texture::LoadAsset(*Resources::Find("texture", key));
        const Asset<Texture> target = Texture::Target(64, 64);
        ImmediateDraw(*target).DrawTexture({0, 0, 64, 64}, *texture);
        // The width still answers with the stored size, so positions given in it stay valid; Read
        // shows what is really held.
        EXPECT_EQ(texture->Width(), 32) << key << " at " << window;
        EXPECT_EQ(texture->Read().Width(), kept) << key << " at " << window;
        EXPECT_EQ(target->Read().At(20, 50), RED) << key << " at " << window;
        EXPECT_EQ(target->Read().At(40, 12), BLUE) << key << " at " << window;
        // Writing needs the full size, as positions would not match the shrunk pixels.
        if (kept != 32) {
            EXPECT_THROW(texture->Write(0, 0, Bitmap(1, 1)), std::logic_error);
        }
    }
    Texture::LimitDetail(0);
}

TEST_F(TextureTest, ImmediateDrawingCountsFromTheTopAndKeepsPicturesUpright) {
    const Asset<Texture> target = Texture::Target(64, 64), picture = Texture::FromBitmap(RedOverBlue());
    const Color green{0, 1, 0};
    // Measured from the top, y 40 to 60 covers rows 4 to 23 of the bitmap read back.
    const Vertex strip[] = {{{40, 40}, {}, green}, {{40, 60}, {}, green}, {{60, 40}, {}, green}, {{60, 60}, {}, green}};
    {
        ImmediateDraw draw(*target);
        draw.DrawTexture({0, 0, 32, 32}, *picture);
        draw.DrawStrip(strip);
    }
    const Bitmap result = target->Read();
    // The picture fills the top 32 rows, 32 to 63 from the bottom, with red from 48 up.
    EXPECT_EQ(result.At(8, 60), RED);
    EXPECT_EQ(result.At(8, 36), BLUE);
    EXPECT_EQ(result.At(8, 8), NOTHING);
    EXPECT_EQ(result.At(58, 5), Pixel::From(green));

    // Row 28 counts from the bottom, so this patch is the top left corner. Stretched to 64 it
    // covers columns 0 to 7 and rows 56 to 63.
    picture->Write(0, 28, Bitmap(4, 4, {0, 255, 0, 100}));
    ImmediateDraw(*target).Blit(*picture);
    // Alpha 100 arrives unchanged with no red mixed in: a blit replaces, it does not blend.
    EXPECT_THAT(target->Read().At(1, 62), LooksLike({0, 255, 0, 100}));
    EXPECT_EQ(target->Read().At(58, 5), BLUE);
}

TEST_F(TextureTest, BlendFactorsActOnColourAndCoverage) {
    using enum BlendFactor;
    // Half-covering red falls on half-covering half blue. SrcAlpha counts as One for the alpha
    // channel: 0.5 + 0.5 * 0.5 = 0.75, or 192, where squaring the source's alpha would give 128.
    // Other factors act on alpha as they stand, so OneMinusDstColor gives 0.5 * 0.5, or 64.
    const struct {
        BlendFactor source, destination;
        Pixel wanted;
    } cases[] = {{SrcAlpha, OneMinusSrcAlpha, {128, 0, 64, 192}},
                 {SrcAlpha, One, {128, 0, 128, 255}},
                 {Zero, OneMinusSrcAlpha, {0, 0, 64, 64}},
                 {One, Zero, {255, 0, 0, 128}},
                 {OneMinusDstColor, Zero, {255, 0, 0, 64}}};
    const Asset<Texture> target = Texture::Target(2, 2);
    for (const auto& [source, destination, wanted] : cases) {
        Material pen;
        pen.SetFloat("_BlendSrc", static_cast<float>(source));
        pen.SetFloat("_BlendDst", static_cast<float>(destination));
        {
            ImmediateDraw draw(*target);
            // Cleared for each case, or the last blend would be the next one's background.
            draw.Clear({0, 0, 0.5f, 0.5f});
            draw.DrawQuads(QuadCorners({0, 0, 2, 2}, {}, {1, 0, 0, 0.5f}), &pen);
        }
        EXPECT_THAT(target->Read().At(0, 0), LooksLike(wanted));
    }
}

}  // namespace
}  // namespace corallune
