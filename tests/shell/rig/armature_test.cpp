/*
 * Plays small rigs, written as YAML text, in a loaded scene and checks what comes of them: the
 * places, pictures, order and tint of their slots, their events and their callbacks. The fixture
 * registers two rigs, one of which holds the other twice, and Place puts a rig on an object.
 * Advance and Step let frames pass before the scene's objects are read. Other tests register rigs
 * of their own and check what the log and the application report when a rig can't be used.
 */
#include "shell/rig/armature.h"

#include "engine/input/application.h"
#include "shell/rig/played_clips.h"
#include "shell/rig/rig.h"
#include "shell/rig/slot.h"
#include "shell/rig/sprite_frame.h"
#include "support/world_test.h"

namespace corallune::Rig2D {
namespace {

// The constructor registers the rigs, so they are there before a test loads a scene that names
// them.
class ArmatureTest : public WorldTest {
protected:
    ArmatureTest() {
        // Places count 100 to a world unit and are measured in the rig, not from the bone: the
        // knob at 200 lies 100 beyond the arm bone. A clip that states no length lasts until its
        // last key or event, so pull takes 2 s and spin 1 s.
        Resources::AddText("rig", "lever", R"(
art: sereth
anims: [pull, spin]
bones: [{name: arm, at: [100, 0]}]
slots:
  - {name: arm, picture: arm}
  - {name: knob, bone: arm, at: [200, 0], picture: hand, color: "#ffffff80"}
  - {name: badge, picture: crown, hidden: true}
clips:
  rest: {}
  spin: {loop: true, events: {0: begun, 0.98: round}, keys: {arm.turn: {0: 0, 1 Linear: 360}}}
  pull: {keys: {arm.turn: {0: 0, 2 Linear: 90}, knob.show: {1: hand-open}, arm.order: {1: 1}}}
  once: {length: 0.5, then: rest, with: [{clip: lift, at: 0.1}, lift]}
  lift: {length: 1, keys: {arm.move: [0, 50]}}
)");
        // Both slots hold the same rig, so their inner slots are told apart by path, as in
        // left/knob and right/knob. Only the right one gets a cue, 1 s into the clip.
        Resources::AddText("rig", "pair", R"(
slots:
  - {name: left, rig: lever}
  - {name: right, rig: lever, at: [0, 300], scale: [-1, 1]}
clips:
  go: {length: 4, keys: {right.play: {1: pull}}}
)");
    }

    // Both arguments are pasted between YAML brackets, so they must be in flow style.
    Armature& Place(const std::string& fields = "rig: lever", const std::string& children = "") {
        LoadScene("- {name: Prop, Rig2D::Armature: {" + fields + "}, children: [" + children + "]}");
        return Find<Armature>("Prop");
    }

    // A hidden slot still has its object and renderer; only the renderer is switched off.
    static bool Shown(std::string_view path) { return Find<Renderer>(path).IsEnabled(); }
    // The counter is held by reference, so it must outlive the wait that it is given to.
    Callback<> Counting(int& calls) {
        return {&world, [&calls] { ++calls; }};
    }
};

TEST_F(ArmatureTest, KeysCarryTheSlotsAndChangeTheirPicturesAndOrder) {
    Armature& armature = Place();
    // The names listed under anims come first, in that order, then the other clips as the rig has
    // them. Index 0 is therefore pull.
    EXPECT_EQ(armature.anims, (std::vector<std::string>{"pull", "spin", "rest", "once", "lift"}));
    const SceneObject& knob = ObjectAt("knob");
    // A later slot is drawn in front, which means a smaller z.
    EXPECT_LT(knob.Position().z, ObjectAt("arm").Position().z);

    armature.PlayAnimationByIndex(0);
    Advance(0.5);
    // A quarter of the 2 s turn to 90 degrees.
    EXPECT_NEAR(knob.Angle(), 22.5f, 1);
    EXPECT_EQ(knob.Need<SpriteFrame>().frame()->name, "sereth/hand");

    Advance(2);
    // The bone stands at (1, 0) and the knob 1 unit to its right, so a turn of 90 degrees brings
    // it to (1, 1). At 2.5 s the clip is over and its last pose holds.
    EXPECT_NEAR(glm::distance(Vec2(knob.Position()), Vec2(1, 1)), 0, 1e-4);
    EXPECT_EQ(knob.Need<SpriteFrame>().frame()->name, "sereth/hand-open");
    EXPECT_GT(knob.Position().z, ObjectAt("arm").Position().z);
}

TEST_F(ArmatureTest, TheCallbackComesOnceAfterTheClipsLengthAndWaitsWhileHeld) {
    Armature& armature = Place();
    int calls = 0;
    armature.PlayAnimation("pull", Counting(calls), 0);
    Advance(0.5);
    armature.animator().speed = 0;
    Advance(3);
    armature.animator().speed = 1;
    // The 3 s at speed 0 don't count: 0.5 s of the 2 s were played before them, which leaves 1.5
    // s.
    EXPECT_NEAR(AdvanceUntil([&] { return calls > 0; }), 1.5, 0.05);
    Advance(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ArmatureTest, TheSameClipAgainGoesOnButReplacesTheCallbackAndItsTime) {
    Armature& armature = Place();
    int first = 0, second = 0;
    armature.PlayAnimation("pull", Counting(first), 0);
    Advance(1);
    armature.PlayAnimation("pull", Counting(second), 0);
    Step();
    // Had the clip started again, the arm would be near 0 degrees, not at the 45 of its first
    // second.
    EXPECT_GT(ObjectAt("arm").Angle(), 44);
    // The new wait is for the whole 2 s from the second call, although the clip itself has only 1
    // s left.
    EXPECT_NEAR(AdvanceUntil([&] { return second > 0; }), 2, 0.05);
    EXPECT_EQ(first, 0);
}

TEST_F(ArmatureTest, AnUnknownNamePlaysNothingAndNeverCallsBack) {
    Armature& armature = Place();
    int calls = 0;
    armature.PlayAnimationByIndex(0);
    // An unknown name also ends the clip that was playing.
    armature.PlayAnimation("fly", Counting(calls), 0);
    Advance(1);
    EXPECT_TRUE(armature.animator().CurrentClips().empty());
    // Clips played after it, by the animator or by the armature, must not set off the callback
    // that was given for the unknown name.
    armature.animator().Play("lift");
    armature.PlayAnimation("rest", 0);
    Advance(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(ArmatureTest, ARigThatCantBeReadIsReportedOnceAndKeepsNoOneWaiting) {
    Resources::AddText("rig", "torn", "slots: [{name: arm, picture: ");
    Resources::AddText("rig", "stage", R"(
slots: [{name: friend, rig: torn}, {name: lever, rig: lever}]
clips: {talk: {length: 2, keys: {friend.play: {0: wave}, lever.play: {0: spin}}}})");
    LoadScene(R"(
- {name: Torn, Rig2D::Armature: {rig: torn}}
- {name: Stage, Rig2D::Armature: {rig: stage, show: [badge, crown]}})");
    int alone = 0, onStage = 0;
    Find<Armature>("Torn").PlayAnimation("talk", Counting(alone), 0);
    Find<Armature>("Stage").PlayAnimation("talk", Counting(onStage), 0);
    Advance(0.1f);
    // No clip will ever end on a rig that couldn't be read, so the callback comes at once and the
    // game isn't left waiting.
    EXPECT_EQ(alone, 1);
    // The stage has its own 2 s clip, of which 0.1 s is gone. The torn child neither shortens it
    // nor stops the cue for the lever beside it.
    EXPECT_NEAR(AdvanceUntil([&] { return onStage > 0; }), 1.9, 0.05);
    EXPECT_FALSE(Find<Animator>("lever").CurrentClips().empty());
    // Two armatures ask for the torn rig, one by itself and one through a slot.
    EXPECT_EQ(log.Count("Can't load rig \"torn\""), 1);
}

TEST_F(ArmatureTest, ARigThatLacksAClipThatTheGamePlaysIsRefusedAsItLoadsAndRefusesThePage) {
    // A rig has the clips of those that it includes.
    PlayedClips::Add("test/whole", {"spin", "rest"});
    PlayedClips::Add("test/short", {"spin", "twirl"});
    Resources::AddText("rig", "test/whole", "include: [lever]\nclips: {twirl: {}}\n");
    Resources::AddText("rig", "test/short", "include: [lever]\n");
    const Application& application = Application::Current();
    EXPECT_TRUE(Resources::Load<Rig>("test/whole"));
    EXPECT_TRUE(Resources::Load<Rig>("lever"));
    EXPECT_EQ(application.RefusedFile(), "");
    EXPECT_FALSE(Resources::Load<Rig>("test/short"));
    // It gives no clip of its own, so the one rig that it includes should have given it.
    EXPECT_EQ(log.Count("Can't load rig \"test/short\": test/short: it lacks the clip \"twirl\" that the game plays; "
                        "lever should hold it"),
              1);
    // The refusal holds the refused file first and then the one that should have given the clip.
    EXPECT_EQ(Application::Current().TakeRefusal(), (Application::Refusal{"test/short", "lever"}));
}

TEST_F(ArmatureTest, ARigWhoseClipDoesNotRaiseAnEventThatTheGameWaitsForByItsEndIsRefused) {
    PlayedClips::AddEvents("test/pour", "pour", {"soaked"});
    // An empty complaint marks a clip that must load. In the first case the event itself sets the
    // length of 2.1 s, so an event right at the end still counts.
    const std::pair<const char*, const char*> CASES[] = {
        {"{events: {2.1: soaked}}", ""},
        {"{length: 3, events: {1: soaked, 2: dried}}", ""},
        // Dropped, or after the clip's end, where the game has moved on.
        {"{events: {2.1: dried}}",
         "its clip \"pour\" lacks the event \"soaked\" that the game waits for, by its end at 2.1 s"},
        {"{length: 0, events: {2.1: soaked}}", "lacks the event \"soaked\" that the game waits for, by its end at 0 s"},
        // So late that it would be a wait for ever.
        {"{length: 1000000000, events: {2.1: soaked}}", "a time can't be more than 600 s, not 1000000000"},
        {"{events: {2.1: soaked}, keys: {arm.turn: {sway: 4, period: 1e9}}}",
         "a period must be more than 0 and at most 600 s"},
    };
    for (const auto& [clip, refusal] : CASES) {
        SCOPED_TRACE(clip);
        // The log runs on through the cases, so only the growth in this round is checked.
        const int earlier = log.Count(refusal);
        Resources::AddText("rig", "test/pour", std::string("include: [lever]\nclips:\n  pour: ") + clip + "\n");
        EXPECT_EQ(Resources::Load<Rig>("test/pour") != nullptr, !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
        }
        Application::Current().TakeRefusal();
    }
}

TEST_F(ArmatureTest, ACrossFadeBlendsOnceAndIsUsedUp) {
    Armature& armature = Place();
    armature.PlayAnimation("pull", 0.001f);
    Advance(2.5);
    armature.PlayAnimation("lift", 0.1f);
    Advance(0.1);
    // After 0.1 s the blend is about half done: 45 of 90 degrees, and 0.25 of the 0.5 units that
    // lift moves the arm. So the fade of 0.1 isn't in seconds; it fits a tenth of the 2 s of pull.
    EXPECT_NEAR(ObjectAt("arm").Angle(), 45, 8);
    EXPECT_NEAR(ObjectAt("arm").Position().y, 0.25f, 0.05f);

    armature.PlayAnimationByIndex(0);
    // A single clip shows that the fade given to the call before isn't used again.
    EXPECT_EQ(armature.animator().CurrentClips().size(), 1u);
}

TEST_F(ArmatureTest, MixedClipsAddUpAndAClipThatLedOnCanBePlayedAgain) {
    Armature& armature = Place();
    // The first round ends in rest by itself. The second shows that once then starts anew, and
    // isn't taken for a clip that is still playing.
    for (int round = 0; round < 2; ++round) {
        armature.PlayAnimation("once", 0);
        Step(2);
        // Only the lift without a start time has begun, for 0.5 units. The other joins at 0.1 s
        // and adds as much, and after 0.5 s rest takes both away.
        EXPECT_FLOAT_EQ(ObjectAt("arm").Position().y, 0.5f);
        Advance(0.2);
        EXPECT_FLOAT_EQ(ObjectAt("arm").Position().y, 1);
        Advance(1);
        EXPECT_FLOAT_EQ(ObjectAt("arm").Position().y, 0);
    }
}

TEST_F(ArmatureTest, ALoopRaisesEachEventOnceARoundEvenInLongFrames) {
    Armature& armature = Place();
    std::string heard;
    armature.onEvent.Add(&world, [&](const std::string& name) { heard += name + " "; });
    frameSeconds = 0.09;
    armature.PlayAnimation("spin", 0);
    Advance(2.5);
    // The last event lies 0.02 s before the round ends, less than a frame of 0.09 s, so one frame
    // can pass it and the next start together. In 2.5 s three rounds begin and two reach 0.98.
    EXPECT_EQ(heard, "begun round begun round begun ");
}

TEST_F(ArmatureTest, AMisspeltSlotToShowOrHideIsReportedAndTheRestStillHolds) {
    // The pair has no badge of its own; the name is accepted because the rigs in its slots have
    // one.
    Place("rig: pair, show: [bagde, badge], hide: [left, nob]");
    Step();
    EXPECT_EQ(log.Count("show: the rig \"pair\" has no slot \"bagde\"; choose from"), 1);
    EXPECT_EQ(log.Count("hide: the rig \"pair\" has no slot \"nob\""), 1);
    EXPECT_TRUE(Shown("right/badge"));
}

TEST_F(ArmatureTest, ChildArmaturesTakeCuesSortingSpeedAndShownSlots) {
    Armature& armature = Place("rig: pair, show: [badge], hide: [arm], sortingOrder: 4");
    armature.PlayAnimation("go", 0);
    Advance(2);
    armature.animator().speed = 0;
    Advance(2);
    // The cue came at 1 s, so pull had played for 1 s when the parent's speed became 0, and the
    // child stood still with it.
    EXPECT_NEAR(Find<Animator>("right").CurrentClips().front().time, 1, 0.06);
    EXPECT_TRUE(Find<Animator>("left").CurrentClips().empty());
    // At 45 degrees the knob is at about 1.71, which the slot's scale of -1 turns into -1.71.
    EXPECT_LT(ObjectAt("right/knob").Position().x, -1);
    // The whole right rig lies in front of the left one, even its rearmost slot before the other's
    // foremost.
    EXPECT_LT(ObjectAt("right/arm").Position().z, ObjectAt("left/badge").Position().z);
    EXPECT_TRUE(Shown("right/badge"));
    EXPECT_FALSE(Shown("right/arm"));

    EXPECT_EQ(Find<Renderer>("left/knob").sortingOrder, 4);
    // With one slot's object gone, the new layer and order must still reach the others.
    ObjectAt("left/arm").DestroyNow();
    armature.SetSortingLayerName("UI");
    armature.SetSortingOrder(2);
    Step();
    EXPECT_EQ(Find<Renderer>("left/knob").sortingLayer, "UI");
    EXPECT_EQ(Find<SpriteFrame>("right/knob").sortingOrder(), 2);
}

TEST_F(ArmatureTest, ASlotThatTheSceneWroteIsMovedAndTintedAndCopiesMakeNoMoreSlots) {
    Armature& armature = Place("rig: lever", "{name: knob, Rig2D::Slot: {}, children: [{name: Target}]}");
    Find<Slot>("knob").color.a = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(ObjectAt("Target").Position().x, 2);
    // The slot's own alpha multiplies the rig's: 0.5 times 0x80 of 0xff gives about 0.25.
    EXPECT_NEAR(Find<MeshRenderer>("knob").mesh->vertices[0].color.a, 0.25f, 0.01f);
    EXPECT_FALSE(Shown("badge"));

    SceneObject& copy = armature.Object().Copy(nullptr);
    copy.FindChild("knob")->Need<Slot>().color.a = 1;
    Step();
    // The copy already has its arm, knob and badge, and must take them up instead of making three
    // more.
    EXPECT_EQ(copy.ChildCount(), 3);
    EXPECT_NEAR(copy.FindChild("knob")->Need<MeshRenderer>().mesh->vertices[0].color.a, 0.5f, 0.01f);
    // The original keeps its alpha, so the two don't share a mesh.
    EXPECT_NEAR(armature.attachments[1]->Need<MeshRenderer>().mesh->vertices[0].color.a, 0.25f, 0.01f);
}

}  // namespace
}  // namespace corallune::Rig2D
