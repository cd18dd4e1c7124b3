#include "shell/rig/rig_reader.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace corallune::Rig2D {
namespace {

class RigReaderTest : public WorldTest {
protected:
    static Rig Read(const std::string& yaml) {
        Resources::AddText("rig", "sample", yaml);
        return RigReader(*Resources::Find("rig", "sample")).Take();
    }
};

TEST_F(RigReaderTest, AFaultIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"colours: 1", "colours"},
        {"include: [sample]", "would include itself"},
        {"start: wave", "no clip \"wave\""},
        {"bones: [{name: a, parent: b}, {name: b}]", "no bone \"b\""},
        {"slots: [{name: a}, {name: a}]", "already a slot"},
        {"slots: [{name: a, picture: wing}]", "sereth/wing"},
        {"slots: [{name: a}, {name: b, bend: [root, a]}]", "lies apart"},
        {"clips: {a: {with: b}, b: {with: a}}", "mixed into itself"},
        {"slots: []\nclips: {a: {keys: {leg.turn: 3}}}", "no bone \"leg\""},
        {"clips: {a: {keys: {root.spin: 3}}}", "spin"},
        {"clips: {a: {keys: {root.turn: {1: 0, 0.5: 9}}}}", "order of time"},
        {"clips: {a: {keys: {root.turn: {1 Wobbly: 0}}}}", "Wobbly"},
        {"clips: {a: {keys: {root.turn: {sway: 1, period: 0}}}}", "period"},
        {"slots: [{name: a, rig: tamsek}]\nclips: {b: {keys: {a.play: fly}}}", "no clip \"fly\""},
        {"slots: [{name: a, rig: sample}]", "would hold itself"},
    };
    for (const auto& [yaml, complaint] : cases) {
        const std::string line = std::string_view(yaml).find('\n') == std::string_view::npos ? ":2" : ":3";
        EXPECT_THAT([&] { Read(std::string("art: sereth\n") + yaml); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::ContainsRegex("sample[.a-z]*" + line), testing::HasSubstr(complaint))))
            << yaml;
    }
}

TEST_F(RigReaderTest, AFaultAboutWhatAnotherFileShouldHaveGivenNamesThatFile) {
    // An actor whose spoken lines come from a file of their own, beside its gestures.
    Resources::AddText("rig", "gest", "clips: {nod: {length: 1}, wave: {length: 1}}");
    Resources::AddText("rig", "said", "clips: {say-211: {length: 1}, say-212: {length: 1}}");
    Resources::AddText("rig", "actor", "include: [gest, said]\nclips: {idle: {length: 1}}");
    Resources::AddText("rig", "lone", "clips: {idle: {length: 1}}");
    Resources::AddText("rig", "body", "bones: [{name: hip}]\nclips: {idle: {length: 1}}");
    Resources::AddText("rig", "both", "include: [body, gest]");
    Resources::AddText("rig", "painted", "art: nowhere");
    Resources::AddText("rig", "limbs", "bones: [{name: hip}]\nslots: [{name: arm}]");
    Resources::AddText("rig", "tail", "bones: [{name: tail}]");
    Resources::AddText("rig", "short", "clips: {say-1: {length: 1}}");
    struct Case {
        const char* yaml;
        const char* complaint;
        /// The file that should have given it; empty when none can be told.
        const char* heldBy;
    };
    const Case cases[] = {
        // A clip that a slot's actor plays: of a numbered family, the file that gives the family, else the actor's.
        {"slots: [{name: a, rig: actor}]\nclips: {b: {keys: {a.play: say-213}}}", "no clip \"say-213\"", "said"},
        {"slots: [{name: a, rig: actor}]\nclips: {b: {keys: {a.play: bow}}}", "no clip \"bow\"", "actor"},
        {"slots: [{name: a, rig: lone}]\nclips: {b: {keys: {a.play: bow}}}", "no clip \"bow\"", "lone"},
        // What a file asks of those that it includes: the one that it includes, or the family's of several.
        {"include: [body]\nclips: {b: {with: [bow]}}", "no clip \"bow\"", "body"},
        {"include: [body]\nslots: [{name: a, bone: knee}]", "no bone \"knee\"", "body"},
        {"include: [body]\nslots: []\nclips: {b: {keys: {knee.turn: 1}}}", "no bone \"knee\"", "body"},
        {"include: [both]\nstart: bow", "no clip \"bow\"", ""},
        {"include: [gest, said]\nstart: say-213", "no clip \"say-213\"", "said"},
        // Of two numbered families, the one with as many digits; else any of the stem.
        {"include: [said, short]\nstart: say-3", "no clip \"say-3\"", "short"},
        {"include: [gest, said]\nstart: say-3", "no clip \"say-3\"", "said"},
        {"include: [limbs]\nclips: {b: {keys: {hip.move: &a {0: [1, 1]}, knee.move: *a}}}", "no bone \"knee\"",
         "limbs"},
        {"include: [limbs]\nclips: {b: {keys: {knee.move: {0: [1, 1]}}}}", "no bone \"knee\"", "limbs"},
        // Files of nothing but clips, included beside it, give no bones.
        {"include: [limbs, gest]\nslots: [{name: a, bone: knee}]", "no bone \"knee\"", "limbs"},
        {"include: [limbs, tail]\nslots: [{name: a, bone: knee}]", "no bone \"knee\"", ""},
        // A picture is looked for in the art of the file that gives it.
        {"include: [painted]\nslots: [{name: a, picture: wing}]", "unknown sprite \"nowhere/wing\"", "painted"},
        {"art: nowhere\nslots: [{name: a, picture: wing}]", "unknown sprite \"nowhere/wing\"", ""},
        // A file that includes none asks only itself.
        {"clips: {b: {then: bow}}", "no clip \"bow\"", ""},
    };
    for (const auto& [yaml, complaint, heldBy] : cases) {
        SCOPED_TRACE(yaml);
        try {
            Read(yaml);
            ADD_FAILURE() << "read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(complaint));
            EXPECT_EQ(error.File(), "sample");
            EXPECT_EQ(error.HeldBy(), heldBy);
        }
    }
}

TEST_F(RigReaderTest, APictureOfAnIncludedFileThatTheArtLacksNamesTheNearestIncludingFileThatSaysItsArt) {
    // A file of slots without art of its own, shown in the art of the rig that it is read for.
    Resources::AddText("rig", "faces", "slots: [{name: m, picture: grin}]");
    Resources::AddText("rig", "plain", "include: [faces]");
    Resources::AddText("rig", "framed", "art: elsewhere\ninclude: [faces]");
    const std::pair<const char*, const char*> cases[] = {
        {"art: nowhere\ninclude: [plain]", "sample"},
        // Brought in beside an art of its own, by a file that is itself included: that file chose it.
        {"art: nowhere\ninclude: [framed]", "framed"},
    };
    for (const auto& [yaml, heldBy] : cases) {
        SCOPED_TRACE(yaml);
        try {
            Read(yaml);
            ADD_FAILURE() << "read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("unknown sprite \"nowhere/grin\""));
            EXPECT_EQ(error.File(), "faces");
            EXPECT_EQ(error.HeldBy(), heldBy);
        }
    }
}

TEST_F(RigReaderTest, AChildRigThatCantBeReadLeavesItsSlotEmptyAndTheClipsWhole) {
    Resources::AddText("rig", "broken", "slots: [{name: arm, picture: ");
    const Rig rig = Read(R"(
slots: [{name: friend, rig: broken}, {name: arm}]
clips: {wave: {keys: {friend.play: {0: wave}, friend.show: {1: broken, 2: none}, arm.turn: {3: 90}}}})");
    ASSERT_EQ(rig.slots.size(), 2u);
    EXPECT_FALSE(rig.slots[0].child);
    EXPECT_EQ(rig.slots[0].picture, SlotData::NOTHING);
    ASSERT_EQ(rig.clips.size(), 1u);
    EXPECT_EQ(rig.clips[0].length, 3);
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(RigReaderTest, AClipIsLaidOverTheIncludedOneWhoseStrayTracksAreLeftOut) {
    Resources::AddText("rig", "moves", "clips: {wag: {loop: true, keys: {tail.turn: 1, ear.turn: 2, ear.move: 3}}}");
    const Rig rig = Read("{include: moves, slots: [{name: ear}], clips: {wag: {keys: {ear.turn: {2: 7}}}}}");
    ASSERT_EQ(rig.clips.size(), 1u);
    EXPECT_TRUE(rig.clips[0].loop);
    EXPECT_EQ(rig.clips[0].length, 2);
    ASSERT_EQ(rig.clips[0].tracks.size(), 2u);
    EXPECT_EQ(rig.clips[0].tracks[1].keys[0].value.x, 7);
}

}  // namespace
}  // namespace corallune::Rig2D
