/*
 * Runs the making of the crown: a flame fades the stone through its stages, a torch and a paper
 * wear marks away, the crown's parts are set in place and a jewel is chosen. Hover handlers do a
 * small share of the work at each report and end their step through SetToolDone when it is used
 * up. OnToolCompleted then prepares the steps that need more than a tool, which are the crown and
 * the jewel. The jewel picked last stays in the shared sprite frames, from which the finish story
 * takes its picture.
 */
#include "scenes/level3/game_view_controller.h"

#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/ui/image.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "interaction/touch/ui_touch_scale.h"
#include "scenes/level/handling.h"
#include "scenes/level/level_page.h"
#include "scenes/level/lock.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"
#include "shell/widgets/displays.h"

namespace corallune::Level3 {
namespace {

// A jewel of the choice bar is chosen by a tap on its image, which calls `OnJewelrySelect`.
[[maybe_unused]] const bool NEEDED =
    Needs::Add("template", "level3/JewelChoice",
               {Need::Holding<Image>("/"),
                Need::Calling<UITouchScale>("/", &UITouchScale::onTouchClick, "OnJewelrySelect")}) &&
    // Each part shows on the tray when its turn comes.
    Needs::Add("template", "level3/Part", {Need::Hidden("/")});

// The index of the last of the five stones, and so also the number of fades between them.
constexpr int FINAL_STONE = 4;
/// Which child of the flame and of the torch is its fire.
constexpr int FIRE_CHILD = 3;

// Her reactions to the steps: React.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("level3/sereth_watching", {"say", "hooray"});

/// A target hangs below the picture that it stands for.
SpriteRenderer& PictureUnder(const CollisionTriggerTool& tool) {
    return tool.currentCollider()->Object().Parent()->Need<SpriteRenderer>();
}

}  // namespace

REGISTER_COMPONENT(GameViewController);

void GameViewController::Describe(Type<GameViewController>& type) {
    using View = GameViewController;
    type.Extends<LevelView>();
    type.Requires("finishStory");
    type.Requires("tools");
    type.Field("progress", &View::progress).Required();
    type.Field("serethArmature", &View::serethArmature).Required();
    type.Field("stones", &View::stones).Required();
    type.Field("grind", &View::grind).Required();
    type.Field("crack", &View::crack).Required();
    type.Field("crownParts", &View::crownParts).Required();
    // May be left empty: the part in the tool bar is then the only one, as the index goes from -1
    // to 0, which equals the size.
    type.Field("crownPartTools", &View::crownPartTools);
    type.Field("crown", &View::crown).Required();
    type.Field("onCrownComplete", &View::onCrownComplete);
    type.Field("jewelrySpriteFrames", &View::jewelrySpriteFrames).Required();
    type.Field("shiny", &View::shiny).Required();
    type.Field("storyJewels", &View::storyJewels);
    type.Handler("OnFlameHover", &View::OnFlameHover);
    type.Handler("OnTorchHover", &View::OnTorchHover);
    type.Handler("OnPaperHover", &View::OnPaperHover);
    type.Handler("OnCrownPartHover", &View::OnCrownPartHover);
    type.Handler("OnJewelrySelect", &View::OnJewelrySelect);
    type.Handler("OnJewelryConfirm", &View::OnJewelryConfirm);
}

// Gets past the first line just once, because HeatStone returns true only on the report that ends
// the last fade.
Routine GameViewController::OnFlameHover(Ref<CollisionTriggerTool> tool) {
    if (!HeatStone()) co_return;

    progress->hideProgress();
    // The marks have grown by about 0.9 by now, 0.003 for each of some 300 reports, so they are
    // brought to full here.
    grind->color = crack->color = Color::White();
    PlaySound("Vo/38");
    React("say");
    ShineOn(stones.at(FINAL_STONE)->Object());
    // The tool goes back without its fire.
    tool->Object().Child(FIRE_CHILD).Destroy();
    co_await PutBack(tool, FLAME);
}

// Fades one stone into the next. A stone at alpha 0.6 drops to 0.59 while its successor rises to
// 0.41 and takes on the same tint. Once the last stone is reached, the first line stops further
// reports, which would otherwise look for a stone after it.
bool GameViewController::HeatStone() {
    if (stoneCount == FINAL_STONE) return false;
    Color& heated = stones.at(stoneCount)->color;
    heated.a -= 0.01f;
    stones.at(stoneCount + 1)->color = heated.WithAlpha(1 - heated.a);
    // The marks start to show only from the second fade on, and both keep the same colour.
    if (stoneCount > 0) {
        grind->color.a += 0.003f;
        crack->color = grind->color;
    }
    // Four fades of about 100 reports each, at 0.0025 a report, fill the bar to 1.
    flameProgress += 0.0025f;
    progress->setProgress("FlameTool", flameProgress);
    // The count moves on only when the current stone has faded out, since the right side is not
    // evaluated before that. The result is true just when the move reaches the last stone.
    return heated.a <= 0 && ++stoneCount == FINAL_STONE;
}

Routine GameViewController::OnTorchHover(Ref<CollisionTriggerTool> tool) {
    if (!WearAway(*tool, "TorchTool")) co_return;
    tool->Object().Child(FIRE_CHILD).Destroy();
    co_await PutBack(tool, TORCH);
}

Routine GameViewController::OnPaperHover(Ref<CollisionTriggerTool> tool) {
    if (WearAway(*tool, "PaperTool")) co_await PutBack(tool, PAPER);
}

// At 0.005 a report, a layer of full alpha lasts about 200 reports. Its target is then removed,
// and the caller puts the tool away.
bool GameViewController::WearAway(CollisionTriggerTool& tool, const char* progressKey) {
    SpriteRenderer& layer = PictureUnder(tool);
    layer.color.a -= 0.005f;
    progress->setProgress(progressKey, 1 - layer.color.a);
    if (layer.color.a > 0) return false;

    ShineOn(layer.Object());
    React("hooray");
    tool.RemoveCurrentCollider({}, true);
    return true;
}

// The lock covers the tool's whole way back and the report of the step, so no new step can be
// started in between.
Routine GameViewController::PutBack(Ref<CollisionTriggerTool> tool, Step step) {
    Lock();
    co_await Retired(*tool);
    SetToolDone(step);
    Unlock();
}

Routine GameViewController::OnCrownPartHover(Ref<CollisionTriggerTool> tool) {
    Lock();
    TakeOver(*tool);
    PlaySound("UI/place");
    // Looked up and kept before the move, because the place is still needed after the waiting.
    const Ref<SpriteRenderer> place = PictureUnder(*tool);
    co_await Move(tool, Vec2(place->Object().Position()), 0.3f);

    ShineOn(place->Object());
    place->color = Color::White();
    // Taken out of its parent but not destroyed: the first part is the tool bar's own slot for
    // this step, which is switched on again and sent home when the crown is complete.
    tool->Object().SetParent(nullptr);
    tool->Object().SetActive(false);
    // The index starts at -1 for the part in the bar. With two further parts it goes to 0 and 1,
    // which show them in turn, and then to 2, which equals the size and ends the building.
    if (++crownPartIndex != std::ssize(crownPartTools)) {
        ShowNextCrownPart();
        Unlock();
        co_return;
    }

    // One picture of the finished crown takes over from the stone and the separate places, with no
    // wait in between, so the change is not seen.
    stones.at(FINAL_STONE)->Object().SetActive(false);
    crownParts->SetActive(false);
    crown->color = Color::White();
    onCrownComplete();
    React("hooray");
    SceneObject& slot = SlotOf(CROWN);
    slot.SetActive(true);
    co_await SentHome(slot.Need<UIDrag>());
    SetToolDone(CROWN);
    Unlock();
}

void GameViewController::ShowNextCrownPart() {
    SceneObject& part = *crownPartTools.at(crownPartIndex);
    part.SetActive(true);
    OfferPart(part);
}

// The tip leads to the part's first target, so every part needs at least one.
void GameViewController::OfferPart(SceneObject& part) {
    auto& tool = part.Need<CollisionTriggerTool>();
    Offer(tool, tool.colliders.at(0)->Object());
}

void GameViewController::OnJewelrySelect(SceneObject& jewelry) {
    constexpr std::size_t PREFIX_LENGTH = 5;
    shiny->SetActive(true);
    const std::string_view name = jewelry.name;
    // The start is capped at the name's length, because substr throws beyond it: "Jewel3" leaves
    // "3", while a name of three letters leaves nothing.
    if (const std::optional<int> index = ParseInt(name.substr(std::min(PREFIX_LENGTH, name.size())))) {
        jewelrySpriteFrames->displayIndex = *index;
    } else {
        Log::Warning("The jewel \"{}\" has no index after the first five letters of its name", name);
    }
}

void GameViewController::OnJewelryConfirm() {
    // Only the first call passes, so a second closing of the choice can't report the jewel step
    // twice.
    if (std::exchange(m_jewelConfirmed, true)) return;
    Page().PlayRandomSoundImmediately();
    React("hooray");
    ShineOn(*shiny);
    After(1, [this] { SetToolDone(JEWEL); });
}

// The count of finished steps is also the number of the next one: with flame, torch and paper done
// it is 3, which is CROWN.
void GameViewController::OnToolCompleted(int count) {
    if (count == CROWN) {
        crownParts->SetActive(true);
        OfferPart(SlotOf(CROWN));
    } else if (count == JEWEL) {
        After(0.5f, [] { UI().ShowSecondBar(0); });
    }
}

Routine GameViewController::StartFinishStory() {
    co_await PutToolsAway(0.5f, 0.8f);
    // The pictures are copied before the game's objects are switched off and the story starts, so
    // that it opens with the chosen jewel.
    for (SpriteRenderer* jewel : storyJewels) jewel->sprite = jewelrySpriteFrames->Need<SpriteRenderer>().sprite;
    gaming->SetActive(false);
    PlayFinishStory();
}

void GameViewController::React(const char* clip) {
    serethArmature->PlayAnimation(clip, 0.2f);
}

}  // namespace corallune::Level3
