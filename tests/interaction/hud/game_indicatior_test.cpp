/*
 * Checks the hints shown over the game: a tapping hand, a leaning arrow, and bursts of stars and
 * crumbs. The tests never call the component to show or hide anything; they dispatch messenger
 * events and then look at the objects it holds. Much of this concerns repetition, such as what a
 * second request does to a hint that already exists.
 */
#include "interaction/hud/game_indicatior.h"

#include "engine/render/particle_system.h"
#include "shell/events/messenger.h"
#include "shell/particles/particle_2d_ui.h"
#include "shell/widgets/input_util.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

class HintsTest : public ScreenTest {
protected:
    HintsTest() {
        LoadScene("[{template: MainCamera}, {template: Canvas, children: [{name: Hints, GameIndicatior: {}}]}]");
        Step();
    }

    static GameIndicatior& Hints() { return Find<GameIndicatior>("Hints"); }
    static void ExpectAt(const SceneObject& object, Vec3 place) {
        EXPECT_LT(glm::distance(object.Position(), place), 1e-4);
    }

    static inline const Vec3 HERE{1, 2, 0}, THERE{-1, -2, 0};
};

TEST_F(HintsTest, TheHandIsMadeOnceAndLetsTouchesThrough) {
    // Hiding comes first on purpose: at this point no hand has been shown yet.
    Messenger::DispatchEvent(EVENT_HIDE_TAP);
    Messenger::DispatchEvent(EVENT_SHOW_TAP, HERE);
    Messenger::DispatchEvent(EVENT_HIDE_TAP);
    EXPECT_FALSE(Hints().tapIndicator->IsActive());
    Messenger::DispatchEvent(EVENT_SHOW_TAP, THERE);
    Step();
    EXPECT_TRUE(Hints().tapIndicator->IsActive());
    // Two shows leave a single child, so the second one moved the existing hand.
    EXPECT_EQ(Hints().Object().ChildCount(), 1);
    ExpectAt(*Hints().tapIndicator, THERE);
    Press(THERE);
    // The press lands right on the hand, which must not count as UI, or it would block the very
    // touch it asks for.
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());

    Hints().SetEnabled(false);
    Messenger::DispatchEvent(EVENT_HIDE_TAP);
    // A disabled component no longer hears events, so the hand stays visible.
    EXPECT_TRUE(Hints().tapIndicator->IsActive());
}

TEST_F(HintsTest, TheArrowFacesItsWayAndRocksUntilHidden) {
    for (const bool right : {true, false}) {
        Messenger::DispatchEvent(EVENT_SHOW_LEAN, HERE, right);
        const SceneObject& arrow = *Hints().leanIndicator;
        // Facing right is the mirror image, made by a negative x scale.
        EXPECT_EQ(arrow.LocalScale(), Vec3(right ? -1 : 1, 1, 1));
        Advance(1.5);
        EXPECT_NEAR(DeltaDegrees(0, arrow.LocalAngle()), right ? 10 : 30, 0.5);
        Messenger::DispatchEvent(EVENT_HIDE_LEAN);
        const float angle = arrow.LocalAngle();
        Advance(0.3);
        // The angle is read after hiding and must not change any more: the rocking has to stop,
        // not just become invisible.
        EXPECT_EQ(arrow.LocalAngle(), angle);
        EXPECT_FALSE(arrow.IsActive());
    }
}

TEST_F(HintsTest, StarsBurstEveryTimeButCrumbsWaitForTheLastOnes) {
    for (const Vec3& place : {HERE, THERE}) {
        Messenger::DispatchEvent(EVENT_SHOW_STAR, place);
        Messenger::DispatchEvent(EVENT_SHOW_EAT_PARTICLE, place);
        Advance(0.2);
        // Crumbs are still flying after 0.2 seconds, so this request for the origin is ignored and
        // they stay at the first place.
        Messenger::DispatchEvent(EVENT_SHOW_EAT_PARTICLE, Vec3());
        EXPECT_GT(Hints().starParticle->Emitter()->numParticles(), 10);
        EXPECT_GT(Hints().eatParticle->ParticleCount(), 10);
        ExpectAt(Hints().starParticle->Object(), place);
        ExpectAt(Hints().eatParticle->Object(), place);
        // Gives the crumbs time to vanish; otherwise the request for the next place would be
        // ignored too.
        Advance(2);
    }
}

}  // namespace
}  // namespace corallune
