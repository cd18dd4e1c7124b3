/*
 * Checks which variant of a file the loader reads, how many loads run together, how sheets are cut
 * and what gets freed. Tests describe a picture with Make, hand the record to the loader and look
 * at what comes back, or at what the diary noted. The loader is one shared instance that remembers
 * its records by url.
 */
#include "shell/assets/res_manager.h"

#include "shell/shell_fixture.h"

namespace corallune {
namespace {

class ResManagerTest : public ShellTest {
protected:
    using Record = ResManager::Record;

    static Record Make(std::string url, PictureType type = PictureType::Sprite, PictureStore store = {}) {
        return std::make_shared<ResManager::Asset>(ResManager::Asset{std::move(url), type, store});
    }

    /// What the callback gets within half a second.
    Record Load(const Record& asset) {
        // Stays null when no callback comes, which is how failed loads are seen here. The callback
        // goes in with waiter, a local that ends together with got, which it writes to.
        Record got;
        const Tracked waiter;
        loader.LoadAsset(asset, {waiter, [&](Record loaded) { got = loaded; }});
        Advance(0.5);
        return got;
    }

    ResManager& loader = ResManager::Instance();
};

TEST_F(ResManagerTest, TriesThePreferredVariantAndFallsBackOnTheOther) {
    for (const char* name : {"both.png", "plain.png"}) AddFile(name, Png(2, 2));
    // The width names the file that was read: 2 for plain, 3 for reversed, 4 for the unlisted one.
    for (const char* name : {"both.png.txt", "reversed.png.txt"}) AddFile(name, ResManager::ReverseBytes(Png(3, 3)));
    // A variant that the index doesn't list is passed over like a missing one.
    Files::Write(dataFolder.path + "/stray.png.txt", ResManager::ReverseBytes(Png(4, 4)));
    AddFile("stray.png", Png(2, 2));
    const std::tuple<bool, const char*, int> cases[] = {{true, "both.png", 3},
                                                        {true, "plain.png", 2},
                                                        {false, "both.png", 2},
                                                        {false, "reversed.png", 3},
                                                        {true, "stray.png", 2}};
    for (const auto& [reversedFirst, name, width] : cases) {
        // both.png comes up twice, and a record left from the first time could answer the second.
        loader.DisposeAll(true);
        loader.priorityLoadEncrypted = reversedFirst;
        const Record loaded = Load(Make(Url(name)));
        ASSERT_TRUE(loaded) << name;
        EXPECT_EQ(loaded->texture->Width(), width) << name;
        EXPECT_EQ(loaded->sprite->name, name);
    }
    EXPECT_EQ(log.Count("Can't read"), 0) << "the variant not tried, or tried first and missing, is not told of";
}

TEST_F(ResManagerTest, LoadsFiveAtATimeAndSharesARecordInFlight) {
    ResManager::Records group;
    for (int i = 0; i < 7; ++i) {
        AddFile(fmt::format("{}.png.txt", i), ResManager::ReverseBytes(Png(2, 2)));
        group.push_back(Make(Url(fmt::format("{}.png", i))));
    }
    float progress = 0;
    Record shared;
    loader.LoadGroup(group, diary.Noting<const ResManager::Records&>("all"),
                     {diary, [&](const ResManager::Records&, float now) { progress = now; }});
    // A new record for a url that is still loading: the caller must get the group's own record,
    // compared by pointer below.
    loader.LoadAsset(Make(group[0]->url), {diary, [&](Record loaded) { shared = loaded; }});
    Step();
    // Five of the seven are done after one step, while the other two had to wait for a place.
    EXPECT_FLOAT_EQ(progress, 5.f / 7);
    Step(5);
    diary.Expect({{"all", 0.04}});
    EXPECT_EQ(shared, group[0]);
}

TEST_F(ResManagerTest, CutsASheetFromItsTopLeft) {
    AddFile("sheet.png", Png(64, 256));
    const std::string xml =
        R"(<TextureAtlas><!-- c --><S name="a/b" x="10" y="20" width="30" height="40"/></TextureAtlas>)";
    const Record sheet = Load(Make(AddFile("sheet.xml", xml), PictureType::Sprites));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->sprites.size(), 1u);
    // The sheet counts y from the top and the rect from the bottom: 256 - 20 - 40 = 196. The slash
    // in the name becomes an underscore.
    EXPECT_EQ(sheet->sprites.at("a_b")->rect, (Rect{10, 196, 30, 40}));
}

TEST_F(ResManagerTest, FailedLoadsAreLoggedNeverCallBackAndGiveUpTheirPlace) {
    // With a single place, a failed load that kept it would block all later ones, including the
    // last, which must get its callback.
    loader.maxLoadingCount = 1;
    // The picture itself is sound, so these loads fail by their XML: cut short, a wrong root, a
    // word for a number.
    AddFile("bad.png", Png(2, 2));
    for (const char* xml : {"<TextureAtlas", "<Other/>", R"(<TextureAtlas><S name="a" x="left"/></TextureAtlas>)"}) {
        EXPECT_FALSE(Load(Make(AddFile("bad.xml", xml), PictureType::Sprites))) << xml;
    }
    EXPECT_FALSE(Load(Make("nothing", PictureType::Sprites, PictureStore::Resources)));
    EXPECT_EQ(log.Count("ResManager>>>>> Load error :"), 4);
    EXPECT_FALSE(Load(Make("nothing", PictureType::Sprite, PictureStore::Resources)));
    EXPECT_FALSE(Load(Make("missing.png")));
    EXPECT_FALSE(Load(Make(AddFile("corrupt.png", "no picture"))));
    EXPECT_EQ(log.Count("missing.png") + log.Count("corrupt.png"), 2);
    EXPECT_TRUE(Load(Make("nothing", PictureType::Texture2D, PictureStore::Resources)));
}

TEST_F(ResManagerTest, ASceneLoadForgetsAllAndFreesWhatIsNotCachedOrShared) {
    const Record kept = Make(AddFile("kept.png", Png(2, 2)));
    kept->cached = true;
    Load(kept);
    const Asset<Texture> freed = Load(Make(AddFile("freed.png", Png(2, 2))))->texture;
    const Asset<Sprite> stored = Load(Make("ui/star", PictureType::Sprite, PictureStore::Resources))->sprite;
    // Still loading when the scene changes, so its callback must not come and the diary stays
    // empty.
    loader.LoadAsset(Make(AddFile("late.png", Png(2, 2))), diary.Noting<Record>("late"));

    LoadScene(STAGE);
    Advance(0.5);
    diary.Expect({});
    // Even a cached record is forgotten; cached only keeps its sprite from being released.
    EXPECT_FALSE(loader.GetAsset(kept->url));
    EXPECT_TRUE(freed->Released());
    EXPECT_FALSE(kept->sprite->Released());
    EXPECT_FALSE(stored->Released());
}

}  // namespace
}  // namespace corallune
