/*
 * Counts live particles after set stretches of time and checks where and in what colour they are
 * drawn. The expected counts follow from rate, bursts, lifetime and maxParticles, with a margin of
 * one where a birth or death falls close to the moment of counting. Playing, pausing, stopping and
 * clearing are done on the parent system and read off its child.
 */
#include "engine/render/particle_system.h"

#include "support/screen_test.h"

namespace corallune {
namespace {

using ParticleSystemTest = ScreenTest;

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsThenRunsOutAndDestroysItsObject) {
    LoadScene(R"(
- name: Effect
  ParticleSystem: {duration: 1, rate: 10, burst: 5, bursts: [{time: 0.5, count: 20}], lifetime: 2, destroyWhenDone: true}
  children: [{name: Embers, ParticleSystem: {burst: 50, maxParticles: 7, lifetime: 4}}]
)");
    // A Ref, since it must turn empty once the effect has destroyed its object.
    const Ref<ParticleSystem> effect = Find<ParticleSystem>("Effect");
    Advance(0.45);
    // The opening burst of 5 and 0.45 s at 10 a second, rounded down, make 9; the child's 50 are
    // cut to its limit of 7.
    EXPECT_EQ(effect->ParticleCount(), 9);
    EXPECT_EQ(Find<ParticleSystem>("Embers").ParticleCount(), 7);
    Advance(1.3);
    // At 1.75 s the births have ended with 5 + 10 + 20 and the oldest particle is not yet 2 s old.
    // Living particles keep the system playing.
    EXPECT_NEAR(effect->ParticleCount(), 35, 1);
    EXPECT_TRUE(effect->IsPlaying());
    Advance(2);
    EXPECT_FALSE(effect->IsPlaying());
    // The effect's own particles are gone by 3 s, but the object waits for Embers, whose particles
    // live until 4 s.
    Advance(0.4);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, NoFrameTriesMoreBirthsThanThereIsRoomFor) {
    // Content can't ask for these: the fields' ranges refuse them. The engine bounds its frames all the same.
    LoadScene(R"(
- {name: Rate, ParticleSystem: {loop: true, lifetime: 2, maxParticles: 50, playOnWake: false}}
- {name: Burst, ParticleSystem: {loop: true, duration: 0.01, lifetime: 2, maxParticles: 60, playOnWake: false}}
)");
    auto &rate = Find<ParticleSystem>("Rate"), &burst = Find<ParticleSystem>("Burst");
    rate.rate = 1e30f;
    burst.burst = std::numeric_limits<int>::max();
    // Adding this to the opening burst would overflow an int, and a duration of 0.01 brings both
    // round again many times within the half second.
    burst.bursts = {{0.005f, std::numeric_limits<int>::max()}};
    for (ParticleSystem* system : {&rate, &burst}) system->Play();
    Advance(0.5);
    EXPECT_EQ(rate.ParticleCount(), 50);
    EXPECT_EQ(burst.ParticleCount(), 60);
}

TEST_F(ParticleSystemTest, PlayPauseStopAndClearReachTheChildren) {
    LoadScene(R"(
- name: Effect
  ParticleSystem: {playOnWake: false}
  children: [{name: Spray, ParticleSystem: {playOnWake: false, loop: true, prewarm: true, rate: 20, lifetime: 1}}]
)");
    auto &effect = Find<ParticleSystem>("Effect"), &spray = Find<ParticleSystem>("Spray");
    Advance(1);
    // Prewarming too waits for Play.
    EXPECT_EQ(spray.ParticleCount(), 0);
    for (int frame = 0; frame < 200; ++frame) {
        // Prewarmed, the spray starts with a full second's 20 particles, and calling Play on a
        // running system must not pile up more.
        effect.Play();
        Step();
        ASSERT_NEAR(spray.ParticleCount(), 20, 1);
    }
    effect.Pause();
    // Longer than a particle's lifetime, so the pause must hold their ages still.
    Advance(3);
    effect.Play();
    effect.Stop();
    Advance(0.5);
    EXPECT_FALSE(spray.IsPlaying());
    // Stop ends the births but lets the living age: of 20 particles spread evenly over one second,
    // half outlast 0.5 s.
    EXPECT_NEAR(spray.ParticleCount(), 10, 1);
    effect.Clear();
    EXPECT_EQ(spray.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DrawsInWorldUnitsAndOnlyLocalParticlesFollowTheObject) {
    LoadScene(R"(
- {template: MainCamera, Camera: {background: "#000000"}}
- name: Holder
  scale: 0.01
  children:
    - name: Left
      ParticleSystem: {burst: 1, size: 0.5, lifetime: 9, speed: 2, direction: 180, spread: 0, startColor: "#ff0000"}
    - name: Carried
      ParticleSystem: {burst: 1, size: 0.5, lifetime: 2, gravity: [0, -2], space: local, alphaOverLife: [1],
                       colorOverLife: ["#00ff00", "#0000ff"]}
)");
    const auto square = Sprite::Whole(Texture::FromBitmap(Bitmap(4, 4, {255, 255, 255, 255})));
    for (ParticleSystem* system : SceneObject::FindAll<ParticleSystem>()) system->sprites = {square};
    // Lets both particles be born at the old place before the holder moves.
    Step();
    ObjectAt("Holder").SetPosition(Vec2(1, 3));
    Advance(1);
    // Left's particle stays in the world and travels 2 units left. Half its size is 0.25, so it
    // reaches just past -2.25, untouched by the holder's scale of 0.01.
    EXPECT_THAT(PixelAt({-2.2f, 0.2f}), LooksLike({255, 0, 0, 255}));
    EXPECT_THAT(PixelAt({-2.3f, 0}), LooksLike({0, 0, 0, 255}));
    // Carried along to (1, 3), it falls 2 / 2 * 1 * 1 = 1 unit in the second, and halfway through
    // its life it is halfway from green to blue.
    EXPECT_THAT(PixelAt({1, 2}), LooksLike({0, 128, 128, 255}));
}

}  // namespace
}  // namespace corallune
