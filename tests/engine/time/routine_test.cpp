/*
 * Drives coroutines on a component through a simulated world and checks when they resume, what
 * stops them and what they leave behind. The routines report progress through the runner's count,
 * which the tests also write to steer one that is waiting. Starting a routine runs it up to its
 * first wait; after that it moves on as the fixture steps or advances time, or as the bell is
 * raised.
 */
#include "support/world_test.h"

namespace corallune {
namespace {

class Runner : public Component {
public:
    int count = 0;
    float summed = 0;
    Event<int> bell;

    static void Describe(Type<Runner>& type) { type.Handler("Count", &Runner::Count); }

    void Count() { ++count; }

    Routine CountEvery(TimedWait wait) {
        // The wait stands in the loop's step, so the first count comes at once and the next after
        // one full wait.
        for (;; co_await wait) ++count;
    }

    Routine SumFrameTimes() {
        // Delta() is read before the wait, for its length, and again after waking, so the sum
        // takes the frame in which the routine wakes.
        for (;; summed += Time::Delta()) co_await Seconds(Time::Delta());
    }

    Routine StopAllThenCount() {
        co_await NextFrame();
        StopRoutines();
        ++count;
        co_await NextFrame();
        count += 100;
    }

    Routine CountAtBell() {
        co_await Raised(bell);
        ++count;
    }

    Routine Errand(bool fails) {
        co_await CountAtBell();
        const Done atOnce([](const Callback<>& done) { done(); });
        co_await atOnce;
        co_await CountAtBell();
        if (fails) co_await Fail();
        const Until reached([this] { return count >= 10; });
        co_await reached;
        count = -1;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }
};

class Routines : public WorldTest {
protected:
    Runner& runner = SceneObject::Create("Runner").Add<Runner>();
};

TEST_F(Routines, EachWaitKeepsItsPaceAndOnlyGameTimeStopsAtScaleZero) {
    struct Case {
        TimedWait wait;
        int inASecond, inAStoppedSecond;
    };
    // At 60 frames and 50 physics steps a second, a quarter-second wait ends 4 times. Seconds(0)
    // still lets a frame pass; otherwise the endless loop would never return.
    for (const Case& c : {Case{Seconds(0.25f), 4, 0}, Case{Seconds(0), 60, 0}, Case{RealSeconds(0.25f), 4, 4},
                          Case{NextFrame(), 60, 60}, Case{EndOfFrame(), 60, 60}, Case{NextPhysicsStep(), 50, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.wait.wait));
        runner.count = 0;
        runner.Run(runner.CountEvery(c.wait));
        EXPECT_EQ(std::exchange(runner.count, 0), 1);
        Advance(1);
        EXPECT_EQ(std::exchange(runner.count, 0), c.inASecond);
        Time::SetScale(0);
        Advance(1);
        EXPECT_EQ(runner.count, c.inAStoppedSecond);
        Time::SetScale(1);
        runner.StopRoutines();
    }
}

TEST_F(Routines, ATimerThatSumsFrameTimesKeepsUpAtAnUnevenFrameRate) {
    runner.Run(runner.SumFrameTimes());
    for (int i = 0; i < 600; ++i) {
        frameSeconds = Random::Range(0.005f, 0.05f);
        Step();
    }
    EXPECT_NEAR(runner.summed, Time::Now(), 1e-3);
}

TEST_F(Routines, ALongFrameCountsATenthOfASecond) {
    runner.Run(runner.CountEvery(NextPhysicsStep()));
    frameSeconds = 30;
    Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    // The 30-second frame counts as 0.1 s, which holds 5 physics steps of 0.02 s. The 1 is the
    // count made at the start.
    EXPECT_EQ(runner.count, 1 + 5);
}

TEST_F(Routines, TheyOutliveDisablingButNotDeactivation) {
    const RoutineHandle routine = runner.Run(runner.CountEvery(NextFrame()));
    runner.SetEnabled(false);
    Step();
    runner.Object().SetActive(false);
    EXPECT_FALSE(runner.Run(runner.CountEvery(NextFrame())));
    runner.Object().SetActive(true);
    Step();
    EXPECT_FALSE(routine);
    // One count at the start and one while disabled. Reactivating the object does not revive the
    // routine, and the refused one never counted.
    EXPECT_EQ(runner.count, 2);
    EXPECT_EQ(log.Count("inactive object can't start"), 1);
}

TEST_F(Routines, OneThatStopsAllGoesOnToItsNextWaitAndItsSiblingsNever) {
    runner.Run(runner.StopAllThenCount());
    runner.Run(runner.StopAllThenCount());
    Step(5);
    // The first to wake stops its sibling before that one counts, then counts once itself. Its own
    // next wait never ends, so the 100 is not added.
    EXPECT_EQ(runner.count, 1);
}

TEST_F(Routines, TheyWaitForOtherRoutinesEventsAndConditions) {
    const RoutineHandle errand = runner.Run(runner.Errand(false));
    for (const int expected : {1, 2, 2}) {
        // The first raise ends one wait and leads straight into the next on the same bell, which
        // must not end within that raise. By the third, the routine waits for its condition
        // instead.
        runner.bell(0);
        EXPECT_EQ(runner.count, expected);
    }
    Step();
    runner.count = 10;
    Step();
    EXPECT_EQ(runner.count, -1);
    EXPECT_FALSE(errand);
    EXPECT_EQ(runner.bell.ListenerCount(), 0);
}

TEST_F(Routines, AnExceptionEndsTheWholeRoutine) {
    const RoutineHandle errand = runner.Run(runner.Errand(true));
    runner.bell(0);
    runner.bell(0);
    runner.count = 10;
    Step(3);
    EXPECT_FALSE(errand);
    // The condition after Fail() already holds at 10 and would lead to -1, so an unchanged count
    // shows that the exception ended the outer routine too.
    EXPECT_EQ(runner.count, 10);
    EXPECT_EQ(log.Count("/Runner:Runner: tripped"), 1);
}

TEST_F(Routines, DelayedCallsSurviveDeactivationButNotCancelling) {
    runner.CallLater("Count", 0.2f);
    runner.CancelCalls("Count");
    // Queued after the cancelling, so it still runs. Had the cancelled call survived, the count
    // would rise at 0.2 s.
    runner.CallLater("Count", 0.5f);
    runner.CallLater("Nonesuch", 0.1f);
    runner.Object().SetActive(false);
    EXPECT_NEAR(AdvanceUntil([&] { return runner.count > 0; }), 0.5, 1e-6);
    EXPECT_EQ(log.Count("no handler \"Nonesuch\""), 1);
}

}  // namespace
}  // namespace corallune
