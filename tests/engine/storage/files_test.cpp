/*
 * Tests file writes, the clearing of drafts, folder locks and the search for the user's folders
 * against the real file system, with real links and child processes. A write goes through a draft
 * beside its file, whose name adds ".new-", the process id and a number, and several tests plant
 * things at such names to see what a write or a clearing does to them. Tests that touch files
 * build their paths with In, under the fixture's temporary folder. The helpers that start a
 * program or change an environment variable undo it when their scope ends.
 */
#include "engine/storage/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/world_test.h"

namespace corallune {
namespace {

namespace fs = std::filesystem;

class FilesTest : public WorldTest {
protected:
    std::string In(const std::string& name) const { return dataFolder.path + "/" + name; }
};

/// The number that this process's next draft takes, as a write that can't make its draft names it.
int NextDraftNumber(const std::string& folder) {
    std::string why;
    // With 250 letters in the file's name, the draft's suffix takes it past the 255 bytes that
    // common file systems allow, so the draft can't be made and the message names it.
    EXPECT_FALSE(Files::Write(folder + "/" + std::string(250, 'x'), "", &why));
    const std::string mark = fmt::format(".new-{}-", getpid());
    const std::size_t at = why.find(mark);
    EXPECT_NE(at, why.npos) << why;
    // The failed write has used up its number, so the next is one higher: a message with
    // ".new-812-4" gives 5. stoi stops at the first character after the digits.
    return std::stoi(why.substr(at + mark.size())) + 1;
}

TEST_F(FilesTest, AWriteFollowsNoLinkAtTheDraftsNameOrAtItsOwn) {
    const std::string victim = In("victim");
    // The photo and the album's pictures are JPEG under names that end in .png.
    for (const std::string name : {"settings.txt", "screenshot.png", "Pictures/Tobrelle2/20260101120000.png"}) {
        for (const bool atTheDrafts : {true, false}) {
            SCOPED_TRACE(name + (atTheDrafts ? ", links at the drafts' names" : ", a link at its own"));
            // Written before the next number is asked for, as a write in between would take that
            // number and leave the planted links behind.
            Files::Write(victim, "the victim's own");
            fs::create_directories(fs::path(In(name)).parent_path());
            std::vector<std::string> planted{In(name)};
            if (atTheDrafts) {
                planted.clear();
                const int next = NextDraftNumber(fs::path(In(name)).parent_path());
                // Three numbers in a row are planted, so a write that passes over a taken name
                // meets a link at the next one too.
                for (int number = next; number < next + 3; ++number) {
                    planted.push_back(In(fmt::format("{}.new-{}-{}", name, getpid(), number)));
                }
            }
            for (const std::string& link : planted) fs::create_symlink(victim, link);
            std::string why;
            EXPECT_TRUE(Files::Write(In(name), "\xFF\xD8 new bytes", &why)) << why;
            EXPECT_EQ(Files::Read(victim), "the victim's own");
            // A link at the file's own name has to be replaced by a regular file, not written
            // through.
            EXPECT_FALSE(fs::is_symlink(In(name)));
            EXPECT_EQ(Files::Read(In(name)), "\xFF\xD8 new bytes");
            // Where the link was at the file's own name, this removes the new file that replaced
            // it. The remove after it then finds nothing, which is no error.
            for (const std::string& link : planted) fs::remove(link);
            fs::remove(In(name));
        }
    }
    // Nor does a folder at the old draft's name stand in the way.
    fs::create_directory(In("settings.txt.new"));
    EXPECT_TRUE(Files::Write(In("settings.txt"), "a=1\n"));
    // Nothing else is left beside the file.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder.path)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("victim", "settings.txt", "settings.txt.new", "Pictures"));
}

TEST_F(FilesTest, AFailedWriteNamesWhatFailed) {
    // The write makes "a file" as a folder on its way. "kept" is a regular file, so nothing can be
    // made inside it.
    Files::Write(In("a file/kept"), "");
    fs::create_directory(In("a folder"));
    Files::Write(In("a folder/kept"), "");
    const struct {
        std::string path, named;
    } cases[] = {
        {In("a file/kept/inside"), In("a file/kept")},
        {In("a folder"), In("a folder")},
    };
    for (const auto& [path, named] : cases) {
        std::string why;
        EXPECT_FALSE(Files::Write(path, "bytes", &why));
        // The colon pins the message to the part of the path that failed: "a file/kept/inside: "
        // would not match in the first case.
        EXPECT_THAT(why, testing::HasSubstr(named + ": ")) << path;
    }
    EXPECT_EQ(fs::directory_iterator(In("a folder"))->path().filename(), "kept");
}

/// A program that runs until the end of the scope.
class Running {
public:
    Running() : m_pid(fork()) {
        // The child stays in this branch until it is killed. Should pause return, _exit keeps it
        // from going on into the test as a second copy.
        if (m_pid == 0) {
            pause();
            _exit(0);
        }
    }
    ~Running() {
        kill(m_pid, SIGKILL);
        // An ended child keeps its process id until it is waited for, so without this the id would
        // still look taken.
        waitpid(m_pid, nullptr, 0);
    }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid;
};

TEST_F(FilesTest, DraftsOfProgramsThatEndedAreRemovedOfEveryFileButThoseOfARunningOne) {
    pid_t ended = 0;
    {
        // Killed and reaped at the end of the inner scope, which leaves the id of a program that
        // has ended.
        const Running gone;
        ended = gone.Pid();
    }
    const Running other;
    Files::Write(In("settings.txt"), "a=1\n");
    Files::Write(In("photo.png"), "");
    const std::string removed[] = {
        fmt::format("settings.txt.new-{}-0", ended),
        fmt::format("settings.txt.bad.new-{}-7", ended),
        fmt::format("20260101120000.png.new-{}-2", ended),
        // An earlier program of the same number, whose draft no write of this one's is at.
        fmt::format("screenshot.png.new-{}-3", getpid()),
        // The name that drafts had before, beside its file.
        "settings.txt.new",
    };
    // Near misses that must stay: a draft of a live process, a name with an id but no number, and
    // "notes.new", which has no "notes" beside it.
    const std::string kept[] = {
        fmt::format("settings.txt.new-{}-0", other.Pid()),
        fmt::format("settings.txt.new-{}", ended),
        "photo.png",
        "notes.new",
        "settings.txt",
    };
    for (const std::string& name : removed) Files::Write(In(name), "a=");
    for (const std::string& name : kept) Files::Write(In(name), "a=");
    // A link at a draft's name goes while the file it points to stays. The folder made next has a
    // draft's name too, but is left alone.
    fs::create_symlink(In("settings.txt"), In(fmt::format("settings.txt.new-{}-1", ended)));
    fs::create_directory(In(fmt::format("screenshot.png.new-{}-0", ended)));

    Files::RemoveDrafts(dataFolder.path);

    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(In(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(In(name))) << name;
    EXPECT_FALSE(fs::is_symlink(In(fmt::format("settings.txt.new-{}-1", ended))));
    EXPECT_EQ(Files::Read(In("settings.txt")), "a=");
    EXPECT_TRUE(fs::is_directory(In(fmt::format("screenshot.png.new-{}-0", ended))));
}

TEST_F(FilesTest, AFolderIsHeldByOneProgramAtATimeAndLetGoWhenItDies) {
    const std::string folder = In("home");
    // Optional, so that the lock can be let go halfway through. It has to be free before the fork,
    // or the child couldn't take it.
    std::optional<Files::FolderLock> first(std::in_place, folder);
    EXPECT_EQ(first->GetState(), Files::FolderLock::State::Held);
    // A second lock within the same process is refused too, so a lock that only keeps other
    // processes out would not do.
    EXPECT_EQ(Files::FolderLock(folder).GetState(), Files::FolderLock::State::InUse);
    first.reset();

    // The child sends a byte once it has tried for the lock, which keeps the parent from testing
    // the folder too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const Files::FolderLock held(folder);
        const char state = held.GetState() == Files::FolderLock::State::Held ? 'y' : 'n';
        if (write(ready[1], &state, 1) != 1) _exit(1);
        // The child is killed while it waits here, so no destructor runs and the end of the
        // process alone lets the lock go.
        pause();
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'y');
    EXPECT_EQ(Files::FolderLock(folder).GetState(), Files::FolderLock::State::InUse);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(Files::FolderLock(folder).GetState(), Files::FolderLock::State::Held);
    close(ready[0]);
    close(ready[1]);

    // A link at the lock file's name is not followed.
    fs::remove(folder + "/.lock");
    // The link's target doesn't exist, so creating the lock file through the link would make
    // "elsewhere".
    fs::create_symlink(In("elsewhere"), folder + "/.lock");
    const Files::FolderLock linked(folder);
    EXPECT_EQ(linked.GetState(), Files::FolderLock::State::Failed);
    EXPECT_THAT(linked.Why(), testing::HasSubstr(folder + "/.lock: "));
    EXPECT_FALSE(fs::exists(In("elsewhere")));
}

/// Sets the variable, or unsets it for none, until the end of the scope.
class Variable {
public:
    Variable(const char* name, const char* value) : m_name(name) {
        // Copied, as changing the variable may overwrite or free the text that getenv points to.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(FilesTest, TheUserDataFolderIsWhereTheDesktopKeepsIt) {
    const std::string user = getpwuid(getuid())->pw_dir;
    // Only absolute paths count. A relative, empty or unset XDG_DATA_HOME gives way to
    // .local/share under HOME, and such a HOME gives way to the user database: "data" with
    // "/home/kid" ends at "/home/kid/.local/share/corallune".
    const struct {
        const char *dataHome, *home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/kid", "/data/corallune"},
        {"data", "/home/kid", "/home/kid/.local/share/corallune"},
        {"", "/home/kid", "/home/kid/.local/share/corallune"},
        {nullptr, "/home/kid", "/home/kid/.local/share/corallune"},
        {nullptr, nullptr, user + "/.local/share/corallune"},
        {"", "", user + "/.local/share/corallune"},
        {nullptr, "kid", user + "/.local/share/corallune"},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        const Variable a("XDG_DATA_HOME", dataHome), b("HOME", home);
        EXPECT_EQ(Files::UserDataFolder("corallune"), folder)
            << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset");
    }
}

TEST_F(FilesTest, AUserWithNoHomeFolderHasNoDataFolder) {
    constexpr uid_t STRANGER = 54321;
    // Taking on another user id needs root, and an id that the database knows could have a home
    // folder to find.
    if (geteuid() != 0 || getpwuid(STRANGER)) GTEST_SKIP() << "needs a user id that the user database lacks";
    // Done in a child, as root can't be regained after setuid and the parent must keep its
    // environment.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        // Exits with 2 if the id couldn't be changed, 1 if either folder was found after all, and
        // 0 if neither was.
        _exit(setuid(STRANGER) != 0 ? 2 : Files::HomeFolder() || Files::UserDataFolder("corallune") ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace corallune
