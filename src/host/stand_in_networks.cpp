/*
 * Imitates three ad networks with delays, sample ads and configurable failures. Each network owns
 * a `Server`, whose `CallbackLine` delays the loads and carries the events back to the game.
 * Loading goes through `AfterLoading` and ends in an event for success or failure; showing puts a
 * `SampleAd` or a banner strip over the game, and closing a full-screen ad raises further events.
 * `AttachStandInNetworks` places all three in the current world.
 */
#include "host/stand_in_networks.h"

#include <set>

#include "engine/scene/world.h"
#include "host/callback_line.h"
#include "host/host_dialog.h"
#include "host/sample_ad.h"
#include "platform/ads/ad_networks.h"

namespace corallune {
namespace {

constexpr auto NO_FILL = "no ad to serve";

/// What the three have in common.
struct Server {
    // The settings are copied, so the caller's need not outlive the constructor.
    Server(const NetworkSettings& settings, bool ownThread) : settings(settings), line(ownThread) {}

    void AfterLoading(Callback<> step) { line.After(settings.loadSeconds, std::move(step)); }

    /// Raises an event on the network's thread, if anyone listens to it.
    template <class Handler, class... Args>
    void Raise(const Handler& handler, Args... args) {
        // The handler and its arguments are copied into the posted step, so it does not depend on
        // the caller's variables once `Raise` has returned.
        if (handler) line.Post([=] { handler(args...); });
    }

    NetworkSettings settings;
    CallbackLine line;
};

/// An ad of the banner network.
template <class Interface>
class Unit : public Interface, public Tracked {
public:
    Unit(Server& server, BannerNetwork::Events events) : m_server(server), m_events(std::move(events)) {}

    // `FinishLoading` is virtual, so this pointer reaches the override in `BottomBanner`. The
    // request's content makes no difference.
    void Load(const BannerNetwork::Request&) override { m_server.AfterLoading({this, &Unit::FinishLoading}); }

protected:
    virtual void FinishLoading() {
        m_loaded = !m_server.settings.failToLoad;
        if (m_loaded) {
            m_server.Raise(m_events.loaded);
        } else {
            m_server.Raise(m_events.failedToLoad, NO_FILL);
        }
    }

    // Belongs to the network that made this ad, so the network must outlive its ads.
    Server& m_server;
    BannerNetwork::Events m_events;
    bool m_loaded = false;
};

// A strip appears once the banner is both wanted and loaded, in whichever order that happens.
// `Show` before the load has finished only notes the wish, and `Hide` withdraws it.
class BottomBanner : public Unit<BannerNetwork::Banner> {
public:
    using Unit::Unit;
    // Takes the strip off the screen with the banner, since the view is a separate object. The
    // qualified call states that no override is meant, as none can run from a destructor.
    ~BottomBanner() override { BottomBanner::Hide(); }

    void Show() override {
        m_wanted = true;
        // A strip that is already up is kept, so repeated calls do not stack them.
        if (m_loaded && !m_strip) m_strip = CreateHostView("host/Banner");
    }

    void Hide() override {
        m_wanted = false;
        if (const Ref<SceneObject> strip = std::exchange(m_strip, nullptr)) strip->Destroy();
    }

private:
    void FinishLoading() override {
        Unit::FinishLoading();
        // After a failed load this adds no strip, because `m_loaded` is false; one that is already
        // up stays.
        if (m_wanted) Show();
    }

    bool m_wanted = false;
    Ref<SceneObject> m_strip;
};

class FullScreenAd : public Unit<BannerNetwork::Ad> {
public:
    FullScreenAd(Server& server, BannerNetwork::Events events, AdType kind)
        : Unit(server, std::move(events)), m_kind(kind) {}

    void Show() override {
        // The exchange uses the load up, even if `failToShow` then stops the ad. Each further
        // `Show` needs a new `Load`.
        if (!std::exchange(m_loaded, false) || m_server.settings.failToShow) {
            m_server.Raise(m_events.failedToShow, "the ad cannot be played");
            return;
        }
        SampleAd::Show(m_kind, {}, {this, &FullScreenAd::OnClosed});
        m_server.Raise(m_events.opening);
    }

private:
    void OnClosed(bool watched) {
        // The reward is raised before the close, so a listener knows of it by the time the ad is
        // reported closed. It depends on the play time alone, not on the kind of ad.
        if (watched) m_server.Raise(m_events.rewardEarned, "pearl", 1);
        m_server.Raise(m_events.closed);
    }

    AdType m_kind;
};

class StandInBannerNetwork : public BannerNetwork, public Tracked {
public:
    StandInBannerNetwork(const NetworkSettings& settings, bool ownThread) : m_server(settings, ownThread) {}

    // Has to run before `Queue`, which posts to the queue taken here.
    void StartQueue() override { m_queue = World::MainQueue(); }
    void Queue(std::function<void()> action) override { m_queue.Post(std::move(action)); }

    // The same pictures suit every device and every age.
    void SetPauseOnBackground(bool) override {}
    void Configure(const Configuration&) override {}

    void Initialise(std::function<void()> done) override {
        // Waits `loadSeconds` first and then raises `done` like any other event, so it does not
        // run inside this call.
        m_server.AfterLoading({this, [this, done] { m_server.Raise(done); }});
    }

    std::unique_ptr<Banner> CreateBottomBanner(const std::string&, Events events) override {
        return std::make_unique<BottomBanner>(m_server, std::move(events));
    }

    std::unique_ptr<Ad> CreateInterstitial(const std::string&, Events events) override {
        return std::make_unique<FullScreenAd>(m_server, std::move(events), AdType::AdTypeInterstitialAds);
    }

    std::unique_ptr<Ad> CreateRewarded(const std::string&, Events events) override {
        return std::make_unique<FullScreenAd>(m_server, std::move(events), AdType::AdTypeRewardedAds);
    }

private:
    MainThreadQueue m_queue;
    // Declared last and so destroyed first: the line goes before the other members that its steps
    // may use. The two networks below keep the same order.
    Server m_server;
};

class StandInVideoNetwork : public VideoNetwork, public Tracked {
public:
    StandInVideoNetwork(const NetworkSettings& settings, bool ownThread) : m_server(settings, ownThread) {}

    std::string Version() const override { return "stand-in"; }

    void Initialise(const std::string&, Events events) override {
        m_events = std::move(events);
        m_server.AfterLoading({this, [this] { m_server.Raise(m_events.initialised); }});
    }

    bool IsAvailable(const std::string& placement) const override { return m_available.contains(placement); }

    void Load(const std::string& placement) override {
        const auto finish = [this, placement] {
            if (m_server.settings.failToLoad) {
                // A failed load does not withdraw a placement that is already available.
                m_server.Raise(m_events.playable, placement, false);
            } else if (m_available.insert(placement).second) {
                m_server.Raise(m_events.playable, placement, true);
            }
        };
        m_server.AfterLoading({this, finish});
    }

    void Play(const std::string& placement, const AdOptions& options) override {
        // `erase` gives 0 for a placement that is not loaded. Otherwise it uses the load up, so
        // `IsAvailable` is false from here until another load finishes.
        if (!m_available.erase(placement)) {
            m_server.Raise(m_events.log, placement + " is not loaded");
            return;
        }
        const auto finish = [this, placement](bool watched) { m_server.Raise(m_events.finished, placement, watched); };
        // The options tell the kinds apart: any option at all makes it a rewarded ad, and none an
        // interstitial.
        const AdType kind = options.empty() ? AdType::AdTypeInterstitialAds : AdType::AdTypeRewardedAds;
        SampleAd::Show(kind, options, {this, finish});
        m_server.Raise(m_events.started, placement);
    }

private:
    Events m_events;
    std::set<std::string> m_available;
    Server m_server;
};

class StandInCrossPromotionNetwork : public CrossPromotionNetwork, public Tracked {
public:
    StandInCrossPromotionNetwork(const NetworkSettings& settings, bool ownThread) : m_server(settings, ownThread) {}

    void Create(const std::string&, const std::string&, Events events) override {
        m_events = std::move(events);
        // Raised without the loading delay that the other two networks put before theirs.
        m_server.Raise(m_events.initialised, true);
    }

    void CacheInterstitial() override { m_server.AfterLoading({this, &StandInCrossPromotionNetwork::FinishCaching}); }
    void SetAutomaticCaching(bool automatic) override { m_automatic = automatic; }

    void ShowInterstitial() override {
        // The game is asked on the network's line, and a yes goes back to the main queue to make
        // the view. The handler and the queue are captured here, so the line need not read
        // `m_events` or look up the current world.
        m_server.line.Post([this, shouldDisplay = m_events.shouldDisplay, mainThread = World::MainQueue()] {
            if (!shouldDisplay(LOCATION)) return;
            mainThread.Post([this] {
                SampleAd::Show(AdType::AdTypeCrosspromoAds, {}, {this, [this](bool) { OnClosed(); }});
            });
        });
    }

private:
    static constexpr auto LOCATION = "Default";

    void FinishCaching() {
        if (m_server.settings.failToLoad) {
            m_server.Raise(m_events.failedToLoad, LOCATION, NO_FILL);
        } else {
            m_server.Raise(m_events.cached, LOCATION);
        }
    }

    // Whether the ad was watched does not matter here. `closed` is posted before `dismissed`, and
    // with automatic caching the next load starts after both.
    void OnClosed() {
        m_server.Raise(m_events.closed, LOCATION);
        m_server.Raise(m_events.dismissed, LOCATION);
        if (m_automatic) CacheInterstitial();
    }

    Events m_events;
    bool m_automatic = false;
    Server m_server;
};

}  // namespace

void AttachStandInNetworks(const HostSettings& settings, bool ownThreads) {
    auto& networks = World::Get<AdNetworks>();
    // Each assignment destroys the network that was there before, so ads made by the old one must
    // be gone by then.
    networks.banner = std::make_unique<StandInBannerNetwork>(settings.bannerNetwork, ownThreads);
    networks.video = std::make_unique<StandInVideoNetwork>(settings.videoNetwork, ownThreads);
    networks.crossPromotion =
        std::make_unique<StandInCrossPromotionNetwork>(settings.crossPromotionNetwork, ownThreads);
}

}  // namespace corallune
