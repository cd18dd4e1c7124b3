/*
 * Plays the river crossing of the level's opening story, in which the player jumps from stone to
 * stone against a countdown. `Begin` gets past the spoken line, and `Hop` taps the stone at the
 * front of `objectOrderList` and waits for the next turn. A lost try ends in a dialog, from which
 * `TryAgain` restarts and checks that everything is back at its first state, so a test can lose
 * several times in a row. Positions are mostly local ones, because the river scrolls under the
 * camera.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/level/level_fixture.h"
#include "scenes/level5/level_start_story.h"
#include "shell/events/director.h"
#include "shell/events/messenger.h"
#include "shell/popups/dialogs.h"

namespace corallune {
namespace {

class River : public LevelFixture {
protected:
    River() {
        Enter("Level5");
        story = Find<Level5::LevelStartStory>("StartStory");
    }

    void PressNext() {
        AdvanceUntil([] { return Find<Image>("NextBtn").raycastTarget; });
        Tap(ObjectAt("NextBtn"));
    }

    void Begin() {
        PressNext();
        AwaitTurn();
    }

    // The mark on the next stone is the sign that the player may tap again. The limit of 5 seconds
    // ends the wait if it never comes.
    void AwaitTurn() {
        AdvanceUntil([this] { return story->nextMark->IsActive(); }, 5);
        Step();
    }

    // Index 0 is the stone to tap next. The list moves on with each jump, so a reference must be
    // fetched again after landing.
    SceneObject& Ahead(int nth = 0) const { return *story->objectOrderList.at(nth); }

    void Hop(int jumps) {
        for (int i = 0; i < jumps; ++i) {
            Tap(Ahead());
            AwaitTurn();
        }
    }

    static int OpenDialogs() { return static_cast<int>(SceneObject::FindAll<Dialog>().size()); }

    void ExpectPlayerAt(Vec2 local) const {
        EXPECT_NEAR(story->player->LocalPosition().x, local.x, 0.02);
        EXPECT_NEAR(story->player->LocalPosition().y, local.y, 0.02);
    }

    /// Takes the one offer to restart, and checks that nothing is left of the try before.
    void TryAgain() {
        AdvanceUntil([] { return OpenDialogs() > 0; }, 5);
        // Four more seconds give a second dialog time to open, so the count proves that the try
        // ended only once.
        Advance(4);
        ASSERT_EQ(OpenDialogs(), 1);
        ASSERT_TRUE(ConfirmPopUpController::instance);
        Tap(ObjectAt("Again"));
        AwaitTurn();
        // The bar must still be full after this wait, because the countdown starts with the first
        // tap and not with the restart.
        Advance(2);
        EXPECT_FALSE(IsLocked());
        EXPECT_EQ(OpenDialogs(), 0);
        ExpectPlayerAt({1.62f, -3.84f});
        EXPECT_EQ(story->river->LocalPosition(), Vec3(0));
        EXPECT_EQ(story->lifeBar->fillAmount, 1) << "time runs only from the first tap";
        EXPECT_TRUE(story->handClickTip->IsActive());
        ASSERT_EQ(story->objectOrderList.size(), 5u);
        EXPECT_EQ(Ahead().LocalPosition().y, -1);
    }

    Ref<Level5::LevelStartStory> story;
};

TEST_F(River, ThirteenJumpsReachTheFarBankAndTheSecondLine) {
    Begin();
    for (int row = 1; row <= 13; ++row) {
        SCOPED_TRACE(row);
        const Vec2 stone(Ahead().LocalPosition());
        // Rows lie 3 apart from -1 on: row 1 is at -1, row 5 at 11 and row 13 at 35.
        EXPECT_EQ(stone.y, 3 * row - 4);
        EXPECT_LE(std::abs(stone.x), 2.4f);
        EXPECT_LT(glm::distance(Vec2(story->nextMark->LocalPosition()), stone), 0.001);
        // Rows 5 and 10 have the decoy beside the real stone, at least about 1.6 away from it.
        if (row % 5 == 0) {
            EXPECT_EQ(story->ecalp->LocalPosition().y, stone.y);
            EXPECT_GE(std::abs(story->ecalp->LocalPosition().x - stone.x), 1.599f);
        }
        // Aims 0.9 above the middle of the stone, which must still count. The spot is fixed first,
        // so the second tap hits the same place and must not cause another jump.
        const Spot nearMiss(Vec2(Ahead().Position()) + Vec2(0, 0.9f));
        Tap(nearMiss);
        Tap(nearMiss);
        AdvanceUntil([&] { return !story->placeBlock->IsActive(); }, 1);
        ExpectPlayerAt(stone);
        // The sum is the height of the stone after scrolling. The river moves to keep it at -4 up
        // to row 11, where 29 - 33 = -4, and then stops at -34, which puts row 12 at -2 and row 13
        // at 1.
        EXPECT_NEAR(story->river->LocalPosition().y + stone.y, row <= 11 ? -4 : row == 12 ? -2 : 1, 0.001);
        Step();
        if (row < 13) Tap(*story->player);
    }
    AdvanceUntil([] { return OpenDialogs() > 0; }, 2);
    ExpectPlayerAt({1.5f, 41});
    // Waits a whole lifetime longer: the countdown must have stopped at the far bank, or a second
    // dialog would open.
    Advance(story->lifeTime);
    ASSERT_EQ(OpenDialogs(), 1);
    EXPECT_EQ(TimesHeard("Sounds/LV5/drop"), 13);
    EXPECT_EQ(TimesHeard("Sounds/LV5/victory"), 1);
    EXPECT_FALSE(story->riverLife->Object().IsActive());

    Tap({0, 0});
    PressNext();
    Step();
    EXPECT_EQ(TimesHeard("Vo/512"), 1);
    EXPECT_FALSE(story);
    EXPECT_TRUE(ObjectAt("Gaming").IsActive());
}

TEST_F(River, EachWrongTapEndsInTheWaterAndOffersAFreshTry) {
    // The landing point is worked out by the caller before the tap, while the stones are still
    // where the player sees them. Clearing the sounds limits the splash count to this one try.
    const auto fallsTo = [this](Spot tap, Vec2 landing) {
        sounds.clear();
        Tap(tap);
        Advance(1.5);
        ExpectPlayerAt(landing);
        EXPECT_TRUE(IsLocked());
        EXPECT_EQ(TimesHeard("Sounds/LV5/jumpwater"), 1);
        TryAgain();
    };
    Begin();
    {
        SCOPED_TRACE("a stone too far");
        // The stone of row 2 is at 2 and that of row 1 at -1, so the fall ends midway between
        // them, at 0.5.
        fallsTo(Ahead(1), {Ahead(1).LocalPosition().x, 0.5f});
    }
    {
        SCOPED_TRACE("the water, once the river has scrolled");
        Hop(2);
        // The point is given in the river's own space and converted, since after two jumps local
        // and world heights no longer agree.
        fallsTo(story->river->ToWorld().Point(Vec2(0.5f, 6.5f)), {0.5f, 6.5f});
    }
    for (const int jumps : {4, 3}) {
        SCOPED_TRACE(jumps == 4 ? "the decoy" : "the decoy, a row too early");
        Hop(jumps);
        // The player lands at the decoy's x but at the height of the next stone. After three jumps
        // that is row 4, at 8.
        fallsTo(*story->ecalp, {story->ecalp->LocalPosition().x, Ahead().LocalPosition().y});
        EXPECT_EQ(story->ecalp->Need<SpriteRenderer>().color.a, 1);
    }
}

TEST_F(River, TheCountdownKeepsRealTimeAtAnUnevenFrameRate) {
    story->lifeTime = 25;
    Begin();
    // Waiting longer than the whole lifetime before the first tap must cost nothing.
    Advance(30);
    EXPECT_EQ(story->lifeText->GetText(), "25");
    Tap(Ahead());
    const double start = Time::Now();
    constexpr double FRAMES[] = {0.09, 0.004, 0.016, 0.05, 0.008, 0.033, 0.007};
    for (int frame = 0; OpenDialogs() == 0 && frame < 5000; ++frame) {
        frameSeconds = FRAMES[frame % std::size(FRAMES)];
        Step();
        // By this frame 50 rounds of 0.208 seconds and one frame of 0.09 have passed, 10.49 in
        // all, which leaves about 14.5 of the 25.
        if (frame != 350) continue;
        EXPECT_EQ(story->lifeText->GetText(), "14");
        EXPECT_NEAR(story->lifeBar->fillAmount, 1 - (Time::Now() - start) / 25, 0.002);
    }
    EXPECT_NEAR(Time::Now() - start, 25, 0.1);
    EXPECT_EQ(story->lifeText->GetText(), "0");
    // `TryAgain` goes back to an even frame rate, as only the countdown is tested with uneven
    // frames.
    frameSeconds = 1.0 / 60;
    TryAgain();
}

TEST_F(River, TimeRunningOutInMidJumpEndsTheTryOnceAndWithoutSuccess) {
    Begin();
    // Time runs out once in an early jump and once in the thirteenth, the one that would otherwise
    // win. Neither may sound the victory.
    for (const int jumps : {1, 12}) {
        SCOPED_TRACE(jumps);
        Hop(jumps);
        story->currentLife = 0.4f;
        Tap(Ahead());
        TryAgain();
    }
    EXPECT_EQ(TimesHeard("Sounds/LV5/victory"), 0);
    Hop(2);
}

TEST_F(River, SkippingTheStoryTakesItsDialogAndPanelAlong) {
    struct : Tracked {
        void Count() { ++resumes; }
        int resumes = 0;
    } listener;
    Begin();
    Tap(Ahead(1));
    AdvanceUntil([] { return OpenDialogs() > 0; });
    // The listener is added only when the dialog is open, so the single resume it counts comes
    // from skipping.
    Messenger::AddListener(Director::EVENT_RESUME, &listener, &decltype(listener)::Count);
    SkipStory();
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_EQ(listener.resumes, 1);
    EXPECT_FALSE(ObjectAt("RiverLife").IsActive());
}

TEST_F(River, TheHomeButtonComesAlsoWhenTheStoryIsSkippedAtOnce) {
    SkipStory();
    EXPECT_NEAR(Find<RectTransform>("HomeBtn").AnchoredPosition().y, -60, 0.01);
}

}  // namespace
}  // namespace corallune
