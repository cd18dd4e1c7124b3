/*
 * Turns C++ calls into calls by name on the host layer's Java service objects, which AndroidHelper
 * finds. Each adapter speaks to one service and holds no state of its own, so the methods can be
 * called in any order as far as this code goes. Nothing here tests the platform: callers come
 * through CallOnPhone or check OnPhone first. Saving a picture is the one operation with logic on
 * this side, as it writes the file itself and then tells the host about it.
 */
#include "platform/bridge/adapters.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/time/clock.h"
#include "platform/bridge/android_helper.h"

namespace corallune {

// The quoted name and the argument types have to match the Java method. Renaming a C++ method must
// leave the text as it is, since several differ: the internal service's counterpart is
// "setCallbackObjectName".
void KelvoAdsAdapter::setCallbackObjName(const std::string& name) {
    AndroidHelper::getAdsManagerAndroidObject().Call("setCallbackObjName", name);
}

std::string KelvoAdsAdapter::getAdid(int adType) {
    return AndroidHelper::getAdsManagerAndroidObject().Call<std::string>("getAdid", adType);
}

// The Java name ends in "id", unlike the C++ one; Java names are case-sensitive.
std::string KelvoAdsAdapter::getTestDeviceID() {
    return AndroidHelper::getAdsManagerAndroidObject().Call<std::string>("getTestDeviceid");
}

std::string KelvoAdsAdapter::getMetaString(const std::string& key) {
    return AndroidHelper::getAdsManagerAndroidObject().Call<std::string>("getMetaString", key);
}

void KelvoInternalAdapter::setCallbackObjName(const std::string& name) {
    AndroidHelper::getInternalAndroidObject().Call("setCallbackObjectName", name);
}

void KelvoInternalAdapter::makeToast(const std::string& message) {
    AndroidHelper::getInternalAndroidObject().Call("makeToast", message);
}

void KelvoInternalAdapter::popAlertDialog(const std::string& message) {
    AndroidHelper::getInternalAndroidObject().Call("popAlertDialog", message);
}

void KelvoInternalAdapter::rateUs() {
    AndroidHelper::getInternalAndroidObject().Call("rateUs");
}

bool KelvoInternalAdapter::isRated() {
    return AndroidHelper::getInternalAndroidObject().Call<bool>("isRate");
}

void KelvoInternalAdapter::dissmissRateUs() {
    AndroidHelper::getInternalAndroidObject().Call("dissmissRateUs");
}

void KelvoInternalAdapter::openUrl(const std::string& url) {
    AndroidHelper::getInternalAndroidObject().Call("openUrl", url);
}

void KelvoInternalAdapter::refreshDCIM(const std::string& path) {
    AndroidHelper::getInternalAndroidObject().Call("refreshDCIM", path);
}

std::string KelvoInternalAdapter::getSdcardPath() {
    return AndroidHelper::getInternalAndroidObject().Call<std::string>("getSdCardPath");
}

void KelvoInternalAdapter::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                               const std::string& imagePath) {
    AndroidHelper::getInternalAndroidObject().Call("sendEmailAndFilePic", subject, message, imagePath);
}

// Goes to "sendMailByIntent", which takes no picture; sendEmailAndFilePic is the variant with an
// image path.
void KelvoInternalAdapter::sendEmail(const std::string& subject, const std::string& body) {
    AndroidHelper::getInternalAndroidObject().Call("sendMailByIntent", subject, body);
}

void KelvoInternalAdapter::showMoreGames() {
    AndroidHelper::getInternalAndroidObject().Call("showMoreGame");
}

void KelvoInternalAdapter::doNewsBlast() {
    AndroidHelper::getInternalAndroidObject().Call("doNewsBlast");
}

bool KelvoInternalAdapter::checkNetworkAvailable() {
    return AndroidHelper::getInternalAndroidObject().Call<bool>("checkNetworkAvailable");
}

bool KelvoInternalAdapter::isTablet() {
    return AndroidHelper::getInternalAndroidObject().Call<bool>("isTablet");
}

float KelvoInternalAdapter::densityScale() {
    return AndroidHelper::getInternalAndroidObject().Call<float>("densityScale");
}

int KelvoInternalAdapter::listAssetFiles(const std::string& path) {
    return AndroidHelper::getInternalAndroidObject().Call<int>("listAssetFiles", path);
}

void KelvoInternalAdapter::endSession() {
    AndroidHelper::getInternalAndroidObject().Call("endSession");
}

// Builds the path as card root, album folder and time stamp, finds a free name, writes the bytes
// and has the host refresh its view of the path. An empty result means that no path can be used.
std::optional<std::string> KelvoInternalAdapter::saveImageToAlbum(const std::string& dir, std::string_view data,
                                                                  Files::WriteFailure* failure) {
    // Set before any early return, so that empty data or a missing card root is reported as Other
    // instead of leaving the caller's old value. The pointer may be null.
    if (failure) *failure = Files::WriteFailure::Other;
    const std::string root = getSdcardPath();
    // An empty root would turn the path into "/dir/...", outside the card, so the save stops here.
    if (data.empty() || root.empty()) return {};

    const std::string album = fmt::format("{}/{}", root, dir);
    Files::RemoveDrafts(album);
    // The stamp runs from year to second, 14 digits, so pictures saved within the same second
    // share a stem and rely on the numbering below.
    const std::string stem = fmt::format("{}/{}", album, Time::LocalDate("%Y%m%d%H%M%S"));
    std::string path = stem + ".png";
    // With stem S, the names tried are S.png, S_1.png, S_2.png and so on, until one does not
    // exist.
    for (int copy = 1; Files::Exists(path); ++copy) path = fmt::format("{}_{}.png", stem, copy);
    // Write gets the same failure pointer, so it can put a more exact reason in place of Other;
    // the text in why goes to the log.
    if (std::string why; !Files::Write(path, data, &why, failure)) {
        Log::Warning("Cannot save {}: {}", path, why);
        return {};
    }
    // Done after a successful write, so the host is not pointed at a file that is not there.
    refreshDCIM(path);
    return path;
}

void KelvoAnalyticsAdapter::setCallbackObjName(const std::string& name) {
    AndroidHelper::getAnalyticsManagerAndroidObject().Call("setCallbackObjName", name);
}

// The flags of AnalyticsType travel as one int, unchanged.
void KelvoAnalyticsAdapter::startSession(int types) {
    AndroidHelper::getAnalyticsManagerAndroidObject().Call("startSession", types);
}

void KelvoAnalyticsAdapter::startAllSessions() {
    AndroidHelper::getAnalyticsManagerAndroidObject().Call("startAllSessions");
}

void KelvoAnalyticsAdapter::endSession() {
    AndroidHelper::getAnalyticsManagerAndroidObject().Call("endSession");
}

void KelvoAnalyticsAdapter::sendEvent(const std::string& action, const std::string& label) {
    AndroidHelper::getAnalyticsManagerAndroidObject().Call("sendEvent", action, label);
}

// The value is 64 bits wide, a long in Java; a narrower type here would ask for a different Java
// signature.
void KelvoAnalyticsAdapter::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                      std::int64_t value) {
    AndroidHelper::getAnalyticsManagerAndroidObject().Call("sendEvent", category, action, label, value);
}

void KelvoAnalyticsAdapter::sendScreen(const std::string& screen) {
    AndroidHelper::getAnalyticsManagerAndroidObject().Call("sendScreenEvent", screen);
}

void KelvoPermissionAdapter::setCallbackObjectName(const std::string& name) {
    AndroidHelper::getPermissionManagerAndroidObject().Call("setCallbackObjectName", name);
}

// The request code identifies the request, and the mask holds the permissions as bits in 64-bit
// form.
void KelvoPermissionAdapter::requestRuntimePermissions(int requestCode, std::int64_t permissionMask) {
    AndroidHelper::getPermissionManagerAndroidObject().Call("requestRuntimePermissionsForGame", requestCode,
                                                            permissionMask);
}

}  // namespace corallune
