#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

// What the ad mediator needs of its three networks. It calls them on the main thread; they may raise their events on
// any thread. Handlers are given before anything is asked for, so that no event can come too early to be heard.
namespace corallune {

using AdOptions = std::map<std::string, std::string>;

/// Serves the banner, interstitials and rewarded videos.
class BannerNetwork {
public:
    struct Configuration {
        /// Empty for "unspecified".
        std::optional<bool> childDirected;
        std::vector<std::string> testDeviceIds;
    };

    struct Request {
        bool childDirected = false;
        AdOptions extras;
    };

    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        /// Not for rewarded videos.
        std::function<void()> leavingApplication;
        /// These two only for rewarded videos.
        std::function<void(const std::string& message)> failedToShow;
        std::function<void(const std::string& type, double amount)> rewardEarned;
    };

    /// Destroying it destroys the ad.
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual void Load(const Request& request) = 0;
        virtual void Show() = 0;
    };

    class Banner : public Ad {
    public:
        virtual void Hide() = 0;
    };

    virtual ~BannerNetwork() = default;

    virtual void StartQueue() = 0;
    /// Runs `action` on the main thread during the next frame, in order. Safe on any thread.
    virtual void Queue(std::function<void()> action) = 0;

    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void Configure(const Configuration& configuration) = 0;
    virtual void Initialise(std::function<void()> done) = 0;

    /// A banner of the size that suits the screen, at its bottom.
    virtual std::unique_ptr<Banner> CreateBottomBanner(const std::string& unitId, Events events) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId, Events events) = 0;
    virtual std::unique_ptr<Ad> CreateRewarded(const std::string& unitId, Events events) = 0;
};

/// Serves interstitial and rewarded-video placements.
class VideoNetwork {
public:
    struct Events {
        std::function<void()> initialised;
        std::function<void(const std::string& placement, bool playable)> playable;
        std::function<void(const std::string& placement)> started;
        std::function<void(const std::string& placement, bool completed)> finished;
        std::function<void(const std::string& text)> log;
    };

    virtual ~VideoNetwork() = default;

    virtual std::string Version() const = 0;
    virtual void Initialise(const std::string& appId, Events events) = 0;
    virtual bool IsAvailable(const std::string& placement) const = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Play(const std::string& placement, const AdOptions& options) = 0;
};

/// Serves cross-promotion interstitials, at its default location.
class CrossPromotionNetwork {
public:
    struct Events {
        std::function<void(bool status)> initialised;
        std::function<void(const std::string& location, const std::string& error)> failedToLoad;
        std::function<void(const std::string& location)> cached;
        std::function<bool(const std::string& location)> shouldDisplay;
        std::function<void(const std::string& location)> dismissed;
        std::function<void(const std::string& location)> closed;
        std::function<void(const std::string& location)> clicked;
    };

    virtual ~CrossPromotionNetwork() = default;

    virtual void Create(const std::string& appId, const std::string& appSignature, Events events) = 0;
    virtual void CacheInterstitial() = 0;
    virtual void SetAutomaticCaching(bool automatic) = 0;
    virtual void ShowInterstitial() = 0;
};

/// A system of the world. It holds all three networks, or none, in which case no ad is ever ready.
struct AdNetworks : Tracked {
    /// First, so that its queue outlives the others' threads.
    std::unique_ptr<BannerNetwork> banner;
    std::unique_ptr<VideoNetwork> video;
    std::unique_ptr<CrossPromotionNetwork> crossPromotion;
};

}  // namespace corallune
