/*
 * Plays the potion level: mixing powders, heating the glass, pouring into the box, hammering it
 * open, decorating it and the closing story with its song. PotionRoom skips the start story during
 * SetUp and keeps the view controller in `view`, through which tests open slots directly and read
 * state. Timed steps are checked by how long AdvanceUntil took. The decorating tests go through
 * the popup and compare pixels on the screen.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "engine/storage/sealed_file.h"
#include "interaction/drag/sprite_drag.h"
#include "interaction/hud/progress_indicator.h"
#include "interaction/tools/collision_trigger_tool.h"
#include "scenes/level/level_fixture.h"
#include "scenes/level4/box_decorate_popup.h"
#include "scenes/level4/glass_game_popup.h"
#include "scenes/level4/level_page_manager.h"
#include "shell/assets/res_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/dialogs.h"

namespace corallune::Level4 {
namespace {

using testing::Not;

class PotionRoom : public LevelFixture {
protected:
    void SetUp() override {
        // The base SetUp has to run before the level is entered. `view` is set last, because the
        // level page exists only after Enter.
        LevelFixture::SetUp();
        Enter("Level4");
        SkipStory();
        view = LevelPageManager::Instance->gameViewController;
    }

    /// Opens a slot's popup with a double tap, and waits until it stands.
    template <class Popup>
    Ref<Popup> Open(int step) {
        // Slots take touches only in their turn, so this lets a test open one without playing the
        // slots before it.
        view->tools[step]->SetTouchEnable(true);
        const Vec2 slot(view->tools[step]->Object().Position());
        Tap(slot);
        // Repeats the click directly after the tap. Two popups would show up in the count below.
        view->tools[step]->OnClickToolClick();
        Advance(3);
        const std::vector<Popup*> popups = SceneObject::FindAll<Popup>();
        EXPECT_EQ(popups.size(), 1u);
        return popups.at(0);
    }

    void TapOn(std::string_view name) { Tap(SceneObject::Named(name)); }

    /// Places the heater and the glass, and waits for the switch.
    void SetUpHeater() {
        view->tools[0]->OnComplete();
        view->tools[1]->SetTouchEnable(true);
        Use("HeaterTool", "HeaterTarget");
        AwaitInput();
        // Tapped too early on purpose: with the glass not yet in place, the switch must stay off.
        Tap(*view->heaterButtonOff);
        EXPECT_FALSE(view->heaterButtonOn->IsActive()) << "the switch waits for the glass";
        Use("GlassTool", "GlassTarget");
        AwaitInput();
        AdvanceUntil([this] { return view->handClickTip->IsActive(); });
    }

    void ShowBar(std::string_view tab) {
        TapOn(tab);
        Advance(1.2f);
    }

    void AddSticker(const BoxDecoratePopup& popup) {
        TapOn("Sticker_1");
        // The new sticker is the last child, and it can be carried only once it has its
        // SpriteDrag, which may come some frames after the tap.
        AdvanceUntil([&] { return popup.stickerContainer->Children().back()->Get<SpriteDrag>() != nullptr; });
        Advance(0.4f);
    }

    void CarrySticker(Vec2 from, Vec2 to) {
        Press(from);
        // The pointer ends 0.25 to the right of and below `to`, so callers give the spot they aim
        // at and not where the pointer stops.
        MoveTo(to + Vec2(0.25f, -0.25f), 10);
        Advance(0.5f);
        Release();
    }

    Ref<GameViewController> view;
};

TEST_F(PotionRoom, ClosingTheGlassPopupEarlyLeavesItsSlotUsable) {
    Ref<GlassGamePopup> popup = Open<GlassGamePopup>(0);
    Use("GoldPowder", "Mouth");
    popup->Close();  // As by a second finger, while the powder is still falling.
    Advance(4);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(view->tools[0]->Complete());
    // The slot is neither complete nor used up, so the popup can be opened again and the mixing
    // starts afresh.
    EXPECT_TRUE(view->tools[0]->touchEnable);

    popup = Open<GlassGamePopup>(0);
    for (const char* powder : {"BluePowder", "PinkPowder", "GoldPowder"}) {
        // The stick stays hidden until all three powders are in, so this is checked before each of
        // them.
        EXPECT_FALSE(popup->boTool->Object().IsActive());
        Use(powder, "Mouth");
        AwaitInput();
    }
    // The rulers follow the order of pouring: blue went in first and gold third.
    EXPECT_EQ(popup->rulers[0]->sprite->name, "powder_blue");
    EXPECT_EQ(popup->rulers[2]->sprite->name, "powder_gold");
    Advance(1);
    const Ref<UIDrag> stick = popup->boTool->Need<UIDrag>();
    // The stirring has no count here. It ends when the level no longer lets the stick be dragged.
    Rub("Stick", {Vec2(ObjectAt("Mouth").Position())}, [&] { return !stick->canDrag(); });
    AwaitSlotDone(0);
    EXPECT_TRUE(view->tools[1]->touchEnable);
}

TEST_F(PotionRoom, TheSwitchWarmsTheGlassForFourSecondsAndTheTrayTakesItAway) {
    SetUpHeater();
    // While the heater stands on the table its icon is scaled to 0. It is back at 1 once the tray
    // has taken the glass away.
    EXPECT_EQ(ObjectAt("HeaterTool").LocalScale(), Vec3(0));
    Tap(*view->heaterButtonOff);
    EXPECT_TRUE(view->heaterButtonOn->IsActive());
    EXPECT_FALSE(view->handClickTip->IsActive());
    EXPECT_TRUE(view->glassSteam->IsPlaying());
    EXPECT_TRUE(IsLocked());
    Advance(2);
    // After 2 of the 4 seconds the progress is half, and the wait below measures the other 2.
    EXPECT_NEAR(view->progress->GetProgress("HeaterTool"), 0.5f, 0.01f);
    EXPECT_NEAR(AdvanceUntil([this] { return !view->heaterAudio->IsActive(); }), 2, 0.03);
    EXPECT_FALSE(view->glassSteam->IsPlaying());

    AwaitSlotDone(1);
    EXPECT_FALSE(view->glassArmature);
    EXPECT_FALSE(view->heater->IsActive());
    EXPECT_EQ(ObjectAt("HeaterTool").LocalScale(), Vec3(1));
    // The block lasts one frame longer than the completion of the slot.
    Step();
    EXPECT_FALSE(IsLocked());
    EXPECT_TRUE(view->tools[2]->touchEnable);
    EXPECT_EQ(TimesHeard("Sounds/LV4/button"), 1);
}

TEST_F(PotionRoom, ThePotionPoursForTwoSecondsAndTheClockRunsWithInputFree) {
    SetUpHeater();
    Tap(*view->heaterButtonOff);
    AwaitSlotDone(1);
    AwaitInput();
    Use("BoxTool", "BoxTarget");
    AwaitInput();
    EXPECT_TRUE(view->boxGroup->IsActive());

    Use("GlassRedTool", "PourTarget");
    AdvanceUntil([this] { return view->water1->IsPlaying(); });
    const Ref<ParticleSystem> first = view->water1, second = view->water2;
    const Ref<SceneObject> pouring = view->liquidAudio;
    // From the first stream: the second joins after 1 s, and the 2 s count starts 0.7 s later.
    const std::tuple<const char*, std::function<bool()>, double> moments[] = {
        {"second stream", [&] { return second->IsPlaying(); }, 1},
        {"first stops", [&] { return !first->IsPlaying(); }, 1.7},
        {"second stops", [&] { return !second->IsPlaying(); }, 0.7},
        {"pouring ends", [&] { return !pouring->IsActive(); }, 0.3},
    };
    // Each wait starts where the one before it ended, so the times add up: the second stream joins
    // at 1 s, the first stops at 2.7, the second at 3.4, and the pouring ends at 3.7, which is 1.7
    // plus the count of 2.
    for (const auto& [moment, happened, seconds] : moments) {
        EXPECT_TRUE(IsLocked()) << moment;
        EXPECT_NEAR(AdvanceUntil(happened), seconds, 0.04) << moment;
    }

    AdvanceUntil([this] { return view->clockAudio->IsActive(); });
    // Unlike the pouring, the clock does not block input.
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(view->glassRedToolArmature);
    Advance(2.5);
    // The old picture of the box is half faded 2.5 s into the clock's run.
    EXPECT_NEAR(view->boxBefore->color.a, 0.5f, 0.02f);
    AwaitSlotDone(2);
    EXPECT_FALSE(view->clock->Object().IsActive());
    EXPECT_FALSE(view->clockAudio->IsActive());
    EXPECT_TRUE(view->tools[3]->touchEnable);
}

TEST_F(PotionRoom, TheHammerTakes201StepsHoweverItIsInterrupted) {
    // A fixed frame length makes the steps of the hammer countable frame by frame.
    frameSeconds = 0.02;
    view->boxGroup->SetActive(true);
    view->tools[3]->SetTouchEnable(true);
    const Ref<CollisionTriggerTool> hammer = Find<CollisionTriggerTool>("HammerTool");
    std::vector<int> stageSteps;
    int steps = 0;
    float before = 0;
    const auto count = [&] {
        // Progress may rise by less than 0.03 in a frame, so an interruption cannot make it jump.
        EXPECT_LT(view->hammerProgress - before, 0.03f);
        // `exchange` stores the new progress and gives back the old one, so a step is counted just
        // when the two differ.
        steps += std::exchange(before, view->hammerProgress) != view->hammerProgress;
        // Notes the step at which each new box picture appeared. The first is noted when the index
        // reaches 1 and the list is still empty.
        if (view->lastBoxIndex > std::ssize(stageSteps)) stageSteps.push_back(steps);
    };
    const std::vector<Vec2> box{Vec2(view->boxAll->Position())};

    // The comma runs `count` in every frame and lets the comparison decide, so the tool is let go
    // at exactly 70 steps.
    Rub("HammerTool", box, [&] { return count(), steps == 70; });
    // The hammer has been released over the box. Up to two more steps are allowed for, and after
    // that the work must stand still.
    for (int frame = 0; frame < 50; ++frame) count(), Step();
    EXPECT_LE(steps, 72) << "letting go over the box stops the work";

    Rub("HammerTool", box, [&] {
        count();
        // Leaves and enters the box again in every frame of hammering. That may neither restart
        // the work nor run it twice at once, so the total is still 201 with the 70 from before
        // included.
        if (view->hammering) {
            view->OnHammerHoverOut();
            view->OnHammerHover(*hammer);
        }
        return IsLocked();
    });
    EXPECT_EQ(steps, 201);
    EXPECT_EQ(stageSteps, (std::vector{51, 101, 151}));
    // A hover after the end must change neither the progress nor the number of done sounds.
    view->OnHammerHover(*hammer);
    Advance(4);
    EXPECT_EQ(view->hammerProgress, before);
    EXPECT_TRUE(view->tools[3]->Complete());
    EXPECT_EQ(TimesHeard("UI/tool_done"), 1);
    EXPECT_FALSE(IsLocked());
}

TEST_F(PotionRoom, TheMusicBoxKeepsTheDecorationTheRightWayUp) {
    const Ref<BoxDecoratePopup> popup = Open<BoxDecoratePopup>(4);
    const Vec2 middle(popup->mainBody->Position());
    TapOn("Pen_6");
    // Draws a short line in the upper left only, so that a picture turned over or mirrored can be
    // recognised later.
    Drag(middle + Vec2(-2, 1.1f), middle + Vec2(-1, 1.1f));
    ShowBar("PatternTab");
    TapOn("Pattern_11");
    AdvanceUntil([&] { return popup->pattern->sprite != nullptr; });
    ShowBar("StickerTab");
    AddSticker(*popup);
    CarrySticker(middle, middle + Vec2(1.2f, 0.6f));
    AddSticker(*popup);
    // Carries the second sticker 3 above the middle, off the box, so only the first may remain.
    CarrySticker(middle, middle + Vec2(0, 3));
    TapOn("DoneBtn");
    // Closes the popup although Done has been tapped. The slot may still be finished once, with
    // one box.
    popup->Close();
    Advance(5);

    ASSERT_FALSE(popup);
    ASSERT_EQ(view->musicBox->ChildCount(), 1);
    EXPECT_EQ(TimesHeard("UI/tool_done"), 1);
    const SceneObject& box = view->musicBox->Child(0);
    // The points are given in the box's own space, so the checks hold wherever the finished box
    // stands and at whatever size.
    const auto at = [&](float x, float y) { return PixelAt(box.ToWorld().Point(Vec2(x, y))); };
    const auto ink = LooksLike({0, 196, 0, 255}, 6);
    EXPECT_THAT(at(-1.5f, 1.1f), ink);
    // A box turned upside down would show ink at (-1.5, -1.1), and one mirrored sideways at (1.5,
    // 1.1).
    EXPECT_THAT(at(-1.5f, -1.1f), Not(ink));
    EXPECT_THAT(at(1.5f, 1.1f), Not(ink));
    EXPECT_THAT(at(0, -1.35f), LooksLike({255, 230, 179, 255}, 6)) << "the pattern's sand is at the bottom";
    EXPECT_THAT(at(1.2f, 0.35f), LooksLike({243, 80, 105, 255}, 16)) << "the tip of the heart";
    ASSERT_EQ(box.Child("StickersContainer").ChildCount(), 1) << "the one dropped beside the box is gone";
    // Stickers on the finished box stay where they are and can no longer be dragged.
    EXPECT_FALSE(box.GetBelow<SpriteDrag>()->IsEnabled());
}

TEST_F(PotionRoom, TwentyStickersAreTheLimitAndALeavingOneCounts) {
    const Ref<BoxDecoratePopup> popup = Open<BoxDecoratePopup>(4);
    const Ref<SceneObject> stickers = popup->stickerContainer;
    ShowBar("StickerTab");
    for (int i = 0; i < 20; ++i) AddSticker(*popup);
    // Carries one sticker off the box. It is still on its way out when the next is asked for, so
    // it counts and the twenty-first is refused with an error sound.
    CarrySticker(Vec2(stickers->Position()), {0, 4.2f});
    TapOn("Sticker_2");
    Advance(0.3f);
    EXPECT_EQ(stickers->ChildCount(), 20);
    EXPECT_EQ(TimesHeard("UI/Error"), 1);

    // The sticker has left by now, which makes room for one more.
    Advance(1);
    EXPECT_EQ(stickers->ChildCount(), 19);
    AddSticker(*popup);
    // The new sticker is the twentieth present but the twenty-first made, since the refused one
    // never came to be.
    EXPECT_FLOAT_EQ(stickers->Children().back()->LocalPosition().z, -21.2f);
}

TEST_F(PotionRoom, ClearingAsksFirstAndADeletedStickerGetsNoPicture) {
    const Ref<BoxDecoratePopup> popup = Open<BoxDecoratePopup>(4);
    const Vec2 middle(popup->mainBody->Position()), corner = middle + Vec2(-2, 1.4f), below = corner - Vec2(0, 0.4f);
    // The colour is taken before anything is drawn, to compare with after each answer.
    const Pixel blank = PixelAt(corner);
    // Asks to clear, draws a stroke below the first while the question is open, answers, and waits
    // until the dialog is gone. The stroke must leave no mark.
    const auto answer = [&](const char* button) {
        TapOn("ClearBtn");
        Advance(2);
        Drag(below - Vec2(0.2f, 0), below + Vec2(0.2f, 0));
        TapOn(button);
        AdvanceUntil([] { return !ConfirmPopUpController::instance; });
    };
    Drag(corner - Vec2(0.2f, 0), corner + Vec2(0.2f, 0));
    answer("No");
    EXPECT_THAT(PixelAt(corner), Not(LooksLike(blank)));
    EXPECT_THAT(PixelAt(below), LooksLike(blank, 8)) << "the pen does not draw through the question";

    ShowBar("StickerTab");
    AddSticker(*popup);
    popup->AddSticker(SceneObject::Named("Sticker_2"));
    // The second sticker is destroyed right after it was added, before its picture can have been
    // set. Clearing afterwards must cope with that and leave the container empty.
    popup->stickerContainer->Child(1).DestroyNow();
    answer("Yes");
    Step();
    EXPECT_THAT(PixelAt(corner), LooksLike(blank));
    EXPECT_EQ(popup->stickerContainer->ChildCount(), 0);
}

TEST_F(PotionRoom, APatternOrStickerWhosePictureIsDamagedIsNotOffered) {
    for (const char* damaged : {"Decorate/decorate_3.png", "Jewellery/Jewellery_2.png"}) {
        const std::string path = ResManager::streamingAssetPath() + "Level4/BoxDecorate/" + damaged;
        // Sealed as some other file, so that the one shipped reads as damaged.
        Resources::Add({std::string(SHIPPED_FILE_KIND), path, path, {}, {}, std::make_shared<SealedFile>(path, 7, 7)});
    }
    // The popup is opened after both files have been replaced, and the log must name a change once
    // for each of them.
    const Ref<BoxDecoratePopup> popup = Open<BoxDecoratePopup>(4);
    EXPECT_EQ(log.Count(": it has been changed: it has "), 2);
    const auto offered = [&](const char* button) {
        // The first letter of the name selects the bar: "Pattern_3" is looked up among the
        // patterns and "Sticker_2" among the stickers.
        const Ref<RectTransform>& bar = button[0] == 'P' ? popup->patternIcons : popup->stickerIcons;
        // Asks for the button's own state, which does not depend on whether its bar is showing.
        return bar->Object().Child(button).IsActiveSelf();
    };
    for (const char* button : {"Pattern_1", "Pattern_4", "Sticker_1", "Sticker_3"}) EXPECT_TRUE(offered(button));
    EXPECT_FALSE(offered("Pattern_3"));
    EXPECT_FALSE(offered("Sticker_2"));
    ShowBar("StickerTab");
    AddSticker(*popup);
    EXPECT_EQ(popup->stickerContainer->ChildCount(), 1);
}

TEST_F(PotionRoom, SkippingTheSongEndsItAndBringsTheMusicBack) {
    // Starts the closing story directly, without playing the five slots first.
    view->Run(view->StartFinishStory());
    const auto next = [&] {
        Advance(5);
        view->finishStory->bottomText->NextClick();
    };
    Advance(2.5f);
    for (int row = 0; row < 16; ++row) next();
    // The volume is taken before the song begins. The music must be silent while the song plays
    // and return to exactly this value after the skip.
    const float volume = AudioManager::Instance().bgMusicVolume();
    Advance(4);
    ASSERT_TRUE(SceneObject::Find("Song"));
    EXPECT_EQ(AudioManager::Instance().bgMusicVolume(), 0);

    view->finishStory->SkipAll();
    EXPECT_FALSE(SceneObject::Find("Song"));
    EXPECT_EQ(AudioManager::Instance().bgMusicVolume(), volume);
}

}  // namespace
}  // namespace corallune::Level4
