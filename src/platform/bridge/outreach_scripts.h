#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/adapters.h"

// Rating, news, more games and analytics. Off a phone each operation does nothing and gives the empty value.
namespace corallune {

class RateToolScript {
public:
    void SetCallbackObjectNameForRT(const std::string& name);
    /// Opens this game's rating page, whatever the arguments.
    void RateForID(const std::string& id, const std::string& message);
    bool HasRated();
    void OpenUrl(const std::string& url);
};

class NewsBlastScript {
public:
    void SetCallbackObjectNameForNB(const std::string& name);
    void StartNews(bool isDebugMode);
    void CancelShowNewsBlast();
};

class MoreGameManagerScript {
public:
    void setCallbackObjectNameForMGM(const std::string& name);
    void refresh();
    void show(MoreGameAnimationType animation);
    std::string getButtonImagePath();
    std::string getSmallButtonImagePath();
    std::string getFirstAppIconPath();
    std::string getDefaultAppIconPath();
    std::optional<std::vector<std::string>> getIconsPath();
};

/// The back ends that a session can be started for, as flags.
enum AnalyticsType { AT_UNKNOWN = 0, AT_FLURRY = 1, AT_NATIVE = 2, AT_GOOGLE = 4, AT_QUANTCAST = 8 };

class AnalyticsSDKScript {
public:
    void StartSession(int types);
    void StartAllSessions();
    void EndSession();
    void SendEvent(const std::string& action, const std::string& label);
    void SendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);
    /// Screens are not reported, on any platform.
    void SendScreenEvent(const std::string& /*screenName*/) {}
};

}  // namespace corallune
