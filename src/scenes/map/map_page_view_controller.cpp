/*
 * Shows the road of level stops, lets the player choose one, walks the marker there and loads its
 * scene. `Wake` hides the stops and opens the unlocked ones, `Init` then adjusts single stops, and
 * `ShowAnim` makes them all pop up in order. A tap goes through `OnClick`, which records the
 * choice and the path, to `Move` and at last `LoadNextLv`. `m_NextLv` ties these together: once it
 * is set, further taps are ignored and the finger tip stays away.
 */
#include "scenes/map/map_page_view_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/time/tween.h"
#include "platform/plugin_manager.h"
#include "scenes/map/map_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/block_layer.h"

namespace corallune {
namespace {

// A stop shows its state by its picture and is opened by its collider; its first child is where it sparkles.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "map/Stop",
               {Need::Holding<SpriteRenderer>("/"), Need::Holding<Collider>("/"), Need::Named("Sparkle")}) &&
    // The map hears the taps on its stops from its input manager, as `OnClick`.
    Needs::Add("scene", "MapPage", {Need::Holding<SpriteLayerInputManager>("MapView")});

constexpr float ZOOMED_IN = 1.3f;
constexpr float WALK_SECONDS_PER_UNIT = 0.5f;

// Wide and flat, then narrow and tall, then back to normal, in a little over 0.4 seconds.
void Squash(SceneObject& stop) {
    Sequence(stop)
        .Then(Scale(stop, Vec3(1.13f, 0.87f, 1), 0.125f))
        .Then(Scale(stop, Vec3(0.87f, 1.13f, 1), 0.125f))
        .Then(Scale(stop, 1, 1.f / 6));
}

/// Stops 2 to 6 have scenes of their own; any other number leads to the first level.
std::string SceneOf(int stop) {
    const bool ownScene = stop > UnlockManager::FIRST_STOP && stop <= UnlockManager::LAST_STOP;
    return fmt::format("Level{}", ownScene ? stop : UnlockManager::FIRST_STOP);
}

void RequestInterstitial() {
    PluginManager& platform = PluginManager::Instance();
    platform.adsPlugin().ShowInterstitialWithLoading();
    if (platform.adsPlugin().getDebugMode()) platform.internalSDk().makeToast("请求全屏广告");
}

}  // namespace

REGISTER_COMPONENT(MapPageViewController);

void MapPageViewController::Describe(Type<MapPageViewController>& type) {
    type.Field("container", &MapPageViewController::container).Required().MayNameItsOwn();
    type.Field("roadLvs", &MapPageViewController::roadLvs).Required();
    type.Field("sign", &MapPageViewController::sign).Required();
    type.Field("mapStatusGray", &MapPageViewController::mapStatusGray).Required();
    type.Field("mapStatusUnlocked", &MapPageViewController::mapStatusUnlocked).Required();
    type.Field("mapStatusCurrent", &MapPageViewController::mapStatusCurrent).Required();
    type.Field("mapStatusClick", &MapPageViewController::mapStatusClick).Required();
    type.Handler("OnClick", &MapPageViewController::OnClick);
}

void MapPageViewController::Wake() {
    m_CurrentLv = *UnlockManager::currentLv;
    sign->SetPosition(PathNode(m_CurrentLv).Position());
    sign->SetLocalScale(0);
    for (SceneObject* stop : roadLvs->Children()) stop->SetLocalScale(0);
    // Stops past the unlocked level are not touched here, and keep the look and collider state
    // that the scene gives them.
    for (int number = 1; number <= UnlockManager::instance().GetUnlockMapLevel(); ++number) SetOpen(number, true);
    container->SetLocalScale(ZOOMED_IN);
    Scale(container, 1, 2);
}

void MapPageViewController::Init() {
    // Replaces the open look that `Wake` gave this stop, so it has to run after it.
    SetLook(*UnlockManager::currentLv, mapStatusCurrent);
    // `extract` takes the entry out of the shared data, so a stop is shown opening once and not
    // again on the next visit.
    if (const auto handedOver = BasePageManager::sharedData->extract("UnlockedMap")) {
        m_CurrentUnlockMap = std::any_cast<int>(handedOver.mapped());
        SetOpen(*m_CurrentUnlockMap, false);
    }
}

Routine MapPageViewController::ShowAnim() {
    co_await Seconds(0.7f);
    for (int number = 1; number <= roadLvs->ChildCount(); ++number) {
        Scale(Stop(number), 1, 0.5f).Ease(Ease::OutBack);
        PlaySound("UI/button_common");
        // Stops start 0.1 seconds apart but grow for 0.5, so several grow at once. With six of
        // them the last starts about 1.2 seconds in, and a new stop opens at about 1.3.
        co_await Seconds(0.1f);
    }
    if (m_CurrentUnlockMap) {
        SetOpen(*m_CurrentUnlockMap, true);
        SparkleAt(*m_CurrentUnlockMap);
        PlaySound("UI/shiny");
    }
    PlaySound("UI/show");
    Scale(sign, 1, 0.4f).Ease(Ease::OutBack);

    co_await Seconds(1);
    // A stop may have been chosen during the waits above, and `OnClick` has then already hidden
    // the tip.
    if (!m_NextLv)
        MapPageManager::Instance->ShowFingerTip(Stop(UnlockManager::instance().GetUnlockMapLevel()).Position());
}

void MapPageViewController::OnClick(SpriteLayerInputManager::TouchEvent evt) {
    SceneObject* stop = evt.pointerOnObject.Get();
    if (!stop || stop->Parent() != roadLvs.Get() || m_NextLv) return;

    BlockLayer::Show();
    PlaySound("UI/level_button");
    MapPageManager::Instance->HideFingerTip();
    // Drops the leading letter, so "L4" gives 4. A name with no number after its first character
    // would make `std::stoi` throw.
    m_NextLv = std::stoi(stop->name.substr(1));
    SparkleAt(m_NextLv);
    Squash(*stop);

    if (m_NextLv != m_CurrentLv) {
        const int step = m_NextLv > m_CurrentLv ? 1 : -1;
        // Both ends are included: from 2 to 5 the walk is 2, 3, 4, 5, and from 5 to 2 it is 5, 4,
        // 3, 2. Tapping the current stop leaves the path empty, and `Move` goes straight on to
        // loading.
        for (int number = m_CurrentLv; number != m_NextLv + step; number += step)
            m_PathNodes.push_back(PathNode(number));
        SetLook(m_CurrentLv, mapStatusUnlocked);
    }
    Run(Move());
}

Routine MapPageViewController::Move() {
    for (const Ref<SceneObject>& node : m_PathNodes) {
        // A quick tap finds the marker still growing, the map zooming and the stops changing size. So the marker
        // is not left half grown, and heads for where the node will rest on the map.
        CompleteTweens(sign);
        const Vec3 goal = node->Parent()->LocalPosition() + node->LocalPosition();
        const float distance = glm::distance(Vec2(goal), Vec2(sign->LocalPosition()));
        // The time grows with the distance, which keeps the pace even from stop to stop: 3 units
        // take 1.5 seconds.
        co_await MoveLocal(sign, goal, distance * WALK_SECONDS_PER_UNIT).Ease(Ease::Linear);
    }
    m_CurrentLv = m_NextLv;
    SetLook(m_NextLv, mapStatusClick);
    LoadNextLv();
}

void MapPageViewController::LoadNextLv() {
    *UnlockManager::currentLv = m_NextLv;
    // `Wake` places the marker by the current level, so the new one is stored before the scene
    // changes.
    UnlockManager::instance().SaveCurrentlv();
    Scale(container, ZOOMED_IN, 3);
    Loading* loading = Loading::Create(SceneOf(m_NextLv), 1);
    if (!loading) return;
    // The ad is requested when loading starts, and only for the first stop.
    loading->OnLoadStart.Add(this, [this](Loading&) {
        if (m_NextLv == UnlockManager::FIRST_STOP) RequestInterstitial();
    });
}

void MapPageViewController::SetLook(int number, const Asset<Sprite>& look) const {
    Stop(number).Need<SpriteRenderer>().sprite = look;
}

// Look and collider change together, so a gray stop can't be tapped. The look set here also
// replaces the current level's, if the stop had it.
void MapPageViewController::SetOpen(int number, bool open) const {
    SetLook(number, open ? mapStatusUnlocked : mapStatusGray);
    Stop(number).Need<Collider>().SetEnabled(open);
}

void MapPageViewController::SparkleAt(int number) const {
    // One particle system serves all stops, so it is moved to the stop before it plays.
    const Ref<ParticleSystem>& sparkles = MapPageManager::Instance->togetherParticle;
    sparkles->Object().SetPosition(Stop(number).Child(0).Position());
    sparkles->Play();
}

}  // namespace corallune
