#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corallune {

/// Shares a picture or saves it to the album; the facade's events tell how it went. Off a phone it does nothing.
class ShareControllerScript {
public:
    /// What "OnSaveImageFailed" says of why the picture was not saved.
    static constexpr std::string_view NO_ROOM = "no room", NOT_WRITABLE = "not writable", FAILED = "saved failed";

    void SetCallbackObjectNameForShare(const std::string& name);

    void ShareToFacebook(const std::string& message, const std::string& imagePath) { ShareToAll(message, imagePath); }
    void ShareToTwitter(const std::string& message, const std::string& imagePath) { ShareToAll(message, imagePath); }
    void ShareToInstagram(const std::string& message, const std::string& imagePath) { ShareToAll(message, imagePath); }
    void ShareToAll(const std::string& message, const std::string& imagePath) { ShareToEmail("", message, imagePath); }
    void ShareToEmail(const std::string& subject, const std::string& message, const std::string& imagePath);

    /// Saves all the bytes into the album folder `path` and gives the file's path. The facade hears of the outcome
    /// before this returns.
    std::optional<std::string> SaveImage(const std::string& path, std::string_view imageBytes, std::size_t length);

private:
    std::string _callbackObjectName;
};

}  // namespace corallune
