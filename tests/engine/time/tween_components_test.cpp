/*
 * Loads scenes whose objects carry tween components and checks the transforms and colours they
 * produce over simulated time. The components are set up entirely from scene text, then steered by
 * activating the object, by Play and Pause, or by a message sent to the object.
 */
#include "engine/time/tween_components.h"

#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using SceneTweenTest = WorldTest;

TEST_F(SceneTweenTest, PresetsSwingAboutTheStateAtRestAndRestWhileInactive) {
    LoadScene(R"(
- name: Buoy
  position: [1, 2]
  rotation: 10
  scale: 2
  SpriteRenderer: {color: [1, 1, 1, 0.8]}
  PresetTween: {preset: bob, amount: 0.5, seconds: 2, phase: 0}
  PresetTween#sway: {preset: sway, amount: 5, seconds: 2, phase: 0.5}
  PresetTween#pulse: {preset: pulse, amount: 0.1, seconds: 2, phase: 0}
  PresetTween#twinkle: {preset: twinkle, amount: 0.5, seconds: 1, phase: 0}
)");
    SceneObject& buoy = ObjectAt("Buoy");
    Advance(2.25);
    buoy.SetActive(false);
    Advance(0.7);
    buoy.SetActive(true);
    Advance(0.25);
    // The 0.7 s spent inactive do not count, which leaves 2.5 s: one and a quarter swings of 2 s.
    // Bob is at its top, 2 + 0.5; sway, half a swing ahead, at its bottom, 10 - 5. Pulse
    // multiplies, 2 * 1.1, and twinkle, halfway through its third second, halves the alpha of 0.8.
    EXPECT_NEAR(buoy.LocalPosition().y, 2.5f, 1e-3f);
    EXPECT_NEAR(buoy.LocalAngle(), 5, 1e-3f);
    EXPECT_NEAR(buoy.LocalScale().x, 2.2f, 1e-3f);
    EXPECT_NEAR(buoy.Need<SpriteRenderer>().color.a, 0.4f, 1e-3f);
}

TEST_F(SceneTweenTest, AClosedPathIsFlownEvenlyAndCanBePaused) {
    LoadScene(
        "- {name: Fly, position: [5, 0, -1], PathTween: {points: [[3, 0], [3, 1], [0, 1]], closed: true, seconds: 2}}");
    SceneObject& fly = ObjectAt("Fly");
    float shortest = 100, longest = 0, nearestToCorner = 100;
    for (int i = 0; i < 120; ++i) {
        const Vec3 before = fly.Position();
        Step();
        shortest = std::min(shortest, glm::distance(before, fly.Position()));
        longest = std::max(longest, glm::distance(before, fly.Position()));
        // Path points are offsets from where the object starts: [3, 1] from (5, 0, -1) is (8, 1,
        // -1), with z left alone.
        nearestToCorner = std::min(nearestToCorner, glm::distance(fly.Position(), Vec3(8, 1, -1)));
    }
    // The sides differ in length, 3 and 1, so equal time for each side would fail here.
    EXPECT_GT(shortest, 0.95f * longest);
    EXPECT_LT(nearestToCorner, 0.05f);

    fly.Need<PathTween>().Pause();
    // Reactivation must not resume a path that was paused by hand.
    fly.SetActive(false);
    fly.SetActive(true);
    Advance(0.5);
    EXPECT_NEAR(glm::distance(fly.Position(), Vec3(5, 0, -1)), 0, 1e-3f);
    fly.Need<PathTween>().Play();
    Advance(0.5);
    EXPECT_GT(fly.Position().x, 6);
}

TEST_F(SceneTweenTest, OneThatWaitsForPlayRunsOnceAndReports) {
    LoadScene(R"(
- name: Weed
  PathTween: {points: [[1, 2], [3, 3]], seconds: 0.5, playOnStart: false}
  PresetTween: {preset: scale-to, to: 0.25, seconds: 1, playOnStart: false, onComplete: Destroy}
)");
    const Ref<SceneObject> weed = ObjectAt("Weed");
    Advance(2);
    weed->Send("Play");
    Advance(0.9);
    EXPECT_EQ(weed->Position(), Vec3(3, 3, 0));
    // A linear change would still be at 0.325 after 0.9 s, so the tolerance asks for one that
    // slows towards its end.
    EXPECT_NEAR(weed->LocalScale().y, 0.25f, 0.01f);
    Advance(0.1);
    EXPECT_FALSE(weed);
}

}  // namespace
}  // namespace corallune
