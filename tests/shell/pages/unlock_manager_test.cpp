/*
 * Progress is saved through the one UnlockManager, or put straight into the settings, and read
 * back after a restart. The same store object serves before and after, so the expectations rest on
 * Init replacing what was in memory with what was stored. Stops are held between 1 and 6 on
 * reading.
 */
#include "shell/pages/unlock_manager.h"

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "support/world_test.h"

namespace corallune {
namespace {

class UnlockManagerTest : public WorldTest {
protected:
    /// The marker's stop, the highest open one, the count of levels and the rated flag, as the next run finds them.
    std::tuple<int, int, int, bool> AfterRestart() {
        Restart();
        store.Init();
        return {UnlockManager::currentLv, store.GetUnlockMapLevel(), store.GetLvCompleteCount(), store.GetRateused()};
    }

    UnlockManager& store = UnlockManager::instance();
};

TEST_F(UnlockManagerTest, ProgressOnlyRisesAndAResetKeepsTheRating) {
    EXPECT_EQ(AfterRestart(), std::tuple(1, 1, 0, false));
    UnlockManager::currentLv = 3;
    store.SaveCurrentlv();
    store.SetMapLevel(4);
    // A lower level leaves the record alone: after 4, the 2 changes nothing.
    store.SetMapLevel(2);
    store.SaveLvCompleteCount();
    store.SaveLvCompleteCount();
    store.SaveRateused();
    EXPECT_EQ(AfterRestart(), std::tuple(3, 4, 2, true));

    store.ResetMapLevel();
    // Checked before the restart too, since the reset must reach memory as well as storage.
    EXPECT_EQ(*UnlockManager::currentLv, 1);
    EXPECT_EQ(AfterRestart(), std::tuple(1, 1, 2, true));
}

TEST_F(UnlockManagerTest, StoredStopsOffTheMapAreReadAsTheNearest) {
    for (const auto& [stored, stop] : {std::pair(-3, 1), {0, 1}, {6, 6}, {7, 6}}) {
        // None of these four numbers is read as rated. The count of finished levels isn't stored
        // here, so it stays 0.
        for (const char* key : {"CurrentLv", "UnlockMapLevel", "rate_us"}) Settings::SetInt(key, stored);
        Settings::Save();
        EXPECT_EQ(AfterRestart(), std::tuple(stop, stop, 0, false)) << stored;
    }
}

TEST_F(UnlockManagerTest, ANumberTooLargeToStoreIsReadAsTheHighestAllowedAndTheCountStopsThere) {
    Files::Write(dataFolder.path + "/settings.txt",
                 "CurrentLv=99999999999\nUnlockMapLevel=999\nlv_complete_count=99999999999\n");
    EXPECT_EQ(AfterRestart(), std::tuple(6, 6, UnlockManager::MOST_LEVELS_FINISHED, false));
    // One more level at the cap must not push the count past it.
    store.SaveLvCompleteCount();
    EXPECT_EQ(AfterRestart(), std::tuple(6, 6, UnlockManager::MOST_LEVELS_FINISHED, false));
    EXPECT_EQ(log.Count("is damaged"), 1);
}

}  // namespace
}  // namespace corallune
