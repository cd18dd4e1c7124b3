/*
 * Saves pictures through the share plugin, with the test's data folder posing as the SD card, and
 * checks files, host calls and events together. The fixture turns the success and failure events
 * into "+" and "-" in heard and keeps the failure reasons in order. The tests then vary what is in
 * the way, such as a taken name, a blocked folder, a file size limit or a failing host call.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "engine/interop/java_object.h"
#include "engine/storage/files.h"
#include "platform/bridge/share_controller_script.h"
#include "platform/plugin_manager.h"
#include "support/recording_host.h"
#include "support/world_test.h"

namespace corallune {
namespace {

class AlbumTest : public WorldTest {
protected:
    AlbumTest() {
        host.answers["getSdCardPath()"] = dataFolder.path;
        PluginManager::Instance().OnImageSaveSuccessed.Add(&world, [this] { heard += "+"; });
        PluginManager::Instance().OnImageSaveFailed.Add(&world, [this](const std::string& why) {
            heard += "-";
            reasons.push_back(why);
        });
    }

    static std::optional<std::string> Save(std::string_view bytes) {
        return PluginManager::Instance().sharePlugin().SaveImage("Sea/Album", bytes, 1);
    }

    // Attached by its initialiser, which runs before the constructor body, so the host is there
    // when the body asks for PluginManager.
    RecordingHost& host = RecordingHost::Attach();
    std::string heard;
    std::vector<std::string> reasons;
};

TEST_F(AlbumTest, KeepsEveryPictureOfOneSecondAndNoDraftOfAWriteThatWasKilled) {
    const std::string left = fmt::format("{}/Sea/Album/20260101120000.png.new-{}-9", dataFolder.path, getpid());
    Files::Write(left, "half a pict");
    // Taken once for all three saves, which must fall within this same second; the endings _1 and
    // _2 then keep the names apart.
    const std::string stem = dataFolder.path + "/Sea/Album/" + Time::LocalDate("%Y%m%d%H%M%S");
    for (const std::string ending : {".png", "_1.png", "_2.png"}) {
        EXPECT_EQ(Save("picture" + ending), stem + ending);
        EXPECT_EQ(host.calls.back(), "refreshDCIM(" + stem + ending + ")");
    }
    EXPECT_EQ(heard, "+++");
    EXPECT_EQ(Files::Read(stem + ".png"), "picture.png");
    EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(AlbumTest, ReportsFailureWithoutBytesOrRootOrFolder) {
    EXPECT_FALSE(Save(""));
    Files::Write(dataFolder.path + "/Sea", "a file in the folder's way");
    EXPECT_FALSE(Save("picture"));
    host.answers.clear();
    EXPECT_FALSE(Save("picture"));
    EXPECT_EQ(heard, "---");
    EXPECT_THAT(reasons, testing::ElementsAre(ShareControllerScript::FAILED, ShareControllerScript::NOT_WRITABLE,
                                              ShareControllerScript::FAILED));
    EXPECT_EQ(log.Count("Cannot save"), 1);
}

TEST_F(AlbumTest, AWriteThatFailsPartWayLeavesNoFile) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // With the hard limit kept as it was, the soft one can be raised again afterwards.
    const rlimit tight{1000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; once ignored, the
    // 5000-byte write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto path = Save(std::string(5000, 'x'));
    // The limit holds for the whole process, so it is lifted before the checks, which may cause
    // writing of their own.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(path);
    EXPECT_EQ(heard, "-");
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path + "/Sea/Album"));
    EXPECT_EQ(log.Count("Cannot save"), 1);
}

TEST_F(AlbumTest, AFailingHostCallEndsTheSaveWithNoResult) {
    host.failing = {"getSdCardPath"};
    EXPECT_THROW(Save("picture"), JavaError);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(log.Count("getSdCardPath"), 1);
}

}  // namespace
}  // namespace corallune
