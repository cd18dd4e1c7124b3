/*
 * Checks spoken lines with captions, and time lines that play rows of voice and caption. The
 * fixture listens on the bus for captions and notes them in the diary beside the sounds, so one
 * list shows the order and time of both. When the helper has a caption bar of its own, captions go
 * there and bypass the bus.
 */
#include "shell/audio/audio_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_time_line_player.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

class VoiceTest : public ShellTest, public Tracked {
protected:
    VoiceTest() {
        AddSound("one", 1);
        AddSound("two", 2);
        Messenger::AddListener(EVENT_SHOW_TIMELINE_TEXT, this, &VoiceTest::OnCaption);
    }

    void OnCaption(const std::string& text, float seconds) { diary.Note(fmt::format("{} {:.1f}", text, seconds)); }
    void PlayRows(const std::string& rows) { player.PlayTimeLine({"", "start,voice,caption\n" + rows}); }

    AudioHelper& helper = AudioHelper::Instance();
    SoundTimeLinePlayer& player = SoundTimeLinePlayer::Instance();
};

TEST_F(VoiceTest, ALineShowsItsCaptionSpeaksAndCallsBack) {
    EXPECT_EQ(helper.PlaySoundEffectWithText("two", "Hello", true, diary.Noting("done")), 2);
    // The same sound is asked for again while its first line is still pending, which is refused
    // with an exception.
    EXPECT_THROW(helper.PlaySoundEffectWithText("two", "Again", true, {}), std::invalid_argument);
    Advance(3);
    // The caption gets the clip's length less 0.2, so 1.8. The voice starts at 0.3 and the
    // callback follows its end, 0.3 + 2 = 2.3.
    diary.Expect({{"Hello 1.8", 0}, {"two", 0.3}, {"done", 2.3}});

    EXPECT_EQ(helper.PlaySoundEffectWithText("none", "Lost", true, diary.Noting("done")), 0);
    diary.Expect({{"done", 0}});
    EXPECT_EQ(log.Count("Sound not found: none"), 1);
}

TEST_F(VoiceTest, SkippingSilencesALineAndCallsBackOnceEvenIfTheCallbackSkips) {
    const auto skipAgain = [&] {
        diary.Note("done");
        Messenger::DispatchEvent(EVENT_SKIP_TEXT);
    };
    helper.PlaySoundEffectWithText("two", "", true, {this, skipAgain});
    Advance(1);
    Messenger::DispatchEvent(EVENT_SKIP_TEXT);
    EXPECT_EQ(AudioManager::Instance().Object().ChildCount(), 0);
    Advance(3);
    // The skip at 1 s brings the callback forward from 2.3, and the skip sent from inside the
    // callback adds no second one.
    diary.Expect({{" 1.8", 0}, {"two", 0.3}, {"done", 1}});
}

TEST_F(VoiceTest, ItsOwnCaptionBarIsCalledDirectlyAndNeverWithNoText) {
    struct Bar : CaptionBar {
        void ShowText(const std::string& text, float, bool right) override { shown += text + (right ? ">" : "<"); }
        std::string shown;
    };
    Bar& bar = SceneObject::Create("Bar").Add<Bar>();
    helper.bottomText = bar;
    helper.PlaySoundEffectWithText("one", "Hi", false, {});
    helper.PlaySoundEffectWithText("two", "", true, {});
    EXPECT_EQ(bar.shown, "Hi<");
    diary.Expect({});
}

TEST_F(VoiceTest, TimeLinesRunSideBySideInFileOrder) {
    PlayRows("0,one,First\n2,two,\n1,none,Late\n");
    PlayRows("1,two,Beside");
    Advance(3);
    // Rows start 0.1 s after their time. The row for 1 s stands after the one for 2 s, so it waits
    // for it and comes at 2.1; its missing clip has length 0, which gives the caption -0.2.
    diary.Expect(
        {{"one", 0.1}, {"First 0.8", 0.1}, {"two", 1.1}, {"Beside 1.8", 1.1}, {"two", 2.1}, {"Late -0.2", 2.1}});
    EXPECT_EQ(log.Count("can not find sound with path: none"), 1);
    EXPECT_EQ(log.Count("_schedulers.Remove (scheduler);"), 2);
}

TEST_F(VoiceTest, ASkipEndsTheFirstTimeLineAndMovesTheOthersOn) {
    player.Skip();
    Step();
    diary.Clear();
    PlayRows("9,two,");
    PlayRows("3,two,");
    PlayRows("4,one,");
    Advance(1);
    EXPECT_EQ(log.Count("Skip: 0"), 1) << "it had no current row yet";
    player.Skip();
    Advance(10);
    diary.Expect({{"one", 2.1}});
}

TEST_F(VoiceTest, MalformedRowsAreReportedByNumberAndLeftOut) {
    // Rows count from 1 with the header included. Rows 1, 2 and 4 are reported; row 3 is kept and
    // its extra column ignored.
    const auto rows = SoundTimeLinePlayer::ReadVoiceData("header\nsoon,one,A\n1.5,two,\"B, C\",extra\n2,one\n", "s");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].timeLine, 1.5f);
    EXPECT_EQ(rows[0].text, "B, C");
    EXPECT_TRUE(SoundTimeLinePlayer::ReadVoiceData("", "s").empty());
    for (const char* row : {"Script s: row 1 ", "Script s: row 2 ", "Script s: row 4 "})
        EXPECT_EQ(log.Count(row), 1) << row;
}

}  // namespace
}  // namespace corallune
