/*
 * Checks the host that stands in for the phone's: the calls the game makes to it, its dialogs and
 * toasts, sharing by mail, and the settings file it reads. A test attaches the host in Rehearsal
 * or Live mode, calls it through PluginManager and looks at the answers, the log and the objects
 * on the screen. Refused templates are read back through Application. The settings tests need no
 * host and work on files in the data folder.
 */
#include "host/stand_in_host.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "engine/core/strings.h"
#include "engine/input/application.h"
#include "engine/interop/interop.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "platform/bridge/android_helper.h"
#include "support/host_tour.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

using enum StandInHost::Mode;

/// Sets an environment variable while it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied, as setenv may overwrite the memory that getenv points to. An
        // empty optional means that the variable wasn't set, which is not the same as set to
        // nothing.
        if (const char* before = std::getenv(name)) m_before = before;
        setenv(name, value.c_str(), 1);
    }
    // A variable that wasn't there before is removed again, so later tests don't find it set to an
    // empty text.
    ~Variable() { m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name); }

private:
    // Kept as a pointer, so the name must outlive this object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_before;
};

class StandInHostTest : public ScreenTest {
protected:
    StandInHostTest() { LoadScene("- template: MainCamera"); }

    // Lets half a second pass before the tap, and gives the host two frames afterwards to act on
    // it.
    void Answer(std::string_view button) {
        Advance(0.5);
        Tap(ObjectAt(button));
        Step(2);
    }
};

TEST_F(StandInHostTest, AnswersToEveryCallAndInRehearsalCarriesNoneOut) {
    const StandInHost& host = StandInHost::Attach({.rateAddress = "https://example.org/rate"}, Rehearsal);
    CallEveryHostMethod();
    Step();
    // Mails are noted in the order of the calls, with parts that a call doesn't have left empty.
    // An opened address and a wish to quit are likewise noted for the test to read.
    EXPECT_THAT(host.Mails(), testing::ElementsAre(Mail{"subject", "message", "picture"}, Mail{"subject", "body", ""},
                                                   Mail{"", "message", "picture"}));
    EXPECT_EQ(Application::Current().OpenedAddresses().front(), "https://example.org/rate");
    EXPECT_TRUE(Application::Current().QuitRequested());
    EXPECT_THAT(PluginManager::Instance().sharePlugin().SaveImage("Album", "picture", 7).value(),
                testing::StartsWith(dataFolder.path + "/Pictures/Album/"));
}

TEST_F(StandInHostTest, AFailingOrMissingMethodIsLoggedAndStopsOnlyThatCall) {
    StandInHost::Attach({.failingMethods = {"gameIsReady", "makeToast"}}, Rehearsal);
    InternalSDKManagerScript& internal = PluginManager::Instance().internalSDk();
    EXPECT_THROW(internal.makeToast("lost"), JavaError);
    // The test itself calls only makeToast. The second failure is that of gameIsReady, which is
    // logged without an exception reaching the test.
    EXPECT_EQ(log.Count("failed: the host file makes it fail"), 2);
    EXPECT_THROW(AndroidHelper::getObj().Call("absent"), JavaError);
    // A method that exists but is called with arguments it doesn't take counts as missing, just
    // like an unknown method or class: three calls, three lines in the log.
    EXPECT_THROW(AndroidHelper::getObj().Call("quitGame", 1), JavaError);
    EXPECT_THROW(Interop::ReadStatic("Absent", "instance"), JavaError);
    EXPECT_EQ(log.Count("there is no such"), 3);
    EXPECT_TRUE(internal.isTablet());
}

TEST_F(StandInHostTest, ToastsTakeTurnsAndAlertsCloseWhileGameTimeStandsStill) {
    StandInHost::Attach({}, Rehearsal);
    // With the game's clock stopped, dialogs and toasts must still run on real time, or the alert
    // could never be answered and the toasts would stay.
    Time::SetScale(0);
    InternalSDKManagerScript& internal = PluginManager::Instance().internalSDk();
    internal.popAlertDialog("Saved");
    internal.makeToast("one");
    internal.makeToast("two");
    // The alert and the waiting toasts have to outlive a change of scene.
    LoadScene("- template: MainCamera");

    EXPECT_EQ(Find<Text>("Box/Message").GetText(), "Saved");
    Answer("Agree");
    EXPECT_FALSE(SceneObject::Find("HostDialog"));
    EXPECT_EQ(Find<Text>("Note/Words").GetText(), "one");
    // The first toast is still there after the half second in Answer. Two seconds later the second
    // has taken its place, and after two more none is left.
    Advance(2);
    EXPECT_EQ(Find<Text>("Note/Words").GetText(), "two");
    Advance(2);
    EXPECT_FALSE(SceneObject::Find("HostToast"));
}

TEST_F(StandInHostTest, AsksForPermissionUntilItIsGiven) {
    StandInHost::Attach({}, Rehearsal);
    PluginManager& facade = PluginManager::Instance();
    std::string answers;
    facade.OnPermissionAction = {&world, [&](bool yes) { answers += yes ? "+" : "-"; }};
    for (const char* button : {"Decline", "Agree"}) {
        facade.RequestPermission();
        Answer(button);
    }
    // Permission has been given by now, so this third request is answered without a dialog, which
    // makes the answers no, yes, yes.
    facade.RequestPermission();
    Step();
    EXPECT_EQ(answers, "-++");
    EXPECT_FALSE(SceneObject::Find("HostDialog"));
}

TEST_F(StandInHostTest, AQuestionFromADamagedTemplateIsAnsweredNoAtOnceAndRefusesThePage) {
    StandInHost::Attach({}, Rehearsal);
    PluginManager& facade = PluginManager::Instance();
    Application& application = Application::Current();
    // Cut short of its dialog, and with a field that it needs left out.
    const std::pair<const char*, const char*> cases[] = {
        {"name: Permission", "it lacks a top object with HostDialog, which the game needs"},
        {"HostDialog: {}", "HostDialog needs its field \"box\""},
    };
    for (const auto& [damaged, why] : cases) {
        SCOPED_TRACE(damaged);
        // The new text takes the place of the template under the same name, so the host meets the
        // damage when it asks the question.
        Resources::AddText("template", "host/Permission", damaged);
        std::string answers;
        // Set anew in each round, because the callback holds a reference to that round's answers.
        facade.OnPermissionAction = {&world, [&](bool yes) { answers += yes ? "+" : "-"; }};
        facade.RequestPermission();
        Step();
        EXPECT_EQ(answers, "-");
        EXPECT_EQ(application.TakeRefusal().file, "host/Permission");
        EXPECT_EQ(log.Count(fmt::format("The template \"host/Permission\" is refused: host/Permission:1: {}", why)), 1);
    }
    Resources::AddText("template", "host/Toast", "name: Toast");
    PluginManager::Instance().internalSDk().makeToast("lost");
    EXPECT_EQ(application.TakeRefusal().file, "host/Toast");
    EXPECT_EQ(log.Count("it lacks a top object with HostToast"), 1);
}

TEST_F(StandInHostTest, SharesThroughTheMailProgramWithNoShellBetween) {
    StandInHost::Attach({}, Live);
    PluginManager& facade = PluginManager::Instance();
    std::optional<bool> shared;
    facade.OnShareDidSuccessed.Add(&world, [&] { shared = true; });
    facade.OnShareDidFailed.Add(&world, [&] { shared = false; });
    const auto share = [&] {
        // Emptied before each share. If no answer comes, the result stays empty, which equals
        // neither true nor false, so the expectation fails instead of passing on an old answer.
        shared.reset();
        facade.sharePlugin().ShareToFacebook("$(oops); \"look\"", "/a b.png");
        // The mail program runs in real time, so the loop really sleeps, and steps the game so
        // that the result can arrive. It gives up after 2000 rounds of 5 ms, about 10 seconds.
        for (int wait = 0; !shared && wait < 2000; ++wait, Step()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return shared;
    };
    const auto install = [&](const std::string& script) {
        Files::Write(dataFolder.path + "/xdg-email", "#!/bin/sh\n" + script);
        // Without the right to execute it, the script couldn't be started as a program.
        std::filesystem::permissions(dataFolder.path + "/xdg-email", std::filesystem::perms::owner_all);
    };

    // From here on programs are looked for in the data folder alone, so a mail program installed
    // on the machine is never started. The scripts get by with what the shell has built in.
    const Variable path("PATH", dataFolder.path);
    EXPECT_EQ(share(), false) << "no mail program";
    install("exit 4");
    EXPECT_EQ(share(), false);
    // Writes each argument with a bar after it to a file beside the script. A shell in between
    // would have run or unquoted parts of the message, and the bars would show an argument split
    // in two.
    install(R"(printf '%s|' "$@" > "$0.got")");
    EXPECT_EQ(share(), true);
    EXPECT_EQ(Files::Read(dataFolder.path + "/xdg-email.got"), "--utf8|--body|$(oops); \"look\"|--attach|/a b.png|");
}

TEST_F(StandInHostTest, FindsThePicturesFolderByTheDesktopsNameForIt) {
    const Variable home("HOME", "/home/child"), config("XDG_CONFIG_HOME", dataFolder.path);
    EXPECT_EQ(PicturesFolder(), "/home/child/Pictures");
    // The music line comes first to show that the right key is picked, and $HOME in the value has
    // to be replaced by the variable's value.
    Files::Write(dataFolder.path + "/user-dirs.dirs", "XDG_MUSIC_DIR=\"/m\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(PicturesFolder(), "/home/child/Bilder");
}

TEST_F(StandInHostTest, RefusesAWrongHostFileWithItsLine) {
    const std::string path = dataFolder.path + "/host.yaml";
    const auto refusal = [&](const char* words) {
        EXPECT_THAT([&] { HostSettings::Load(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words)));
    };
    refusal("host.yaml: cannot be read");
    // Opening a pipe that nobody writes to would block for ever, so the kind of file has to be
    // checked before it is read.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    refusal("host.yaml: cannot be read: it is not a regular file");
    std::filesystem::remove(path);
    for (const auto& [text, words] :
         {std::pair{"adIds:\n  baner: x", "host.yaml:2: unknown key \"baner\"; choose from banner"},
          {"\ndebugMode: perhaps", "host.yaml:2:"},
          {"just words", "host.yaml:1: expected a map"},
          {"testDeviceId: 'open\n", "host.yaml:1: this quote is never closed"},
          {"debugMode: false\nadIds:\n  banner: \"cut, in\n    the middle\n\n",
           "host.yaml:3: this quote is never closed"},
          {"debugMode: false\nadIds: {banner: \"open}", "host.yaml:2: illegal EOF"},
          {"debugMode: false\ntestDeviceId: caf\xe9\n", "host.yaml:2: the file is not valid UTF-8"},
          {"# \xc0\xaf\ndebugMode: false\n", "host.yaml:1: the file is not valid UTF-8"}}) {
        Files::Write(path, text);
        refusal(words);
    }
    // What ends in a quoted text or a block is whole.
    for (const char* text : {"testDeviceId: 'it''s \"here\"'\n", "testDeviceId: |\n  it's \"here\"\n"}) {
        Files::Write(path, text);
        // Two quotes inside a quoted text stand for one. The block keeps its line break at the
        // end, which Trim takes off.
        EXPECT_EQ(Trim(HostSettings::Load(path).testDeviceId), "it's \"here\"");
    }
}

TEST_F(StandInHostTest, ReadsAHostFileOfManyKeysWholeAndStillFindsOneGivenTwice) {
    constexpr int KEYS = 50'000;
    const std::string path = dataFolder.path + "/host.yaml";
    std::string text = "metaStrings:\n";
    for (int key = 0; key < KEYS; ++key) text += fmt::format("  key{}: value {}\n", key, key);
    Files::Write(path, text);
    const HostSettings settings = HostSettings::Load(path);
    EXPECT_EQ(settings.metaStrings.size(), KEYS);
    EXPECT_EQ(settings.metaStrings.at("key49999"), "value 49999");

    Files::Write(path, text + "  key7: again\n");
    EXPECT_THAT([&] { HostSettings::Load(path); }, testing::ThrowsMessage<std::runtime_error>(
                                                       testing::HasSubstr("host.yaml:50002: \"key7\" is given twice")));
}

}  // namespace
}  // namespace corallune
