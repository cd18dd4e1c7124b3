#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/needs.h"
#include "engine/ui/canvas.h"
#include "scenes/ending/finish_page_manager.h"
#include "scenes/home/home_page_manager.h"
#include "scenes/level/level_ui.h"
#include "scenes/level/level_view.h"
#include "scenes/level1/level_page_manager.h"
#include "scenes/level2/level_page_manager.h"
#include "scenes/level3/level_page_manager.h"
#include "scenes/level4/level_page_manager.h"
#include "scenes/level5/level_page_manager.h"
#include "scenes/map/map_page_manager.h"
#include "scenes/story_page/story_page_manager.h"
#include "shell/pages/game_page_manager.h"
#include "shell/pages/launch_page_manager.h"

namespace corallune {
namespace {

// The page that each scene holds, which the code that asks for the scene by name (`Loading::Create`) counts on, the
// camera that it sees through, and the canvas that popups go on. A scene swapped for another is refused by the page
// that it lacks.
constexpr std::string_view SCENE = "scene";

template <class PageClass>
bool HoldsPage(std::string_view scene) {
    return Needs::Add(SCENE, scene, {Need::Holding<PageClass>(), Need::Holding<Camera>(), Need::Tagged("Canvas")});
}

// What the body that the five levels share (`LevelPage`, `LevelUI`) looks up by name in each level; its canvas is the
// tagged one, so a canvas that lost what makes it one is named as the file to mend.
bool Level(std::string_view scene) {
    return Needs::Add(
        SCENE, scene,
        {Need::Holding<ParticleSystem>("Effects/leveldone"),
         Need::Holding<ParticleSystem>("Effects/tooldone_fullscreen"),
         Need::Holding<ParticleSystem>("Effects/tool_small"), Need::Holding<LevelUI>("/Canvas"),
         Need::Holding<Canvas>("/Canvas"), Need::Holding<LevelView>("GameView"),
         Need::Holding<RectTransform>("HomeBtn"), Need::Holding<RectTransform>("MoreBtnInGame"),
         Need::Holding<RectTransform>("FirstBar"), Need::Holding<RectTransform>("/Canvas/Left_Anchor/SecondBar"),
         Need::Named("/Canvas/HandUITip")});
}

[[maybe_unused]] const bool LISTED =
    HoldsPage<LaunchPageManager>("Launch") && HoldsPage<HomePageManager>("HomePage") &&
    HoldsPage<MapPageManager>("MapPage") && HoldsPage<StoryPageManager>("StoryPage") &&
    HoldsPage<FinishPageManager>("Level6") && HoldsPage<Level1::LevelPageManager>("Level1") && Level("Level1") &&
    HoldsPage<Level2::LevelPageManager>("Level2") && Level("Level2") && HoldsPage<Level3::LevelPageManager>("Level3") &&
    Level("Level3") && HoldsPage<Level4::LevelPageManager>("Level4") && Level("Level4") &&
    HoldsPage<Level5::LevelPageManager>("Level5") && Level("Level5") &&
    // The empty scene between two others: a page in it would take the change over, and none would come.
    Needs::Add(SCENE, "LoadingPage", {Need::Holding<Camera>(), Need::Without<GamePageManager>()}) &&
    // Placed by every scene, and the only camera of most.
    Needs::Add("template", "MainCamera", {Need::Holding<Camera>("/"), Need::Tagged("MainCamera")});

}  // namespace
}  // namespace corallune
