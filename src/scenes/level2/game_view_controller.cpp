/*
 * Binds the dressing room's scene fields and handlers, and gives the level's shared sequence its
 * reactions. After each completed slot `OnToolCompleted` has Tamsek applaud and speaks the next
 * instruction, and `StartFinishStory` closes the level with Sereth's finale. Her face changes
 * through `React` and `Relax`. Instructions go through `Say`, which keeps the current voice's name
 * in `m_voice` so that the next one can cut it short.
 */
#include "scenes/level2/game_view_controller.h"

#include "engine/render/sprite_renderer.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/foam_clean_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "scenes/level/level_page.h"
#include "scenes/level/lock.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level2 {
namespace {

constexpr float REACTION_FADE = 0.2f;
// One clip for each of the five steps, in their order.
constexpr std::array APPLAUSE{"cheer", "wave", "cheer", "wave", "dance"};

// Her faces on the close-up, from the steps' React and the finale; Tamsek's applause.
[[maybe_unused]] const bool PLAYED =
    Rig2D::PlayedClips::Add("level2/closeup", {"delight", "soaked", "idle", "still", "finale"}) &&
    Rig2D::PlayedClips::Add("tamsek", APPLAUSE);

}  // namespace

REGISTER_COMPONENT(GameViewController);

void GameViewController::Describe(Type<GameViewController>& type) {
    using View = GameViewController;
    type.Extends<LevelView>();
    type.Requires("tools");
    type.Field("serethArmature", &View::serethArmature).Required();
    type.Field("tamsekArmature", &View::tamsekArmature).Required();
    type.Field("progress", &View::progress).Required();
    type.Field("makeUp", &View::makeUp).Required();
    type.Field("makeUpAnime", &View::makeUpAnime).Required();
    type.Field("cosmeticTipTarget", &View::cosmeticTipTarget).Required();
    type.Field("cosmeticTool", &View::cosmeticTool).Required();
    type.Field("sprinkTool", &View::sprinkTool).Required();
    type.Field("paperTool", &View::paperTool).Required();
    type.Field("rodTool", &View::rodTool).Required();
    type.Field("retinaSpriteRenderer", &View::retinaSpriteRenderer).Required();
    type.Field("wornStyle", &View::wornStyle).Required();
    type.Field("mix", &View::mix).Required();
    type.Field("handClickTip", &View::handClickTip).Required();
    type.Handler("OnWaterHover", &View::OnWaterHover);
    type.Handler("OnCosmeticHover", &View::OnCosmeticHover);
    type.Handler("OnSoapComplete", &View::OnSoapComplete);
    type.Handler("OnSprinkComplete", &View::OnSprinkComplete);
    type.Handler("OnEyeDropHover", &View::OnEyeDropHover);
    type.Handler("OnPaperHover", &View::OnPaperHover);
    type.Handler("OnRetinaHover", &View::OnRetinaHover);
    type.Handler("OnRetinaSelect", &View::OnRetinaSelect);
    type.Handler("OnRetinaClick", &View::OnRetinaClick);
    type.Handler("OnRodHover", &View::OnRodHover);
    type.Handler("OnCombHover", &View::OnCombHover);
    type.Handler("React", &View::React);
    type.Handler("Relax", &View::Relax);
}

void GameViewController::Wake() {
    LevelView::Wake();
    for (BaseTool* tool :
         std::initializer_list<BaseTool*>{cosmeticTool.Get(), sprinkTool.Get(), paperTool.Get(), rodTool.Get()}) {
        // The check for null lets a tool that isn't set be passed over here.
        if (tool) tool->Object().SetActive(false);
    }
}

void GameViewController::ShowMainArmature() {
    LevelView::ShowMainArmature();
    Say("Vo/28");
}

void GameViewController::OnToolCompleted(int count) {
    constexpr std::array INSTRUCTIONS{"Vo/wash_soap", "Vo/wash_drops", "Vo/wash_style", "Vo/wash_comb"};
    // `count` starts at 1, so the first finished step plays entry 0, "cheer", and the fifth plays
    // entry 4, "dance". A count outside 1 to 5 makes `at` throw.
    tamsekArmature->PlayAnimation(APPLAUSE.at(count - 1), REACTION_FADE);
    // COMB is 4, so counts 1 to 4 announce the step that follows: after the first it is
    // "Vo/wash_soap". After the fifth nothing follows, and the list has no entry for it.
    if (count <= COMB) Say(INSTRUCTIONS.at(count - 1));
}

Routine GameViewController::StartFinishStory() {
    co_await PutToolsAway(0.5f, 0.8f);
    // No story is played here: the level's end hangs on this clip's callback. The fade of 0 starts
    // the finale without blending from her last face.
    serethArmature->PlayAnimation("finale", {this, [this] { OnGameDone(); }}, 0);
}

// A clip passed here should also be listed in `PLAYED`, so that a rig lacking it is refused on
// loading.
void GameViewController::React(const std::string& clip) {
    serethArmature->PlayAnimation(clip, REACTION_FADE);
}

void GameViewController::Relax() {
    // While input is held a step is putting the tool away, and has its own idea of how she looks.
    if (serethArmature && serethArmature->IsRunning() && BlockLayer::blocks->empty()) React("idle");
}

void GameViewController::Hush() {
    // The exchange empties `m_voice` as it hands the name over, so a second call finds nothing to
    // stop.
    if (!m_voice.empty()) AudioManager::Instance().StopSoundEffect(std::exchange(m_voice, {}));
}

void GameViewController::Say(std::string_view voice) {
    // Must come before the new name is stored, or the old voice's name would be lost and it would
    // talk on. `voice` must not be a view of `m_voice`, which is emptied here.
    Hush();
    m_voice = voice;
    PlaySound(voice);
}

}  // namespace corallune::Level2
