/*
 * Stands in for the banner, video and cross-promotion networks, so that a test can see what was
 * asked of them and decide when they answer. Attach puts three network objects into AdNetworks,
 * all holding one shared script. What is asked of them becomes lines in its journal, in one common
 * order, and the callbacks handed over are stored beside it. Nothing here calls them back: the
 * test raises them itself, for example initialised() first and then an ad's loaded().
 */
#pragma once

#include <set>

#include "engine/scene/world.h"
#include "platform/ads/ad_networks.h"

namespace corallune {

/// What the mediator has asked of three networks that do nothing by themselves, and the events for a test to raise.
struct NetworkScript {
    std::vector<std::string> journal;
    // Empty until the banner network is initialised; calling it earlier throws
    // std::bad_function_call.
    std::function<void()> initialised;
    /// By unit id; a unit's second ad is "id#2".
    std::map<std::string, BannerNetwork::Events> ads;
    VideoNetwork::Events video;
    std::set<std::string> availableVideos;
    CrossPromotionNetwork::Events promo;

    // Options follow the line as key=value after a space, so "play x" with the option a=1 is noted
    // as "play x a=1".
    void Note(std::string line, const AdOptions& options = {}) {
        for (const auto& [key, value] : options) line += " " + key + "=" + value;
        journal.push_back(line);
    }
};

class ScriptedAd : public BannerNetwork::Banner {
public:
    // m_script must stay declared before m_id, since the id is worked out through it after the
    // parameter was moved away. Entries outlive their ads, so a unit made, destroyed and made
    // again is "id#2" as well, and a third ad takes over the second's entry.
    ScriptedAd(std::shared_ptr<NetworkScript> script, const std::string& id, BannerNetwork::Events events)
        : m_script(std::move(script)), m_id(m_script->ads.contains(id) ? id + "#2" : id) {
        m_script->ads[m_id] = std::move(events);
    }
    ~ScriptedAd() override { m_script->Note("destroy " + m_id); }

    void Load(const BannerNetwork::Request& request) override {
        m_script->Note("load " + m_id + (request.childDirected ? " for children" : ""), request.extras);
    }
    void Show() override { m_script->Note("show " + m_id); }
    void Hide() override { m_script->Note("hide " + m_id); }

private:
    std::shared_ptr<NetworkScript> m_script;
    std::string m_id;
};

class ScriptedNetwork : public BannerNetwork, public VideoNetwork, public CrossPromotionNetwork {
public:
    // A second call replaces all three networks and starts a fresh script; the old one stays
    // readable through the pointer already returned.
    static std::shared_ptr<NetworkScript> Attach() {
        auto script = std::make_shared<NetworkScript>();
        auto& networks = World::Get<AdNetworks>();
        networks.banner = std::make_unique<ScriptedNetwork>(script);
        networks.video = std::make_unique<ScriptedNetwork>(script);
        networks.crossPromotion = std::make_unique<ScriptedNetwork>(script);
        return script;
    }

    explicit ScriptedNetwork(std::shared_ptr<NetworkScript> script) : m_script(std::move(script)) {}

    void StartQueue() override { m_script->Note("queue"); }
    void Queue(std::function<void()> action) override { m_queue.Post(std::move(action)); }
    void SetPauseOnBackground(bool pause) override { m_script->Note(pause ? "pause" : "no pause"); }
    void Configure(const Configuration& configuration) override {
        std::string line = configuration.childDirected ? "configure tagged" : "configure";
        for (const std::string& id : configuration.testDeviceIds) line += " " + id;
        m_script->Note(line);
    }
    void Initialise(std::function<void()> done) override {
        m_script->Note("initialise");
        m_script->initialised = std::move(done);
    }
    std::unique_ptr<Banner> CreateBottomBanner(const std::string& id, BannerNetwork::Events events) override {
        return std::make_unique<ScriptedAd>(m_script, id, std::move(events));
    }
    // Banners, interstitials and rewarded ads are all the same ScriptedAd, so the journal tells
    // them apart by unit id alone.
    std::unique_ptr<Ad> CreateInterstitial(const std::string& id, BannerNetwork::Events events) override {
        return CreateBottomBanner(id, std::move(events));
    }
    std::unique_ptr<Ad> CreateRewarded(const std::string& id, BannerNetwork::Events events) override {
        return CreateBottomBanner(id, std::move(events));
    }

    std::string Version() const override { return "1"; }
    void Initialise(const std::string& appId, VideoNetwork::Events events) override {
        m_script->Note("video " + appId);
        m_script->video = std::move(events);
    }
    // Leaves no line in the journal; the answer changes when the test edits availableVideos.
    bool IsAvailable(const std::string& id) const override { return m_script->availableVideos.contains(id); }
    void Load(const std::string& id) override { m_script->Note("load " + id); }
    void Play(const std::string& id, const AdOptions& options) override { m_script->Note("play " + id, options); }

    void Create(const std::string& app, const std::string& signature, CrossPromotionNetwork::Events events) override {
        m_script->Note("promo " + app + " " + signature);
        m_script->promo = std::move(events);
    }
    void CacheInterstitial() override { m_script->Note("cache promo"); }
    void SetAutomaticCaching(bool automatic) override { m_script->Note(automatic ? "automatic" : "by hand"); }
    void ShowInterstitial() override { m_script->Note("show promo"); }

private:
    std::shared_ptr<NetworkScript> m_script;
    MainThreadQueue m_queue = World::MainQueue();
};

}  // namespace corallune
