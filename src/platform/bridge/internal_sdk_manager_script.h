#pragma once

#include <string>
#include <string_view>

namespace corallune {

/// The host layer's general services. Off a phone each does nothing and gives the empty value.
class InternalSDKManagerScript {
public:
    void setCallbackObjectNameForInternal(const std::string& name);
    void makeToast(const std::string& message);
    void popAlertDialog(const std::string& message);
    void rateUs();
    void refreshDCIM(const std::string& path);
    std::string getSDCardPath();
    void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& imagePath);
    void sendEmail(const std::string& subject, const std::string& body);
    void showMoreGames();
    void doNewsBlast();
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    int listAssetFiles(const std::string& path);
    void endSession();
    /// Saves all the bytes, and tells nobody how it went.
    void saveToAlbum(std::string_view imageBytes, std::size_t dataLength, const std::string& dir);
};

}  // namespace corallune
