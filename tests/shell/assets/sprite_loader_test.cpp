/*
 * Checks the routines that load a picture into an Image, a SpriteRenderer or a callback, from
 * Resources or from streamed files. Finish runs a routine on the Keeper component and lets time
 * pass until it ends, so the lines after it see the final state. The diary tells which callbacks
 * came, and the log what was refused.
 */
#include "shell/assets/sprite_loader.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "shell/assets/picture_keeper.h"
#include "shell/assets/picture_loading.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

using SpriteLoader::ResourceType;

// The using-declaration makes LoadSpriteAndReplace public, so that the tests can call it.
struct Keeper : PictureKeeper {
    using PictureKeeper::LoadSpriteAndReplace;
    void PreLoadComplete() override {}
};

class SpriteLoaderTest : public ShellTest {
protected:
    void Finish(Routine routine) {
        const RoutineHandle running = keeper.Run(std::move(routine));
        AdvanceUntil([&] { return !running; });
    }

    // Declared before keeper, which is added to it.
    SceneObject& object = SceneObject::Create("Picture", &ObjectAt("Canvas"));
    Keeper& keeper = object.Add<Keeper>();
};

TEST_F(SpriteLoaderTest, ReplacingAStreamedPictureFreesTheOldOneButNeverAnAtlas) {
    const std::string url = AddFile("wide.png", Png(200, 100));
    const auto star = Resources::Load<Sprite>("ui/star");
    Image& image = object.Add<Image>();
    // star comes from Resources, so being replaced must not release it. The streamed first is
    // released when the next picture takes its place.
    image.sprite = star;

    Finish(SpriteLoader::LoadTexture(ResourceType::StreamingAssets, url, image, {}));
    const Asset<Sprite> first = image.sprite;
    // 200 by 100 pixels at 100 pixels a unit.
    EXPECT_EQ(first->Size(), Vec2(2, 1));
    Finish(Keeper::LoadSpriteAndReplace(url, Ref(&image), {}));
    EXPECT_EQ(image.GetRect().Size(), Vec2(200, 100));
    EXPECT_TRUE(first->Released());
    EXPECT_FALSE(image.sprite->Released());
    EXPECT_FALSE(star->Released());
}

TEST_F(SpriteLoaderTest, EachFormAnswersAMissingPictureInItsOwnWay) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = SpriteLoader::LoadSprite("sea/reef");
    EXPECT_FALSE(SpriteLoader::LoadSprite("none"));
    for (const auto store : {ResourceType::Resources, ResourceType::StreamingAssets}) {
        Finish(SpriteLoader::LoadTexture(store, "none", diary.Noting<Asset<Sprite>>("sprite")));
        Finish(SpriteLoader::LoadTexture(store, "none", diary.Noting<Asset<Texture>>("texture")));
        Finish(SpriteLoader::LoadTexture(store, "none", object, diary.Noting("renderer")));
        // The texture form stays silent about a missing picture; the other two call back. Checked
        // entries leave the diary, or the second store would find four.
        diary.Expect({{"sprite", 0}, {"renderer", 0}});
    }
    // The object form kept the old sprite both times; LoadSpriteAndReplace below clears it.
    EXPECT_TRUE(renderer.sprite);

    Finish(Keeper::LoadSpriteAndReplace("none", Ref(&renderer), diary.Noting<Asset<Texture>>("replaced")));
    diary.Expect({{"replaced", 0}});
    EXPECT_FALSE(renderer.sprite);
    EXPECT_EQ(log.Count("Can't read"), 3);
}

TEST_F(SpriteLoaderTest, AStreamedPictureThatTheIndexDoesNotListIsRefusedUnreadNamingIt) {
    // A sound picture, in its place, but never shipped: only what the index lists is read.
    Files::Write(dataFolder.path + "/stray.png", Png(2, 2));
    Image& image = object.Add<Image>();
    Finish(SpriteLoader::LoadTexture(ResourceType::StreamingAssets, Url("stray.png"), image, {}));
    EXPECT_FALSE(image.sprite);
    std::string why;
    EXPECT_FALSE(CanReadStreamedFile(Url("stray.png"), &why));
    EXPECT_THAT(why, testing::EndsWith("/stray.png: the index doesn't list it"));
    // The one entry is from LoadTexture: CanReadStreamedFile gives its reason through why and logs
    // nothing here.
    EXPECT_EQ(log.Count("stray.png: the index doesn't list it"), 1);
}

}  // namespace
}  // namespace corallune
