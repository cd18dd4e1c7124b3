/*
 * Walks once through the plugin facade, the internal SDK and the analytics calls, in a fixed order
 * and with fixed arguments. Results are dropped, so the tour itself checks nothing: a caller has
 * to look at what its backend received.
 */
#pragma once

#include "platform/plugin_manager.h"

namespace corallune {

/// Makes every call that the game can make of a host layer, so that each backend can be held to the same list.
inline void CallEveryHostMethod() {
    PluginManager& facade = PluginManager::Instance();
    facade.adsPlugin().GetAdId(AdType::AdTypeBannerAds);
    facade.adsPlugin().getTestDeviceId();
    facade.adsPlugin().GetMetaString("key");
    facade.adsPlugin().getDebugMode();

    InternalSDKManagerScript& internal = facade.internalSDk();
    internal.makeToast("toast");
    internal.popAlertDialog("alert");
    internal.rateUs();
    internal.refreshDCIM("file");
    internal.getSDCardPath();
    internal.sendEmailAndFilePic("subject", "message", "picture");
    internal.sendEmail("subject", "body");
    internal.showMoreGames();
    internal.doNewsBlast();
    internal.checkNetworkAvailable();
    internal.isTablet();
    internal.densityScale();
    internal.listAssetFiles("folder");
    internal.endSession();
    // This call and the two on the analytics adapter below go to the adapter instances directly
    // and not through the facade.
    KelvoInternalAdapter::getInstance().dissmissRateUs();

    facade.sharePlugin().ShareToTwitter("message", "picture");
    facade.rateTool().RateForID("id", "message");
    facade.HasRated();
    facade.rateTool().OpenUrl("https://example.org");
    facade.newsBlast().StartNews(true);
    facade.RequestPermission();

    AnalyticsSDKScript& analytics = facade.analyticsPlugin();
    analytics.StartSession(AT_NATIVE);
    analytics.StartAllSessions();
    analytics.EndSession();
    analytics.SendEvent("action", "label");
    // The value doesn't fit into 32 bits, so a backend that narrows it on the way gives itself
    // away.
    analytics.SendEvent("category", "action", "label", 5'000'000'000);
    analytics.SendScreenEvent("unreported");
    KelvoAnalyticsAdapter::getInstance().sendScreen("screen");
    KelvoAnalyticsAdapter::getInstance().setCallbackObjName("name");
    // Quitting comes last, so that whatever a backend does on it can't disturb the other calls.
    facade.QuitGame();
}

}  // namespace corallune
