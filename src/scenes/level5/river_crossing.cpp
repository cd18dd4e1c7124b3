// The game in the middle of LevelStartStory.
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/needs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/touch/sprite_touch.h"
#include "scenes/level/level_page.h"
#include "scenes/level/lock.h"
#include "scenes/level5/level_start_story.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/dialogs.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level5 {
namespace {

// `Ask` lays its dialogs under the river by their own canvas.
[[maybe_unused]] const bool NEEDED = Needs::Add("template", "CongratulationPopUp", {Need::Holding<Canvas>("/")}) &&
                                     Needs::Add("template", "RestartPopUp", {Need::Holding<Canvas>("/")});

constexpr const char *SPLASH = "splash", *JUMP = "jump", *STAND = "idle";

[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("sereth", {SPLASH, JUMP, STAND});

// Rows 5 and 10 get a decoy. `RandomPlace` puts row n at y = 3n - 4, so row 1 lies at -1 and row
// 13 at 35.
constexpr int ROWS = 13, DECOY_EVERY = 5;
constexpr float ROW_GAP = 3, HALF_WIDTH = 2.4f, DECOY_GAP = 1.6f;
constexpr float JUMP_SECONDS = 0.84f;
/// `placeNum` before the twelfth jump and before the last, and after it.
constexpr int LAST_SCROLL = 15, LAST_JUMP = 16, ACROSS = 17;

Tween Hop(Rig2D::Armature& armature, SceneObject& player, Vec3 to) {
    armature.PlayAnimation(JUMP);
    return JumpLocal(player, to, 1, 1, JUMP_SECONDS);
}

}  // namespace

Routine LevelStartStory::StartRiverGame() {
    // A try that ran out of time can leave a jump and a scroll under way, which would pull the
    // player and the river away from the positions set below.
    StopTweens(player);
    StopTweens(river);
    water1->SetEnabled(true);
    outScreenPlace = nullptr;
    firstClick = false;
    river->SetLocalPosition(Vec3(0));
    player->SetLocalPosition({7.68f, -3.84f, 0});
    player->SetLocalScale(1);
    playerArmature->PlayAnimation(STAND);
    // Each `RandomPlace` call counts this up by one, so it must be zero before the loop for the
    // first stone to become row 1.
    placeNum = 0;
    lifeText->SetText(fmt::format("{}", lifeTime));
    lifeBar->fillAmount = 1;
    objectOrderList.clear();
    for (SceneObject* place : places) {
        RandomPlace(place);
        place->SetLocalScale(0);
        Scale(place, 1, 0.5f).Ease(Ease::OutBack);
    }

    HoldInput(true);
    handClickTip->SetPosition(places.front()->Position());
    handClickTip->SetActive(true);
    co_await MoveLocalX(player, 1.62f, 0.7f);
    HoldInput(false);
    AwaitTap(true);
}

// Moves a stone to the next free row and adds it to the queue of stones to jump on. Past row 13 it
// only counts, and returns before it touches `place`, which is why null may be passed then.
void LevelStartStory::RandomPlace(SceneObject* place) {
    if (++placeNum > ROWS) return;
    const float x = Random::Range(-HALF_WIDTH, HALF_WIDTH), y = ROW_GAP * static_cast<float>(placeNum) - 4;
    place->SetLocalPosition(Vec2(x, y));
    if (placeNum % DECOY_EVERY == 0) {
        // The decoy goes to the side with more room. With the stone at x = -1 it lands between 0.6
        // and 2.4, and even at x = 0 a range 0.8 wide is left, so the two are at least 1.6 apart.
        const float beside =
            x < 0 ? Random::Range(x + DECOY_GAP, HALF_WIDTH) : Random::Range(-HALF_WIDTH, x - DECOY_GAP);
        ecalp->SetLocalPosition({beside, y, 0});
    }
    place->Need<SpriteTouch>().SetEnabled(true);
    objectOrderList.push_back(place);
}

void LevelStartStory::OnPlaceClick(SceneObject& go) {
    if (!m_awaitsTap) return;
    AwaitTap(false);
    // The clock starts with the first tap on a stone, not with the try.
    if (!std::exchange(firstClick, true)) Run(CountDown());
    Log::Info("OnPlaceClick");
    SceneObject& next = *objectOrderList.front();
    if (&go == &next) {
        Run(MoveToNextPlace(go));
        return;
    }

    // `EndTry` stops the running routines, the countdown among them, so `FallIn` has to be started
    // after it.
    EndTry();
    FaceToward(go);
    // The jump takes the tapped stone's x but goes up only to the next row. A real stone tapped
    // out of turn adds half a row: if row 3 is tapped when row 2 is due, y is 2 + 1.5 = 3.5, in
    // the water between them.
    Vec3 aim(go.LocalPosition().x, next.LocalPosition().y, player->LocalPosition().z);
    if (go.name == "ecalp") {
        auto& picture = go.Need<SpriteRenderer>();
        Fade(picture, 0, 0.5f).Delay(JUMP_SECONDS).OnComplete(&picture, [&picture] {
            picture.Object().SetPosition({0, -20, 0});
            picture.color = Color();
        });
    } else {
        aim.y += ROW_GAP / 2;
    }
    Run(FallIn(aim));
}

void LevelStartStory::ClickRiver() {
    if (!m_awaitsTap) return;
    EndTry();
    const Vec2 touched = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    Run(FallIn(river->ToLocal().Point(Vec3(touched, 0))));
}

Routine LevelStartStory::MoveToNextPlace(Ref<SceneObject> place) {
    placeBlock->SetActive(true);
    if (placeNum == LAST_JUMP) water4->SetEnabled(false);
    if (objectOrderList.size() > 1) FaceToward(*place);
    PlaySound("Sounds/LV5/drop");
    if (placeNum > LAST_SCROLL) {
        // Moves no stone, but takes the count from 16 to 17, which the check after the landing
        // reads as `ACROSS`.
        RandomPlace(nullptr);
    } else {
        HoldInput(true);
        // Eleven scrolls of 3 and one of 1 bring the river down by 34, and row 13 with it from y =
        // 35 to 1. The last jump doesn't scroll.
        MoveLocalY(river, placeNum == LAST_SCROLL ? -1 : -ROW_GAP, JUMP_SECONDS).Relative();
    }
    const Vec3 aim(Vec2(place->LocalPosition()), player->LocalPosition().z);
    co_await Hop(*playerArmature, *player, aim);

    playerArmature->PlayAnimation(STAND);
    placeBlock->SetActive(false);
    LevelPage::current->SparkleAt(place->Position());
    if (placeNum == ACROSS) {
        // Stops the countdown, so that time can't run out on a player who is already across.
        EndTry();
        Run(ClimbAshore());
        co_return;
    }
    // A stone is reused only once the player has left it: landing on row 2 sends the stone of row
    // 1 up to the next free row.
    if (outScreenPlace) RandomPlace(outScreenPlace);
    outScreenPlace = place;
    place->Need<SpriteTouch>().SetEnabled(false);
    objectOrderList.erase(objectOrderList.begin());
    HoldInput(false);
    AwaitTap(true);
}

Routine LevelStartStory::FallIn(Vec3 aim) {
    HoldInput(true);
    co_await Hop(*playerArmature, *player, aim);
    DelayCall(0.5f, [] { PlaySound("Sounds/LV5/jumpwater"); });
    co_await corallune::Played(*playerArmature, SPLASH);
    ShowRestartPopup();
    HoldInput(false);
}

Routine LevelStartStory::ClimbAshore() {
    HoldInput(true);
    const Vec3 bank(1.5f, 39, 0);
    co_await Hop(*playerArmature, *player, bank);
    MoveAnchoredX(riverLife, -90, 0.4f).Ease(Ease::OutBack).OnComplete(this, [this] {
        riverLife->Object().SetActive(false);
    });
    co_await MoveLocalY(player, 41, 0.7f);
    HoldInput(false);
    PlaySound("Sounds/LV5/victory");
    Ask(CongratulationPopUpController::Create(), true, [this] { Skip(); });
}

Routine LevelStartStory::CountDown() {
    currentLife = lifeTime;
    while (currentLife > 0) {
        co_await NextFrame();
        currentLife -= Time::Delta();
        // The last frame can take the time below zero, hence the clamp. The text cuts off the
        // fraction, so 2.9 seconds show as 2.
        lifeBar->fillAmount = std::max(0.f, currentLife / lifeTime);
        lifeText->SetText(std::to_string(static_cast<int>(currentLife)));
    }
    // A jump that is under way still comes down, but counts for nothing.
    EndTry();
    ShowRestartPopup();
}

void LevelStartStory::ShowRestartPopup() {
    Ask(ConfirmPopUpController::CreateRestart(), false, [this] { Run(StartRiverGame()); });
}

void LevelStartStory::AwaitTap(bool waiting) {
    m_awaitsTap = waiting;
    nextMark->SetActive(waiting);
    if (waiting) {
        // Needs a stone in the queue. `MoveToNextPlace` leaves for the bank before it would remove
        // the last one.
        nextMark->SetPosition(Vec2(objectOrderList.front()->Position()));
    } else {
        handClickTip->SetActive(false);
    }
}

void LevelStartStory::EndTry() {
    StopRoutines();
    AwaitTap(false);
    HoldInput(false);
    placeBlock->SetActive(false);
}

void LevelStartStory::FaceToward(const SceneObject& stone) {
    player->SetLocalScale({stone.LocalPosition().x < player->LocalPosition().x ? 1 : -1, 1, 1});
}

void LevelStartStory::HoldInput(bool hold) {
    // Only a change reaches the lock, so each `Lock` is matched by one `Unlock`, and `EndTry` may
    // let go even when nothing is held.
    if (std::exchange(m_holdsInput, hold) != hold) hold ? Lock() : Unlock();
}

void LevelStartStory::Ask(QuestionDialog* dialog, bool wanted, std::function<void()> then) {
    if (!dialog) return;
    m_dialog = dialog;
    dialog->Object().SetAsFirstSibling();
    auto& canvas = dialog->Need<Canvas>();
    canvas.sortingLayer = "UI";
    canvas.sortingOrder = -1;
    const auto answered = [this, wanted, then = std::move(then)](bool answer) {
        // Cleared before `then` runs, so that whatever it starts finds no dialog still noted as
        // open.
        m_dialog = nullptr;
        if (answer == wanted) then();
    };
    dialog->Show(" ", {this, answered});
}

}  // namespace corallune::Level5
