/*
 * Puts the platform test in front of KelvoInternalAdapter: each method hands the adapter's
 * operation to CallOnPhone, which runs it on a phone and otherwise returns a value-initialised
 * result. No state is kept here.
 */
#include "platform/bridge/internal_sdk_manager_script.h"

#include "platform/bridge/adapters.h"
#include "platform/bridge/on_phone.h"

namespace corallune {

// RateToolScript and NewsBlastScript pass their names to this same adapter operation, so the three
// share one registration call on the host.
void InternalSDKManagerScript::setCallbackObjectNameForInternal(const std::string& name) {
    CallOnPhone(&KelvoInternalAdapter::setCallbackObjName, name);
}

void InternalSDKManagerScript::makeToast(const std::string& message) {
    CallOnPhone(&KelvoInternalAdapter::makeToast, message);
}

void InternalSDKManagerScript::popAlertDialog(const std::string& message) {
    CallOnPhone(&KelvoInternalAdapter::popAlertDialog, message);
}

void InternalSDKManagerScript::rateUs() {
    CallOnPhone(&KelvoInternalAdapter::rateUs);
}

void InternalSDKManagerScript::refreshDCIM(const std::string& path) {
    CallOnPhone(&KelvoInternalAdapter::refreshDCIM, path);
}

std::string InternalSDKManagerScript::getSDCardPath() {
    return CallOnPhone(&KelvoInternalAdapter::getSdcardPath);
}

void InternalSDKManagerScript::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                                   const std::string& imagePath) {
    CallOnPhone(&KelvoInternalAdapter::sendEmailAndFilePic, subject, message, imagePath);
}

void InternalSDKManagerScript::sendEmail(const std::string& subject, const std::string& body) {
    CallOnPhone(&KelvoInternalAdapter::sendEmail, subject, body);
}

void InternalSDKManagerScript::showMoreGames() {
    CallOnPhone(&KelvoInternalAdapter::showMoreGames);
}

void InternalSDKManagerScript::doNewsBlast() {
    CallOnPhone(&KelvoInternalAdapter::doNewsBlast);
}

// False also means "not on a phone", so it does not prove that the network is down.
bool InternalSDKManagerScript::checkNetworkAvailable() {
    return CallOnPhone(&KelvoInternalAdapter::checkNetworkAvailable);
}

bool InternalSDKManagerScript::isTablet() {
    return CallOnPhone(&KelvoInternalAdapter::isTablet);
}

// Gives 0 off a phone; a caller that divides or scales by it has to allow for that.
float InternalSDKManagerScript::densityScale() {
    return CallOnPhone(&KelvoInternalAdapter::densityScale);
}

// Off a phone the result is 0, whatever the path.
int InternalSDKManagerScript::listAssetFiles(const std::string& path) {
    return CallOnPhone(&KelvoInternalAdapter::listAssetFiles, path);
}

void InternalSDKManagerScript::endSession() {
    CallOnPhone(&KelvoInternalAdapter::endSession);
}

// The length argument is ignored because the view carries its own size. The saved path, or its
// absence, is dropped, so a caller that needs the outcome must use the adapter.
void InternalSDKManagerScript::saveToAlbum(std::string_view imageBytes, std::size_t /*dataLength*/,
                                           const std::string& dir) {
    // The null is written out because a call through a member pointer cannot use the default
    // argument of saveImageToAlbum. It means that no failure reason is wanted.
    CallOnPhone(&KelvoInternalAdapter::saveImageToAlbum, dir, imageBytes, nullptr);
}

}  // namespace corallune
