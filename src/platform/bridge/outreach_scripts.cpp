/*
 * Forwards rating, news, more-games and analytics requests to the adapters, on a phone only.
 * Rating and news share KelvoInternalAdapter, while the other two have adapters of their own. The
 * classes hold no state, so what a session or callback name leads to is kept beyond them.
 */
#include "platform/bridge/outreach_scripts.h"

#include "platform/bridge/on_phone.h"

namespace corallune {

void RateToolScript::SetCallbackObjectNameForRT(const std::string& name) {
    CallOnPhone(&KelvoInternalAdapter::setCallbackObjName, name);
}

void RateToolScript::RateForID(const std::string& /*id*/, const std::string& /*message*/) {
    CallOnPhone(&KelvoInternalAdapter::rateUs);
}

// False off a phone, the same answer as for a player who has not rated.
bool RateToolScript::HasRated() {
    return CallOnPhone(&KelvoInternalAdapter::isRated);
}

void RateToolScript::OpenUrl(const std::string& url) {
    CallOnPhone(&KelvoInternalAdapter::openUrl, url);
}

void NewsBlastScript::SetCallbackObjectNameForNB(const std::string& name) {
    CallOnPhone(&KelvoInternalAdapter::setCallbackObjName, name);
}

void NewsBlastScript::StartNews(bool /*isDebugMode*/) {
    CallOnPhone(&KelvoInternalAdapter::doNewsBlast);
}

// The adapter's operation is empty, so this changes nothing even on a phone and does not stop news
// already started.
void NewsBlastScript::CancelShowNewsBlast() {
    CallOnPhone(&KelvoInternalAdapter::cancelShowNewsBlast);
}

// The more-games adapter has empty bodies, so this whole class gives the same results on a phone
// as off it.
void MoreGameManagerScript::setCallbackObjectNameForMGM(const std::string& name) {
    CallOnPhone(&KelvoMoreGamesAdapter::setCallbackObjName, name);
}

void MoreGameManagerScript::refresh() {
    CallOnPhone(&KelvoMoreGamesAdapter::refresh);
}

void MoreGameManagerScript::show(MoreGameAnimationType animation) {
    CallOnPhone(&KelvoMoreGamesAdapter::show, animation);
}

std::string MoreGameManagerScript::getButtonImagePath() {
    return CallOnPhone(&KelvoMoreGamesAdapter::getButtonImagePath);
}

std::string MoreGameManagerScript::getSmallButtonImagePath() {
    return CallOnPhone(&KelvoMoreGamesAdapter::getSmallButtonImagePath);
}

std::string MoreGameManagerScript::getFirstAppIconPath() {
    return CallOnPhone(&KelvoMoreGamesAdapter::getFirstAppIconPath);
}

std::string MoreGameManagerScript::getDefaultAppIconPath() {
    return CallOnPhone(&KelvoMoreGamesAdapter::getDefaultAppIconPath);
}

// The result is an optional without a value, not an empty list, so test it before use.
std::optional<std::vector<std::string>> MoreGameManagerScript::getIconsPath() {
    return CallOnPhone(&KelvoMoreGamesAdapter::getIconsPath);
}

// Flags are combined by OR: AT_FLURRY | AT_GOOGLE is 1 + 4 = 5.
void AnalyticsSDKScript::StartSession(int types) {
    CallOnPhone(&KelvoAnalyticsAdapter::startSession, types);
}

void AnalyticsSDKScript::StartAllSessions() {
    CallOnPhone(&KelvoAnalyticsAdapter::startAllSessions);
}

// Ends the analytics session; InternalSDKManagerScript::endSession calls a different host service.
void AnalyticsSDKScript::EndSession() {
    CallOnPhone(&KelvoAnalyticsAdapter::endSession);
}

// Tests the platform by hand because sendEvent is overloaded: its bare address would not tell
// CallOnPhone which version to deduce. The same holds for the longer form below.
void AnalyticsSDKScript::SendEvent(const std::string& action, const std::string& label) {
    if (OnPhone()) KelvoAnalyticsAdapter::getInstance().sendEvent(action, label);
}

void AnalyticsSDKScript::SendEvent(const std::string& category, const std::string& action, const std::string& label,
                                   std::int64_t value) {
    if (OnPhone()) KelvoAnalyticsAdapter::getInstance().sendEvent(category, action, label, value);
}

}  // namespace corallune
