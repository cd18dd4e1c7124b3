/*
 * Checks how a picture component loads what its url names, shows it and lets it go. Several tests
 * build objects with Add, which counts finished loads in shown, and let time pass until the count
 * is right. ResManager is asked directly whether a picture is in memory. Groups load through the
 * static Init, whose callback feeds the same counter.
 */
#include "shell/assets/dynamic_asset.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "shell/assets/image_load_setting.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

class DynamicAssetTest : public ShellTest {
protected:
    // The shower comes first, so that it is there for DynamicAsset, and the counter is hooked up
    // before SetUrl asks for the picture.
    template <class Shower>
    DynamicAsset& Add(const std::string& url) {
        SceneObject& object = SceneObject::Create("Picture");
        object.Add<Shower>();
        auto& picture = object.Add<DynamicAsset>();
        picture.onInited.Add(&picture, [this] { ++shown; });
        picture.SetUrl(url);
        return picture;
    }

    // The count is the total since the test began, not that many more.
    void AwaitShown(int count) {
        AdvanceUntil([&] { return shown == count; });
    }

    // The width alone tells the pictures apart: 8 for wide, 2 for tall.
    const std::string wide = AddFile("wide.png", Png(8, 2)), tall = AddFile("tall.png", Png(2, 8));
    int shown = 0;
};

TEST_F(DynamicAssetTest, UsersOfAUrlShareOnePictureAndAnImageIsNeverLeftBare) {
    DynamicAsset &first = Add<Image>(wide), &second = Add<SpriteRenderer>(wide);
    EXPECT_EQ(first.Need<Image>().sprite, DynamicAsset::transparentSprite());
    AwaitShown(2);
    EXPECT_EQ(first.Need<Image>().sprite->rect.width, 8);
    EXPECT_EQ(first.Need<Image>().sprite, second.Need<SpriteRenderer>().sprite);

    first.SetUrl("");
    second.SetUrl("");
    // An Image falls back on the transparent sprite, as it did before the load ended, while a
    // SpriteRenderer is left with none.
    EXPECT_EQ(first.Need<Image>().sprite, DynamicAsset::transparentSprite());
    EXPECT_FALSE(second.Need<SpriteRenderer>().sprite);
}

TEST_F(DynamicAssetTest, ALatePictureOrAFailedOneLeavesWhatIsShown) {
    DynamicAsset& picture = Add<Image>(wide);
    AwaitShown(1);
    // tall is given up at once but still finishes loading, which the wait below makes sure of.
    // shown ends at 2: wide twice, neither tall nor the broken file.
    picture.SetUrl(tall);
    picture.SetUrl(wide);
    AdvanceUntil([&] { return ResManager::Instance().GetAsset(tall) != nullptr; });
    picture.SetUrl(AddFile("broken.png", "no picture"));
    Advance(1);
    EXPECT_GT(log.Count("broken.png"), 0);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(picture.Need<Image>().sprite->rect.width, 8);
}

TEST_F(DynamicAssetTest, FramesOfASheetChangeAtOnce) {
    AddFile("sheet.png", Png(8, 2));
    DynamicAsset& picture = Add<Image>(AddFile("sheet.xml", R"(<TextureAtlas imagePath="sheet.png">
        <SubTexture name="a" x="0" y="0" width="3" height="2"/><SubTexture name="b" x="3" y="0" width="5" height="2"/>
        </TextureAtlas>)"));
    // The sheet isn't loaded yet, so the name has to be kept until it is. The later change to b
    // needs no wait.
    picture.SetFrameName("a");
    AwaitShown(1);
    EXPECT_EQ(picture.Need<Image>().sprite->name, "a");
    picture.SetFrameName("b");
    EXPECT_EQ(picture.Need<Image>().sprite->name, "b");
}

TEST_F(DynamicAssetTest, AMaterialGetsThePictureAndItsOwnBack) {
    LoadScene("- {name: Picture, DynamicAsset: {autoLoad: true, url: '" + wide +
              "', replaceMatTexture: true, material: {}, nameId: _MaskTex, restoreOnDisable: true}}");
    auto& picture = Find<DynamicAsset>("Picture");
    // Put in by hand as the texture to go back to when the component is disabled.
    picture.prevTex = Texture::FromBitmap(Bitmap(1, 1));
    AdvanceUntil([&] { return picture.asset() != nullptr; });
    EXPECT_EQ(picture.material->GetTexture("_MaskTex")->Width(), 8);
    picture.SetEnabled(false);
    EXPECT_EQ(picture.material->GetTexture("_MaskTex"), picture.prevTex);
}

TEST_F(DynamicAssetTest, DestroyingDisposesThePictureUnlessItIsCached) {
    DynamicAsset &disposed = Add<Image>(wide), &cached = Add<Image>(tall);
    // Set before either load has ended. Only cached gets cacheAsset, the one difference between
    // the two.
    disposed.autoDisposeAsset = cached.autoDisposeAsset = cached.cacheAsset = true;
    AwaitShown(2);
    disposed.Object().DestroyNow();
    cached.Object().DestroyNow();
    EXPECT_FALSE(ResManager::Instance().GetAsset(wide));
    EXPECT_TRUE(ResManager::Instance().GetAsset(tall)->cached);
}

TEST_F(DynamicAssetTest, AGroupLoadsEachUrlOnceAndOutlivesAMember) {
    std::string scene;
    for (const std::string& url : {wide, tall, wide})
        scene += "- {name: Picture, DynamicAsset: {url: '" + url + "'}}\n";
    LoadScene(scene);
    const auto all = SceneObject::FindAll<DynamicAsset>();
    std::vector<float> progress;
    DynamicAsset::Init({all.begin(), all.end()}, {&world, [&] { ++shown; }},
                       {&world, [&](float share) { progress.push_back(share); }});
    // The first member goes while the group is loading; the third has the same url and must still
    // get its picture. Three members share two urls, so progress goes in halves, not thirds.
    all[0]->Object().DestroyNow();
    AwaitShown(1);
    EXPECT_THAT(progress, testing::ElementsAre(0.5f, 1));
    EXPECT_TRUE(all[1]->asset() && all[2]->asset());
}

TEST_F(DynamicAssetTest, AGroupPassesOverAMemberThatIsAlreadyGone) {
    LoadScene("- {name: Gone, DynamicAsset: {url: '" + tall + "'}}\n- {name: Picture, DynamicAsset: {url: '" + wide +
              "'}}\n");
    const std::vector<Ref<DynamicAsset>> members{Find<DynamicAsset>("Gone"), Find<DynamicAsset>("Picture")};
    // The list still holds a Ref to this member. Init must neither stop at it nor load its url, so
    // tall stays absent.
    ObjectAt("Gone").DestroyNow();
    DynamicAsset::Init(members, {&world, [&] { ++shown; }});
    AwaitShown(1);
    EXPECT_TRUE(members[1]->asset());
    EXPECT_FALSE(ResManager::Instance().GetAsset(tall));
}

TEST_F(DynamicAssetTest, TheAidGivesEachArmatureAStreamedTexture) {
    LoadScene(STAGE + std::string(R"(
- name: Layer
  Native2DLayerScaler: {referenceCanvas: Canvas}
  children: [{name: Tamsek, "Rig2D::Armature": {rig: tamsek}, DynamicAsset: {url: ')") +
              wide + R"('}}]
- {name: Aid, ImageLoadSetting: {searchArmature: true, startSet: true}}
)");
    Step();
    // The first step changes nothing by itself: the url is replaced only after the two messages,
    // the search before the setting.
    EXPECT_EQ(Find<DynamicAsset>("Tamsek").url(), wide);
    ObjectAt("[ImageLoadSetting]").Send("StartSearch");
    ObjectAt("[ImageLoadSetting]").Send("StartSet");
    const auto& picture = Find<DynamicAsset>("Tamsek");
    EXPECT_THAT(picture.url(), testing::MatchesRegex("Resources/.*/tamsek/.*\\.png"));
    EXPECT_EQ(picture.material, Find<Rig2D::Armature>("Tamsek").textureFrames->materials[0]);
    // The load of the new url ends in a log entry; waiting for it keeps that inside this test.
    AdvanceUntil([&] { return log.Count("Resources/") > 0; });
}

}  // namespace
}  // namespace corallune
