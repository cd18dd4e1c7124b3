#include "platform/ads/scripted_networks.h"
#include "scenes/level1/library_visit.h"
#include "scenes/level4/box_decorate_popup.h"
#include "scenes/level4/level_page_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"
#include "support/recording_host.h"

namespace corallune {
namespace {

class AdMoments : public LibraryVisit {
protected:
    /// A fresh game on a phone, with an interstitial and a cross-promotion ad ready.
    void StartOnAPhone() {
        Restart();
        RecordingHost::Attach().answers = {{"getAdid(2720)", "banner"},
                                           {"getAdid(2722)", "inter,reward"},
                                           {"getAdid(2724)", "app,vreward,vinter,vmore"},
                                           {"getAdid(2725)", "id,key"}};
        net = ScriptedNetwork::Attach();
        LoadScene("- template: Services");
        Advance(3);
        net->initialised();
        Step();
        net->ads["inter"].loaded();
        net->promo.cached("Default");
        Step();
        net->journal.clear();
    }

    void Open(const char* scene) {
        ASSERT_TRUE(Scenes::Load(scene));
        AdvanceUntil([&] { return Scenes::ActiveName() == scene; });
    }

    void LeaveTheMapFor(int stop) {
        *UnlockManager::currentLv = stop;
        UnlockManager::instance().SetMapLevel(stop);
        Open("MapPage");
        Advance(3);
        Tap(ObjectAt(fmt::format("L{}", stop)));
        AdvanceUntil([] { return Loading::current.Get() != nullptr; });
        AdvanceUntil([] { return !Loading::current; });
    }

    /// The full-screen ads that the networks have been asked to show; the banner comes by itself once.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const std::string& line : net->journal) {
            if ((line.starts_with("show ") && line != "show banner") || line.starts_with("play "))
                shown.push_back(line);
        }
        return shown;
    }

    std::shared_ptr<NetworkScript> net;
};

TEST_F(AdMoments, EachMomentAsksForItsOwnAdAndNoOther) {
    const auto finishLevel1 = [this] {
        ReachJigsaw();
        MendJigsaw();
        LightPage();
    };
    const auto startLevel2 = [this] {
        Enter("Level2");
        SkipStory();
    };
    const auto finishLevel4 = [this] {
        Enter("Level4");
        StartAt(4);
        Tap(Level4::LevelPageManager::Instance->gameViewController->tools[4]->Object());
        AdvanceUntil([] { return !SceneObject::FindAll<Level4::BoxDecoratePopup>().empty(); }, 3);
        Advance(3);
        Tap(SceneObject::Named("DoneBtn"));
    };
    const auto playFromHome = [this] {
        Open("HomePage");
        // The play button starts out whole and enabled in the scene, but the page shrinks and disables it at once, and
        // the intro brings it back about 13 s later.
        Advance(14);
        Tap(ObjectAt("PlayBtn"));
    };
    // An interstitial waits 2 s behind its overlay.
    const std::tuple<const char*, std::function<void()>, double, std::vector<std::string>> moments[] = {
        {"the home page's play", playFromHome, 2.5, {"show promo"}},
        {"the map, to level 1", [this] { LeaveTheMapFor(1); }, 2.5, {"show inter"}},
        {"the map, to level 2", [this] { LeaveTheMapFor(2); }, 2.5, {}},
        {"level 1's finish story", finishLevel1, 6, {"show inter"}},
        {"level 2's start story", startLevel2, 2.5, {"show inter"}},
        {"level 4's finish story", finishLevel4, 6, {"show inter"}},
    };
    for (const auto& [moment, play, seconds, shown] : moments) {
        SCOPED_TRACE(moment);
        StartOnAPhone();
        play();
        Advance(seconds);
        EXPECT_EQ(Shown(), shown);
    }
}

}  // namespace
}  // namespace corallune
