#include "engine/storage/settings.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/files.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using namespace std::string_literals;

class SettingsTest : public WorldTest {
protected:
    std::string file = dataFolder.path + "/settings.txt";
};

TEST_F(SettingsTest, SavedValuesSurviveARestart) {
    Settings::SetInt("CurrentLv", 3);
    Settings::SetInt("audio", 0);
    EXPECT_TRUE(Settings::Save());
    Settings::SetInt("unsaved", 1);
    EXPECT_THROW(Settings::SetInt("a=1\nb", 2), std::invalid_argument);
    Restart();
    EXPECT_EQ(Files::Read(file), "CurrentLv=3\naudio=0\n");
    EXPECT_EQ(Settings::GetInt("audio", 1), 0);
    EXPECT_EQ(Settings::GetInt("unsaved", 7), 7);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndItsReadableLinesAreKept) {
    const std::string damaged = "a=1\r\n\0\xff=3\nb=2x\nno sign\n=4\nc=99999999999\n d = -5\ne="s;
    Files::Write(file, damaged);
    EXPECT_EQ(Settings::GetInt("b", 8), 8);
    EXPECT_EQ(Files::Read(file + ".bad"), damaged);
    EXPECT_EQ(Files::Read(file), "a=1\nd=-5\n");
    Restart();
    EXPECT_EQ(Settings::GetInt("d"), -5);
    EXPECT_EQ(log.Count("damaged"), 1);
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsLoggedOnceAndPlayGoesOn) {
    std::filesystem::remove_all(dataFolder.path);
    Files::Write(dataFolder.path, "a file where the folder should be");
    for (int level = 1; level <= 3; ++level) {
        Settings::SetInt("CurrentLv", level);
        EXPECT_FALSE(Settings::Save());
    }
    EXPECT_EQ(Settings::GetInt("CurrentLv"), 3);
    EXPECT_EQ(log.Count("can't be saved"), 1);
}

TEST_F(SettingsTest, AKillWhileSavingLeavesTheOldValuesOrTheNew) {
    const auto save = [](int value) {
        Settings::SetInt("first", value);
        Settings::SetInt("last", value);
        Settings::Save();
    };
    save(1);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        for (int value = 2; child == 0; ++value) save(value);
        usleep(1000 + 700 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Restart();
        EXPECT_GE(Settings::GetInt("first"), 1);
        EXPECT_EQ(Settings::GetInt("first"), Settings::GetInt("last"));
    }
}

}  // namespace
}  // namespace corallune
