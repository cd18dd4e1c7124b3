/*
 * Checks tweens from creation to their end: easing, delays, loops, competing tweens, sequences and
 * what happens when a target or a callback's owner goes away. Creating a tween registers it, and
 * stepping the world moves it. Callbacks write to a shared list of notes, so a test can tell
 * completion from being stopped or dropped, and in what order things ended. Routines on a small
 * component record what awaiting a tween returns.
 */
#include "engine/time/tween.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace corallune {
namespace {

using testing::ElementsAre;

struct Lamp : Component {
    Color color;
    std::vector<bool> results;

    // The handle is taken by value because the routine outlives the call that starts it; a
    // reference to the caller's temporary would dangle at the first wait.
    Routine Await(Tween tween) {
        const bool completed = co_await tween;
        results.push_back(completed);
    }
};

class TweenTest : public WorldTest {
protected:
    float X() { return object->LocalPosition().x; }
    Tween Slide(float to, float seconds) { return MoveLocalX(object, to, seconds).Ease(Ease::Linear); }
    Callback<> Note(std::string what) {
        // The world owns the callback, so it outlives the tween's target. A missing note therefore
        // means that the tween did not complete, not that the callback went with the object.
        return {&world, [this, what] { notes.push_back(what); }};
    }

    Ref<SceneObject> object = SceneObject::Create("Thing");
    // Needs `object`, so it must be declared after it. The watcher sits on an object of its own
    // and survives when this one is destroyed.
    Ref<Lamp> lamp = object->Add<Lamp>();
    Ref<Lamp> watcher = SceneObject::Create("Watcher").Add<Lamp>();
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsWithoutAJumpFromZeroToOne) {
    // InOutBounce has to stay the last enumerator for the loop to reach all the curves.
    for (int number = 0; number <= static_cast<int>(Ease::InOutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        for (int i = 0; i < 2000; ++i) {
            // Allows a slope of up to 80, steep enough for a curve's sharp end, while a real step
            // between neighbours fails.
            ASSERT_NEAR(Eased(ease, i / 2000.f), Eased(ease, (i + 1) / 2000.f), 0.04f) << NamesOf(ease).NameOf(number);
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InQuart, 0.5f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::InOutSine, 0.25f), 0.1464f, 1e-4f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndEasesOutQuad) {
    MoveLocalX(object, 10, 1).Delay(0.5f).OnComplete(Note("done"));
    Advance(0.25);
    object->SetLocalPosition(Vec3(2, 7, 0));
    Advance(0.75);
    // The tween has run for 0.5 of its 1 s, starting from the 2 set during the delay. Ease out
    // quad gives 0.75 there: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, 1e-3f);
    Step(29);
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_EQ(object->LocalPosition(), Vec3(10, 7, 0));
}

TEST_F(TweenTest, OfZeroLengthCompletesOnTheNextUpdate) {
    // The second tween is created during an update and must wait for the next one. Endless loops
    // of no length complete once instead of spinning within a frame.
    Slide(3, 0).OnComplete(&world, [this] { Slide(5, 0).Loops(FOREVER).OnComplete(Note("second")); });
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_EQ(X(), 3);
    Step();
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(TweenTest, RunsWhileInactiveWaitsAtTimeScaleZeroAndIsDroppedWithItsTarget) {
    const Tween tween = Slide(10, 1).OnComplete(Note("moved"));
    Fade(lamp, 0, 1).OnComplete(Note("faded"));
    object->SetActive(false);
    Advance(0.5);
    Time::SetScale(0);
    Advance(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
    Time::SetScale(1);
    object->Destroy();
    Advance(1);
    EXPECT_FALSE(tween);
    // The world still owns both callbacks, so their silence shows that the tweens were dropped
    // with the object and its component.
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, AMoveOutlivesTheComponentItWasGivenButItsCallbackGoesWithItsOwner) {
    // The component only names the object to move, so the move goes on without it. It also owns
    // the callback, which therefore must not run.
    MoveLocalX(lamp, 4, 0.5f).OnComplete(lamp, [] { FAIL(); });
    lamp->DestroyNow();
    Advance(0.5);
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, TheLaterOfTwoOnOnePropertyWins) {
    Slide(100, 2).OnComplete(Note("earlier"));
    MoveLocalY(object, 6, 2);
    MoveX(object, -1, 0.5f);
    Advance(2);
    // The move to -1 ends after 0.5 s, but the earlier one stays hidden for the rest of its run:
    // it completes without writing its 100.
    EXPECT_EQ(object->LocalPosition(), Vec3(-1, 6, 0));
    EXPECT_THAT(notes, ElementsAre("earlier"));

    Scale(object, 2, 1).Ease(Ease::Linear).Loops(FOREVER, Loop::Yoyo);
    Scale(object, 5, 0.25f);
    Advance(0.25);
    EXPECT_EQ(object->LocalScale().x, 5);
    Advance(1.25);
    // The yoyo kept time while it was covered. After 1.5 s it is halfway back from 2 to 1.
    EXPECT_NEAR(object->LocalScale().x, 1.5f, 1e-3f) << "an endless tween shows again";
}

TEST_F(TweenTest, ACallbackMayDestroyItsOwnObjectAndAFaultyOneIsLogged) {
    Slide(1, 0.1f).OnComplete(watcher, [] { throw std::runtime_error("faulty"); });
    // Would throw on each frame until the watcher goes at 0.2 s. The total of two log entries
    // below leaves one for it, so the first throw ends the tween.
    TweenValue(watcher, 0.f, 1, 1, [](float) { throw std::runtime_error("faulty"); });
    Sequence(object)
        .Then(Fade(lamp, 0, 0.1f))
        .Call(lamp, [this] { object->DestroyNow(); })
        .Then(Slide(9, 0).OnComplete(Note("step")))
        .OnComplete(Note("sequence"));
    // Due at the same time as the fade that leads to the object's destruction, so the target
    // vanishes while tweens on it are still being updated.
    Scale(object, 0, 0.1f).OnComplete(Note("sibling"));
    Scale(watcher, 0, 0.2f).OnComplete(watcher, [this] { watcher->Object().DestroyNow(); });
    Advance(0.5);
    EXPECT_FALSE(object || watcher);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(log.Count("faulty"), 2);
}

TEST_F(TweenTest, LoopsRelativeAndFrom) {
    object->SetLocalPosition(Vec2(1, 0));
    Slide(2, 0.2f).Relative().Loops(6, Loop::Yoyo).OnComplete(Note("done"));
    Advance(0.25);
    // The loops run between 1 and 1 + 2. At 0.25 s the second one is a quarter of the way back: 3
    // - 2 * 0.25. An even number of loops ends at the start.
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    Advance(0.95);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(notes.size(), 1u);

    Slide(5, 1).From().Delay(1);
    // From() puts the object at 5 at once, even though the delay has yet to pass, and the tween
    // then returns to the 1 it had. After 0.75 s of motion that is 5 - 4 * 0.75 = 2.
    EXPECT_EQ(X(), 5);
    Advance(1.75);
    EXPECT_NEAR(X(), 2, 1e-3f);
}

TEST_F(TweenTest, RotationModes) {
    const struct {
        float from, to;
        Turn turn;
        bool relative;
        // From 10 to 270 the shortest way is back by 100, so halfway is -40, the same as 320.
        // Whole takes the target as written: -20 to 720 passes 350, while a start set as 360
        // counts as 0 and still makes a full turn. A relative turn keeps its full size even with
        // Shortest.
        float halfWay;
    } cases[] = {{350, 10, Turn::Shortest, false, 0}, {10, 270, Turn::Shortest, false, 320},
                 {0, 360, Turn::Shortest, false, 0},  {0, 360, Turn::Whole, false, 180},
                 {360, 360, Turn::Whole, false, 180}, {-20, 720, Turn::Whole, false, 350},
                 {30, 360, Turn::Shortest, true, 210}};
    for (const auto& each : cases) {
        object->SetLocalAngle(each.from);
        const Tween tween = RotateLocal(object, each.to, 1, each.turn).Ease(Ease::Linear);
        if (each.relative) tween.Relative();
        Advance(0.5);
        EXPECT_NEAR(DeltaDegrees(object->LocalAngle(), each.halfWay), 0, 0.01f) << each.from << " to " << each.to;
        // Otherwise this tween would run on into the next case and compete for the same angle.
        tween.Stop();
    }
}

TEST_F(TweenTest, StopAndCompleteByTarget) {
    Slide(10, 1).OnComplete(Note("moved"));
    Fade(lamp, 0, 1).Ease(Ease::Linear).OnComplete(Note("faded"));
    Advance(0.5);
    StopTweens(object);
    EXPECT_FALSE(IsTweening(object));
    EXPECT_TRUE(IsTweening(lamp));

    Scale(object, 3, 1);
    MoveLocalY(lamp, 2, 1).Delay(5).OnComplete(Note("lifted"));
    // Finishes the delayed move too, without waiting for its 5 s. Tweens given the object itself
    // are left alone, although the component sits on it.
    CompleteTweens(lamp);
    EXPECT_THAT(notes, ElementsAre("faded", "lifted"));
    EXPECT_EQ(lamp->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(object->LocalScale().x, 1);
    Advance(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, AKeptShakeRestartsAroundItsFirstPlace) {
    object->SetLocalPosition(Vec2(3, 4));
    const Tween shake = Shake(object, LOCAL_POSITION, 0.5f, 10, 20, 40).Kept();
    shake.Complete();
    // The first two rounds end while the shake is still away from its centre, so a restart that
    // took the current place as the new centre would drift. 40 frames outlast its 30 and let it
    // settle.
    for (const int frames : {10, 7, 40}) {
        shake.Restart();
        float farthest = 0;
        for (int i = 0; i < frames; ++i) {
            Step();
            farthest = std::max(farthest, glm::distance(object->LocalPosition(), Vec3(3, 4, 0)));
        }
        EXPECT_NEAR(farthest, 10, 0.01f);
    }
    EXPECT_EQ(object->LocalPosition(), Vec3(3, 4, 0));
    EXPECT_TRUE(shake && !shake.IsPlaying());
}

TEST_F(TweenTest, AJumpArcsAndAPunchComesBack) {
    JumpLocal(object, {4, 2, 0}, 1, 1, 1);
    Punch(object, LOCAL_SCALE, Vec3(0.5f), 1);
    Advance(0.5);
    // Halfway along the straight line is (2, 1), and the jump's height of 1 lifts it to (2, 2).
    EXPECT_NEAR(glm::distance(object->LocalPosition(), Vec3(2, 2, 0)), 0, 1e-3f);
    EXPECT_NEAR(object->LocalScale().x, 0.75f, 1e-3f);
    Advance(0.5);
    EXPECT_EQ(object->LocalPosition(), Vec3(4, 2, 0));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AnEndlessSequenceStartsEachLoopAsItFirstFoundThings) {
    Sequence(object)
        .Call(&world, Note("start"))
        .Wait(0.2f)
        .Then(Slide(4, 0.4f))
        .With(Scale(object, 2, 0.2f))
        .Then(Slide(0.5f, 0.2f).Relative())
        .Then(Fade(lamp, 0, 0.2f))
        .Call(&world, Note("end"))
        .Loops(FOREVER);
    // A round lasts 1 s: wait until 0.2, slide until 0.6 with the scaling alongside until 0.4,
    // nudge until 0.8, fade until 1. The checks fall at 0.1, 0.4 and 0.9 s.
    for (int round = 0; round < 2; ++round) {
        Advance(0.1);
        EXPECT_EQ(X(), 0);
        EXPECT_EQ(lamp->color.a, 1);
        Advance(0.3);
        EXPECT_NEAR(X(), 2, 1e-3f);
        EXPECT_NEAR(object->LocalScale().x, 2, 1e-3f);
        Advance(0.5);
        EXPECT_EQ(X(), 4.5f);
        Advance(0.1);
    }
    Step();
    EXPECT_THAT(notes, ElementsAre("start", "end", "start", "end", "start"));
    StopTweens(object);
    Advance(1);
    EXPECT_FALSE(IsTweening(lamp));
}

TEST_F(TweenTest, ALongFrameSkipsNoStepOfASequence) {
    frameSeconds = 0.1;
    Sequence(object)
        .Then(Slide(1, 0.01f).Relative().OnComplete(Note("first")))
        .Then(Sequence(object).Then(Slide(2, 0.01f).Relative().Delay(0.01f)).Call(&world, Note("inner")))
        .OnComplete(Note("whole"));
    Step();
    // The steps need 0.03 s in all and the frame gives 0.1, so time left over from one step must
    // carry into the next, and into the nested sequence. Each relative slide starts where the last
    // ended: 0 + 1 + 2.
    EXPECT_EQ(X(), 3);
    EXPECT_THAT(notes, ElementsAre("first", "inner", "whole"));
}

TEST_F(TweenTest, ARoutineGoesOnWhateverBecomesOfTheTween) {
    watcher->Run(watcher->Await(Slide(1, 0.5f)));
    Step(29);
    EXPECT_TRUE(watcher->results.empty());
    Step();
    EXPECT_THAT(watcher->results, ElementsAre(true));

    watcher->Run(watcher->Await(Slide(2, 1)));
    StopTweens(object);
    EXPECT_EQ(watcher->results.size(), 1u) << "not inside the call that stops it";
    watcher->Run(watcher->Await(Fade(lamp, 0, 1)));
    // The waiting routine goes with the object destroyed on the next line, while the tween it
    // waits for lives on and completes with nobody to tell.
    lamp->Run(lamp->Await(Scale(watcher, 2, 0.1f)));
    object->DestroyNow();
    // The target is already gone, so this tween never starts; awaiting it must still return false
    // instead of hanging.
    watcher->Run(watcher->Await(Slide(3, 1)));
    Advance(0.2);
    EXPECT_THAT(watcher->results, ElementsAre(true, false, false, false));
    EXPECT_EQ(log.Count("without a target"), 1);

    watcher->Run(watcher->Await(Scale(watcher, 1, 100)));  // Still waiting when the world ends.
}

}  // namespace
}  // namespace corallune
