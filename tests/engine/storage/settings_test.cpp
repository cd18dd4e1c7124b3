/*
 * Tests that settings outlast restarts, damaged files, folders that can't be written and kills in
 * the middle of a save. The tests put settings.txt into some state, call Restart so that it is
 * loaded, then look at the values, the file, its ".bad" copy and the log. The rule behind the
 * damage tests is that a damaged file is overwritten only once it has been set aside in full.
 * Until then Save returns false, and new values last only as long as the run.
 */
#include "engine/storage/settings.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using namespace std::string_literals;

// At namespace scope, so the limit stands for the tests below: setting 2 throws, and -1 or 2 in a
// file counts as damage.
const Settings::Allowed SWITCH("switch", 0, 1);

class SettingsTest : public WorldTest {
protected:
    std::string file = dataFolder.path + "/settings.txt";
};

TEST_F(SettingsTest, SavedValuesSurviveARestart) {
    Settings::SetInt("CurrentLv", 3);
    Settings::SetInt("audio", 0);
    EXPECT_TRUE(Settings::Save());
    // Set after the save, so the restart drops it and the read below falls back to its default, 7.
    Settings::SetInt("unsaved", 1);
    // With a line break in it, this key would come back from the file as two lines.
    EXPECT_THROW(Settings::SetInt("a=1\nb", 2), std::invalid_argument);
    EXPECT_THROW(Settings::SetInt("switch", 2), std::invalid_argument);
    Restart();
    EXPECT_EQ(Files::Read(file), "CurrentLv=3\naudio=0\n");
    EXPECT_EQ(Settings::GetInt("audio", 1), 0);
    EXPECT_EQ(Settings::GetInt("unsaved", 7), 7);
}

TEST_F(SettingsTest, OfADamagedFileWhatCanBeReadIsKeptAndOneThatCantBeReadIsLeftAlone) {
    const std::string padding(Settings::LARGEST_FILE, '#');
    // Each maker keeps its own copy of the bytes, as it runs after the parameter is gone.
    const auto text = [&](std::string bytes) { return [&, bytes] { Files::Write(file, bytes); }; };
    // A folder of the name that a damaged file is set aside under.
    const auto inTheWay = [&](std::string bytes) {
        return [&, bytes] {
            Files::Write(file, bytes);
            // With a file inside, the folder can't be removed the way an empty one could.
            Files::Write(file + ".bad/kept", "");
        };
    };
    enum Outcome { Whole, SetAside, LeftAsItIs };
    // Texts with zero bytes need the s suffix, or they would end at the first one. The byte-order
    // mark has a literal of its own, as the C or a after it would be taken for another hex digit.
    // In "a number cut at the limit", the first LARGEST_FILE bytes are 4 + (LARGEST_FILE - 9) + 1
    // + 4 and end in "b=12", which looks whole but isn't, so b is dropped. Numbers beyond int
    // become its nearest limit and still count as damage.
    const struct {
        const char* what;
        std::function<void()> make;
        Outcome outcome;
        /// The values read, and what the file holds after a save unless it is left as it is.
        std::string kept;
    } cases[] = {
        {"unreadable lines", text("a=1\r\n\0\xff=3\nno sign\n=4\n d = -5\ne=\n"s), SetAside, "a=1\nd=-5\n"},
        {"junk after a value", text("a=1\0\0\0\nb=2x\nc=3 # three\nd=4\0"s), SetAside, "a=1\nb=2\nc=3\nd=4\n"},
        {"values that their key doesn't allow", text("a=1\nswitch=-1\nswitch=2\n"), SetAside, "a=1\n"},
        {"numbers too large", text("a=99999999999\nb=-99999999999\nc=999\n"), SetAside,
         "a=2147483647\nb=-2147483648\nc=999\n"},
        {"too large a file", text("a=1\nb=2\n" + padding + "\nc=3\n"), SetAside, "a=1\nb=2\n"},
        {"a number cut at the limit", text("a=1\n" + padding.substr(9) + "\nb=12345\n"), SetAside, "a=1\n"},
        {"a byte-order mark",
         text("\xEF\xBB\xBF"
              "CurrentLv=3\naudio=0\n"),
         Whole, "CurrentLv=3\naudio=0\n"},
        {"a mark and a damaged line",
         text("\xEF\xBB\xBF"
              "a=1\nb\n"),
         SetAside, "a=1\n"},
        {"nowhere to set it aside", inTheWay("a=1\nb\n"), LeftAsItIs, "a=1\n"},
        {"nowhere to set a large one aside", inTheWay("a=1\n" + padding + "\nb=2\n"), LeftAsItIs, "a=1\n"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, LeftAsItIs, ""},
        {"a folder", [&] { std::filesystem::create_directory(file); }, LeftAsItIs, ""},
    };
    int damaged = 0, unreadable = 0, inPlace = 0;
    for (const auto& [what, make, outcome, kept] : cases) {
        SCOPED_TRACE(what);
        make();
        const auto type = std::filesystem::status(file).type();
        // Taken before the restart, to compare with the file or its ".bad" copy after the save.
        const std::optional<std::string> before = Files::Read(file);
        Restart();
        for (const std::string& line : Split(kept, '\n')) {
            const std::size_t equals = line.find('=');
            // Skips the empty piece after the last line break.
            if (equals == line.npos) continue;
            EXPECT_EQ(Settings::GetInt(line.substr(0, equals)), std::stoi(line.substr(equals + 1))) << line;
        }
        Settings::SetInt("z", 0);
        EXPECT_EQ(Settings::Save(), outcome != LeftAsItIs);
        // The new value holds for this run even when the save was refused.
        EXPECT_EQ(Settings::GetInt("z", 1), 0);
        if (outcome == LeftAsItIs) {
            EXPECT_FALSE(Settings::Save());
            EXPECT_EQ(std::filesystem::status(file).type(), type);
            EXPECT_EQ(Files::Read(file), before);
            // Nothing is set aside: an unreadable file is not copied, and what stood in the way stays.
            if (kept.empty())
                EXPECT_FALSE(std::filesystem::exists(file + ".bad"));
            else
                EXPECT_TRUE(std::filesystem::is_directory(file + ".bad"));
            EXPECT_EQ(log.Count("can't be saved"), 0);
        } else {
            // The save writes what was understood plus the new key, without the byte-order mark or
            // the junk.
            EXPECT_EQ(Files::Read(file), kept + "z=0\n");
            EXPECT_EQ(Files::Read(file + ".bad"), outcome == SetAside ? before : std::nullopt);
        }
        // The log runs on through all the cases, so the expected counts add up. A file left as it
        // is goes through two saves but may be logged only once.
        damaged += outcome == SetAside;
        unreadable += outcome == LeftAsItIs && kept.empty();
        inPlace += outcome == LeftAsItIs && !kept.empty();
        EXPECT_EQ(log.Count("the file is set aside as settings.txt.bad"), damaged);
        EXPECT_EQ(log.Count("can't be read (it is not a regular file)"), unreadable);
        EXPECT_EQ(log.Count("can't be set aside as settings.txt.bad"), inPlace);
        std::filesystem::remove(file);
        std::filesystem::remove_all(file + ".bad");
    }
}

TEST_F(SettingsTest, WithoutHardLinksADamagedFileIsSetAsideByACopyOfItAll) {
    struct NoHardLinks {
        NoHardLinks() {
            // Fails as link does on a file system without hard links, so that setting aside has to
            // go by a copy.
            Settings::hardLink = [](const char*, const char*) {
                errno = EPERM;
                return -1;
            };
        }
        // Put back even when the test returns early, as later tests share the pointer.
        ~NoHardLinks() { Settings::hardLink = link; }
    } noHardLinks;
    // "c=3" lies beyond the part that is read, so it shows whether the copy takes in the whole
    // file.
    const std::string large = "a=1\nb\n" + std::string(Settings::LARGEST_FILE, '#') + "\nc=3\n";
    const struct {
        std::string what, text;
        std::size_t size;
        bool setAside;
    } cases[] = {
        {"a small file", "a=1\nb\n", 0, true},
        {"one larger than is read", large, 0, true},
        {"one too large to copy", "a=1\nb\n", std::size_t(65) << 20, false},
    };
    for (const auto& [what, text, size, setAside] : cases) {
        SCOPED_TRACE(what);
        Files::Write(file, text);
        // Growing the file adds zero bytes after the text, so "a" can still be read, while 65 MiB
        // is too much to copy.
        if (size) std::filesystem::resize_file(file, size);
        const std::optional<std::string> before = Files::Read(file);
        Restart();
        EXPECT_EQ(Settings::GetInt("a"), 1);
        EXPECT_EQ(Settings::Save(), setAside);
        if (setAside) {
            EXPECT_EQ(Files::Read(file + ".bad"), before);
            EXPECT_EQ(Files::Read(file), "a=1\n");
        } else {
            EXPECT_EQ(std::filesystem::file_size(file), size);
            EXPECT_FALSE(std::filesystem::exists(file + ".bad"));
        }
        std::filesystem::remove(file + ".bad");
    }
    EXPECT_EQ(log.Count("the file is set aside as settings.txt.bad"), 2);
    EXPECT_EQ(log.Count("can't be set aside as settings.txt.bad (it is larger than 64 MiB)"), 1);
}

TEST_F(SettingsTest, WithoutADataFolderNothingIsReadOrSaved) {
    // Rebuilt in place, as the fixture destroys this member at its end and needs a live one there.
    std::destroy_at(&world);
    std::construct_at(&world, clock, WorldOptions{});
    Settings::SetInt("CurrentLv", 3);
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("CurrentLv"), 3);
    EXPECT_FALSE(std::filesystem::exists("/settings.txt"));
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsLoggedOnceAndPlayGoesOn) {
    std::filesystem::remove_all(dataFolder.path);
    // A regular file at the folder's path stops root as well, which a read-only folder would not.
    Files::Write(dataFolder.path, "a file where the folder should be");
    for (int level = 1; level <= 3; ++level) {
        Settings::SetInt("CurrentLv", level);
        EXPECT_FALSE(Settings::Save());
    }
    EXPECT_EQ(Settings::GetInt("CurrentLv"), 3);
    EXPECT_EQ(log.Count("can't be saved"), 1);
}

TEST_F(SettingsTest, AKillWhileSavingLeavesTheOldValuesOrTheNew) {
    // Both keys get the same value before a save, so two different values after a kill would mean
    // a file that mixes two saves.
    const auto save = [](int value) {
        Settings::SetInt("first", value);
        Settings::SetInt("last", value);
        Settings::Save();
    };
    save(1);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Runs without end in the child. In the parent the condition is false at once.
        for (int value = 2; child == 0; ++value) save(value);
        // The wait grows from 1000 to 8700 microseconds over the rounds, so that the kills fall at
        // different moments of a save.
        usleep(1000 + 700 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Restart();
        // The save of 1 was complete before the first child started, so no kill may leave less
        // than that.
        EXPECT_GE(Settings::GetInt("first"), 1);
        EXPECT_EQ(Settings::GetInt("first"), Settings::GetInt("last"));
    }
}

}  // namespace
}  // namespace corallune
