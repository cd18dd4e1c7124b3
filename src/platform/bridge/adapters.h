#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/files.h"

// One adapter for each service of the host layer. They know the Java methods' names and types, and make no test of
// the platform: that is for the service scripts.
namespace corallune {

template <class Adapter>
class SharedAdapter {
public:
    static Adapter& getInstance() {
        static Adapter _instance;
        return _instance;
    }
};

class KelvoAdsAdapter : public SharedAdapter<KelvoAdsAdapter> {
public:
    void setCallbackObjName(const std::string& name);
    std::string getAdid(int adType);
    std::string getTestDeviceID();
    std::string getMetaString(const std::string& key);

    // The host shows no ads of its own: they are the ad mediator's.
    bool showAd(int /*adType*/) { return false; }
    void removeAd(int /*adType*/) {}
    void setPosition(int /*adType*/, int /*bannerPosition*/) {}
    Vec2 getBannerSize(int /*adType*/) { return {}; }
};

class KelvoInternalAdapter : public SharedAdapter<KelvoInternalAdapter> {
public:
    void setCallbackObjName(const std::string& name);
    void makeToast(const std::string& message);
    void popAlertDialog(const std::string& message);
    void rateUs();
    bool isRated();
    void dissmissRateUs();
    void openUrl(const std::string& url);
    void refreshDCIM(const std::string& path);
    std::string getSdcardPath();
    void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& imagePath);
    void sendEmail(const std::string& subject, const std::string& body);
    void showMoreGames();
    void doNewsBlast();
    void cancelShowNewsBlast() {}
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    int listAssetFiles(const std::string& path);
    void endSession();

    /// Writes a new picture into the album folder `dir` and gives its path; nothing when it cannot be written, with
    /// why in `failure`. It is named after the local time. No picture is ever replaced: a name that is taken gets
    /// "_1", "_2" and so on.
    std::optional<std::string> saveImageToAlbum(const std::string& dir, std::string_view data,
                                                Files::WriteFailure* failure = nullptr);
};

class KelvoAnalyticsAdapter : public SharedAdapter<KelvoAnalyticsAdapter> {
public:
    void setCallbackObjName(const std::string& name);
    void startSession(int types);
    void startAllSessions();
    void endSession();
    void sendEvent(const std::string& action, const std::string& label);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);
    void sendScreen(const std::string& screen);
};

class KelvoPermissionAdapter : public SharedAdapter<KelvoPermissionAdapter> {
public:
    void setCallbackObjectName(const std::string& name);
    void requestRuntimePermissions(int requestCode, std::int64_t permissionMask);
};

enum class MoreGameAnimationType { MGAT_NORMAL, MGAT_BOUNCE, MGAT_EXPAND };

/// The host has no more-games service, so there is nothing to show and no picture to name.
class KelvoMoreGamesAdapter : public SharedAdapter<KelvoMoreGamesAdapter> {
public:
    void setCallbackObjName(const std::string& /*name*/) {}
    void refresh() {}
    void show(MoreGameAnimationType /*animation*/) {}
    std::string getButtonImagePath() { return {}; }
    std::string getSmallButtonImagePath() { return {}; }
    std::string getFirstAppIconPath() { return {}; }
    std::string getDefaultAppIconPath() { return {}; }
    std::optional<std::vector<std::string>> getIconsPath() { return {}; }
};

}  // namespace corallune
