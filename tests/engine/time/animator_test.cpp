/*
 * Tests how an animator poses and plays its clips, fades between them, fires their events and
 * refuses, when a scene loads, clips that could not play. The fixture loads a chest whose clips
 * move and show its child Lid. The tests step time with Advance, then read the lid's state and the
 * text in "heard", which gathers events in the order they fire.
 */
#include "engine/time/animator.h"

#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

namespace corallune {
namespace {

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        LoadScene(R"(
- name: Chest
  Animator:
    startState: open
    clips:
      - name: open
        length: 1
        tracks:
          - {target: ./Lid, property: x, keys: [[0, 2], [1, 4]], ease: linear}
          - {target: ./Lid, property: active, keys: [[0, 0], [0.25, 1]]}
        events: [{time: 0, call: []}, {time: 1, call: []}]
      - name: rattle
        length: 0.5
        loop: true
        tracks: [{target: ./Lid, property: x, keys: [[0, 10]]}]
        events: [{time: 0, call: []}, {time: 0.5, call: []}]
      - {name: pass, length: 1, events: [{time: 0.1, call: {call: Play, with: open}}, {time: 0.1, call: Destroy}]}
  children: [{name: Lid}]
)");
        animator = Find<Animator>("Chest");
        // Clips 0 and 1 are "open" and "rattle": "<" marks the event at the start and ">" the one
        // at the end. "pass" keeps the calls that the scene gives it.
        for (const int clip : {0, 1}) {
            animator->clips[clip].events[0].call.Add(animator, [this] { heard += '<'; });
            animator->clips[clip].events[1].call.Add(animator, [this] { heard += '>'; });
        }
    }

    static float LidX() { return ObjectAt("Lid").LocalPosition().x; }

    Ref<Animator> animator;
    std::string heard;
};

TEST_F(AnimatorTest, StandsOnItsFirstPoseAtSpeedZeroThenPlaysOnceAndHolds) {
    animator->speed = 0;
    // At speed 0 the first keys still apply, x at 2 and the lid inactive, but the event at time 0
    // waits until the clip moves.
    Advance(1);
    EXPECT_EQ(LidX(), 2);
    EXPECT_FALSE(ObjectAt("Lid").IsActive());
    EXPECT_EQ(heard, "");
    animator->speed = 2;
    Advance(0.25);
    // 0.25 s at speed 2 is 0.5 s into the clip: halfway from 2 to 4, and past the key at 0.25 that
    // shows the lid.
    EXPECT_NEAR(LidX(), 3, 1e-3f);
    EXPECT_TRUE(ObjectAt("Lid").IsActive());
    Advance(2);
    EXPECT_EQ(LidX(), 4);
    EXPECT_EQ(heard, "<>");
    // A clip that has ended stays the current one until another state is played.
    EXPECT_EQ(animator->CurrentClips().front().length, 1);
    animator->Play("None");
    EXPECT_TRUE(animator->CurrentClips().empty());
}

TEST_F(AnimatorTest, CrossFadesOverAShareOfTheOldClipAndLoopsWithItsEvents) {
    Advance(1.1);
    heard.clear();
    // The share is of the old clip's length, so 0.2 of 1 s gives a fade of 0.2 s. After 0.1 s it
    // is half done, and x is 4 + (10 - 4) / 2 = 7.
    animator->CrossFade("rattle", 0.2f);
    Advance(0.1);
    ASSERT_EQ(animator->CurrentClips().size(), 2u);
    // The clip being faded in is listed first.
    EXPECT_EQ(animator->CurrentClips()[0].index, 1);
    EXPECT_NEAR(LidX(), 7, 1e-3f);
    Advance(1);
    EXPECT_EQ(animator->CurrentClips().size(), 1u);
    // At 1.1 s, "rattle" has wrapped at 0.5 s and at 1 s: "<" at the start, then "><" at each
    // wrap.
    EXPECT_EQ(heard, "<><><");
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsTheOldOnesEvents) {
    animator->Play("pass");
    Advance(0.5);
    ASSERT_TRUE(animator);
    // At 0.1 s Play switches to "open", whose first event fires. The Destroy at the same time in
    // "pass" must then not run, and ">" is due only 1 s into "open".
    EXPECT_EQ(heard, "<");
}

TEST_F(AnimatorTest, TellsWhetherTheStateItStartsWithCallsAHandler) {
    EXPECT_FALSE(animator->StartsCalling("Play"));
    animator->startState = "pass";
    EXPECT_TRUE(animator->StartsCalling("Play"));
    EXPECT_TRUE(animator->StartsCalling("Destroy"));
    EXPECT_FALSE(animator->StartsCalling("Hear"));
    // Set after the scene has loaded, so the unknown name isn't refused here. It simply calls
    // nothing.
    animator->startState = "gone";
    EXPECT_FALSE(animator->StartsCalling("Play"));
}

TEST_F(AnimatorTest, RefusesStatesClipsAndTracksThatCouldNeverPlay) {
    struct Case {
        const char* animator;
        /// Empty when the scene loads.
        const char* refusal;
    };
    const Case cases[] = {
        {"{startState: open, clips: [{name: open, length: 1, events: [{time: 1, call: []}]}]}", ""},
        {"{clips: [{name: open, length: 1}]}", ""},
        {"{clips: [{name: fade, length: 1, tracks: [{target: ./Glow, property: alpha, keys: [[0, 1]]}]}]}", ""},
        {"{startState: shut, clips: [{name: open, length: 1}, {name: opened, length: 1}]}",
         "bad:3: \"startState\" names no clip of the animator: \"shut\"; choose from open"},
        {"{startState: open}", "bad:3: \"startState\" names no clip of the animator: \"open\""},
        {"{clips: [{name: open, length: 0}]}", "bad:3: \"length\" must be above 0, not 0"},
        {"{clips: [{name: open, length: 1, events: [{time: 0.5, call: []},\n    {time: 1.5, call: []}]}]}",
         "bad:4: an event at 1.5 s comes after the end of the clip \"open\", at 1 s"},
        // A fade needs something to fade, on the track's target or, with none, on the animator's own object.
        {"{clips: [{name: fade, length: 1, tracks: [{target: ./Bare, property: alpha, keys: [[0, 1]]}]}]}",
         "bad:3: a track fades Bare, which has no canvas group, graphic or sprite to fade"},
        {"{clips: [{name: fade, length: 1, tracks: [{property: alpha, keys: [[0, 1]]}]}]}",
         "bad:3: a track fades Box, which has no canvas group, graphic or sprite to fade"},
    };
    for (const auto& [fields, refusal] : cases) {
        SCOPED_TRACE(fields);
        // Counted beforehand, so that only a message from this load can satisfy the check below.
        const int earlier = log.Count(refusal);
        Resources::AddText(
            "scene", "bad",
            fmt::format("- name: Box\n  children: [{{name: Bare}}, {{name: Glow, SpriteRenderer: {{}}}}]\n"
                        "  Animator: {}\n",
                        fields));
        // An empty refusal starts with the closing zero character, so here it means that the load
        // must succeed.
        EXPECT_EQ(Scenes::Load("bad"), !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
        }
    }
}

}  // namespace
}  // namespace corallune
