/*
 * Plays a chat and a two-sided talk from their templates and checks what appears, where it lies
 * and which voice sounds. The chat takes its rows from a CSV text and adds one for each accepted
 * tap. The talk is driven by direct calls, and its next button leads from the left speaker to the
 * right one.
 */
#include "engine/scene/template.h"
#include "scenes/story/message_view.h"
#include "scenes/story/talk_ui_controller.h"
#include "shell/audio/audio_manager.h"

#include "shell/shell_fixture.h"

namespace corallune {
namespace {

using ChatAndTalk = ShellTest;

TEST_F(ChatAndTalk, AChatScrollsToItsEndPastAMissingVoice) {
    AddSound("Vo/chat", 1);
    // The first text has 21 characters but 22 bytes, as é takes two; the second has 22 of both.
    // Lengths in bytes couldn't tell them apart.
    std::string script = "role,voice,text\n1,Vo/chat,Twenty-one letters é!\n2,Vo/none,Twenty-two letters now\n";
    for (int i = 0; i < 5; ++i) script += "0,Vo/chat,Hello\n";
    Resources::AddText("text", "chat", script);
    LoadScene(R"(
- template: MainCamera
- {template: Canvas, children: [{template: story/Chat, MessageView: {messageCsv: chat}}]})");
    int ends = 0;
    Find<MessageView>("Chat").OnMessageFinished.Add(&world, [&] { ++ends; });
    Find<MessageView>("Chat").StartMessage();
    const SceneObject& content = ObjectAt("Content");

    for (int shown = 1; shown <= 7; ++shown) {
        AdvanceUntil([] { return ObjectAt("Hand").IsActive(); }, 1.1);
        // Before the seventh tap six rows are there: 5 * 92 + 102 - 560 = 2. Five rows come to 470
        // at most, which is less than 560, so the content stays at 0.
        EXPECT_EQ(content.LocalPosition().y, shown == 7 ? 2 : 0);
        Tap({0, 0});
        // The second row, whose voice is missing, is spared the extra tap; after the others it
        // must add no row.
        if (shown != 2) Tap({0, 0});  // Too early.
        ASSERT_EQ(content.ChildCount(), shown);
    }
    EXPECT_EQ(ends, 0);
    Advance(1.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count("Vo/none"), 1);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 6 * 92 + 102 - 560);
    EXPECT_EQ(content.Child(0).name, "MessageSend");
    EXPECT_EQ(content.Child(1).name, "MessageRecieve");
    EXPECT_EQ(content.Child(1).Need<NewMessageBox>().messageText->ShownText(), "Twenty-two letters now");
}

TEST_F(ChatAndTalk, SpeakersTakeTurnsOnEitherSide) {
    AddSound("Vo/left", 9);
    const std::string words = AddFile("words.png", Png(300, 80));
    auto& talk = Template::Create("story/Talk", &ObjectAt("Canvas"))->Need<TalkUIController>();
    talk.ShowLeft(words, "Vo/left", true);
    talk.ShowNextBtn();
    Advance(1);
    EXPECT_FLOAT_EQ(talk.rightTxt->AnchoredPosition().x, 307);
    EXPECT_FLOAT_EQ(talk.leftIcon->AnchoredPosition().x, -238);
    EXPECT_THAT(PixelAt(ObjectAt("LeftBubble/Words")), LooksLike({255, 0, 0, 255}));
    EXPECT_TRUE(AudioManager::Instance().GetMusicByPath("Vo/left"));
    talk.StopSound();
    EXPECT_FALSE(AudioManager::Instance().GetMusicByPath("Vo/left"));

    int presses = 0;
    talk.onNext = {&world, [&] {
                       talk.ShowRight("missing.png", "", false);
                       talk.ShowNextBtn();
                       // This comes last because it replaces the very handler that is running, and
                       // its captures may go with it.
                       talk.onNext = {&world, [&] { ++presses; }};
                   }};
    Tap(*talk.btnNext);
    Advance(1);
    // A text picture that can't be read is passed over quietly: the bubble pops in without it.
    EXPECT_EQ(log.Count("missing.png"), 0);
    const Image& blank = Find<Image>("RightBubble/Words");
    EXPECT_FALSE(blank.sprite || blank.IsEnabled());
    EXPECT_FALSE(talk.leftBg->Object().IsActive() || talk.rightIcon->Object().IsActive());
    // The right bubble is mirrored, so fully shown means -1 in x; hidden is 0.
    EXPECT_EQ(talk.rightBg->Object().LocalScale(), Vec3(-1, 1, 1));
    EXPECT_FLOAT_EQ(talk.leftTxt->AnchoredPosition().x, -307);
    Tap(*talk.btnNext);
    EXPECT_EQ(presses, 1);

    // After Hide, a new button and handler must have no effect: presses stays at 1.
    talk.Hide();
    talk.ShowNextBtn();
    talk.onNext = {&world, [&] { ++presses; }};
    Advance(1);
    Tap(*talk.btnNext);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(talk.leftTxt->Object().IsActive());
    EXPECT_EQ(talk.rightBg->Object().LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace corallune
