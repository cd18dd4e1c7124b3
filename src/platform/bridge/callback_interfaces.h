/*
 * Declares the receivers for the host layer's messages, one interface for each group of related
 * messages. The methods are pure virtual, so a class that takes on an interface must define all of
 * it, and the virtual destructors allow deletion through the interface.
 */
#pragma once

#include <string>

// The messages that each service of the host layer may send, by name and with one text, to the object that it was
// given.
namespace corallune {

// Method names double as message names, so a renamed method no longer matches what the host sends.
struct IAdsInterface {
    virtual ~IAdsInterface() = default;
    virtual void OnAdsLoaded(const std::string& message) = 0;
    virtual void OnAdsFailed(const std::string& message) = 0;
    virtual void OnAdsCollapsed(const std::string& message) = 0;
    virtual void OnAdsExpanded(const std::string& message) = 0;
    virtual void OnAdsClicked(const std::string& message) = 0;
    virtual void OnRewarded(const std::string& message) = 0;
};

// KelvoInternalAdapter::saveImageToAlbum reports by its return value and calls none of these
// itself.
struct IShareInterface {
    virtual ~IShareInterface() = default;
    virtual void OnShareSuccessed(const std::string& message) = 0;
    virtual void OnShareFailed(const std::string& message) = 0;
    virtual void OnSaveImageSuccessed(const std::string& message) = 0;
    virtual void OnSaveImageFailed(const std::string& message) = 0;
};

// The request code arrives as text, though requestRuntimePermissions takes an int, so a receiver
// must convert before comparing.
struct IPermissionInterface {
    virtual ~IPermissionInterface() = default;
    virtual void onPermissionGranted(const std::string& requestCode) = 0;
    virtual void onPermissionDenied(const std::string& requestCode) = 0;
};

struct IRateToolInterface {
    virtual ~IRateToolInterface() = default;
    virtual void willShowStoreProductViewController(const std::string& message) = 0;
    virtual void dismissedStoreProductViewController(const std::string& message) = 0;
};

// KelvoMoreGamesAdapter drops the callback name, so it registers no receiver for these.
struct IMoreGameInterface {
    virtual ~IMoreGameInterface() = default;
    virtual void OnMoreGameDownloadImagesFinished(const std::string& message) = 0;
    virtual void OnMoreGameDidAppear(const std::string& message) = 0;
    virtual void OnMoreGameDidDisappear(const std::string& message) = 0;
};

}  // namespace corallune
