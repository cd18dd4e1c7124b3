/*
 * Runs the host calls through a real Java machine against recording classes, which write down the
 * calls they get and can be told to fail one of them. The machine is made once for the process and
 * shared, so the fixture attaches a backend and clears the recorder before each test. Answers from
 * Java that arrive as events are held until the next frame.
 */
#include "engine/interop/jni_backend.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "engine/interop/interop.h"
#include "platform/bridge/android_helper.h"
#include "support/host_tour.h"
#include "support/world_test.h"

namespace corallune {
namespace {

/// A process can make only one. It is never destroyed, so it must write no file that only its end would remove: by
/// default it keeps its counters in a file in the temporary folder.
JavaVM& Machine() {
    static JavaVM* machine = [] {
        char check[] = "-Xcheck:jni";
        char noCounters[] = "-XX:-UsePerfData";
        char classPath[] = "-Djava.class.path=" HOST_CLASSES;
        JavaVMOption options[] = {{check}, {noCounters}, {classPath}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &arguments) != JNI_OK) throw std::runtime_error("no Java machine");
        return made;
    }();
    return *machine;
}

class JniBackendTest : public WorldTest {
protected:
    JniBackendTest() {
        Interop::Attach(MakeJniBackend(Machine(), "recording.Player"));
        // The recorder outlives a test, so a failure still set and calls still listed by an
        // earlier one have to be cleared here.
        Fail("");
        TakeCalls();
    }

    static void Fail(const std::string& method) { AndroidHelper::getObj().Call("fail", method); }
    static std::string TakeCalls() { return AndroidHelper::getObj().Call<std::string>("takeCalls"); }
};

TEST_F(JniBackendTest, EveryCallReachesItsJavaMethodAndAnswersWaitForTheFrame) {
    std::string heard;
    PluginManager::Instance().OnShareDidSuccessed.Add(&world, [&] { heard += "shared "; });
    PluginManager::Instance().OnPermissionAction = {&world, [&](bool yes) { heard += yes ? "yes" : "no"; }};
    CallEveryHostMethod();
    EXPECT_EQ(TakeCalls(), R"(ads.setCallbackObjName([PluginManager])
launch.gameIsReady()
ads.getAdid(2720)
ads.getTestDeviceid()
ads.getMetaString(key)
activity.getDebugMode()
internal.setCallbackObjectName([PluginManager])
internal.makeToast(toast)
internal.popAlertDialog(alert)
internal.rateUs()
internal.refreshDCIM(file)
internal.getSdCardPath()
internal.sendEmailAndFilePic(subject|message|picture)
internal.sendMailByIntent(subject|body)
internal.showMoreGame()
internal.doNewsBlast()
internal.checkNetworkAvailable()
internal.isTablet()
internal.densityScale()
internal.listAssetFiles(folder)
internal.endSession()
internal.dissmissRateUs()
internal.setCallbackObjectName([PluginManager])
internal.sendEmailAndFilePic(|message|picture)
internal.setCallbackObjectName([PluginManager])
internal.rateUs()
internal.isRate()
internal.openUrl(https://example.org)
internal.setCallbackObjectName([PluginManager])
internal.doNewsBlast()
permission.setCallbackObjectName([PluginManager])
permission.requestRuntimePermissionsForGame(100|8388608)
analytics.startSession(2)
analytics.startAllSessions()
analytics.endSession()
analytics.sendEvent(action|label)
analytics.sendEvent(category|action|label|5000000000)
analytics.sendScreenEvent(screen)
analytics.setCallbackObjName(name)
activity.quitGame()
)");
    // The calls have returned but the events they set off have not been heard: they are delivered
    // in the next frame, two shares and one granted permission.
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "shared shared yes");
}

TEST_F(JniBackendTest, ResultsKeepTheirValuesHoweverOftenTheyAreAskedFor) {
    AdsManagerScript ads;
    InternalSDKManagerScript internal;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(ads.getDebugMode());
        // The shell lies outside the basic plane and takes two UTF-16 units, which with the two
        // characters before it makes 4. JNI's modified UTF-8 writes such a character as a
        // surrogate pair, so ordinary UTF-8 would not pass through its string functions unchanged.
        ASSERT_EQ(ads.GetMetaString("广告🐚"), "广告🐚4") << "Java counts the shell as two";
    }
    EXPECT_EQ(ads.getTestDeviceId(), "") << "null";
    EXPECT_EQ(internal.densityScale(), 2.5f);
    EXPECT_EQ(internal.listAssetFiles(""), 7);
}

TEST_F(JniBackendTest, TheMachineLeavesNoFileInTheTemporaryFolder) {
    // Where the machine would keep its counters, whatever TMPDIR says.
    const std::filesystem::path counters =
        std::filesystem::path("/tmp") / (std::string("hsperfdata_") + getpwuid(geteuid())->pw_name);
    // The fixture has already started the machine, so its counters file would be there by now if
    // the option against it had not worked.
    EXPECT_FALSE(std::filesystem::exists(counters / std::to_string(getpid())));
}

TEST_F(JniBackendTest, AFailureIsLoggedAndStopsOnlyThatCall) {
    Fail("ads.getAdid");
    EXPECT_THROW(AdsManagerScript().GetAdId(AdType::AdTypeBannerAds), JavaError);
    EXPECT_EQ(log.Count("IllegalStateException: told to fail"), 1);
    EXPECT_THROW(AndroidHelper::getObj().Call("absent"), JavaError);
    // JNI looks a method up by its return type too, so asking for an int where Java has a boolean
    // fails like a missing name.
    EXPECT_THROW(AndroidHelper::getObj().Call<int>("getDebugMode"), JavaError);
    EXPECT_EQ(log.Count("NoSuchMethodError"), 2);
    EXPECT_THROW(Interop::ReadStatic("recording.Absent", "instance"), JavaError);
    EXPECT_THROW(Interop::ReadStatic("recording.Player", "absent"), JavaError);
    EXPECT_EQ(log.Count("cannot be read"), 2);
    EXPECT_THROW(MakeJniBackend(Machine(), "com.common.ads.AdsManager"), JavaError);

    // A Java exception left pending would spoil the next call, so one plain call must still work.
    // It is also the sole entry, as the failed calls were not recorded.
    InternalSDKManagerScript().makeToast("still here");
    EXPECT_EQ(TakeCalls(), "internal.makeToast(still here)\n");
}

}  // namespace
}  // namespace corallune
