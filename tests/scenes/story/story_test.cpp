/*
 * Plays a three-line story and follows it through the caption bar, the buttons and the sounds that
 * start. Each press of the next button leads on by one row, and the press after the last row, or a
 * skip, raises OnStoryEnd. The fixture lists voices and counts endings, so anything played or
 * raised twice shows up. The last test sends captions straight to the bar as messages.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "scenes/story/level_story_base.h"
#include "shell/events/event_names.h"
#include "shell/events/messenger.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

using testing::ElementsAre;

/// Its second line waits for an animation, and then a second more.
class ShortStory : public LevelStoryBase {
    // One letter for each row: R puts the head at x -140, L at 140.
    std::string_view Sides() const override { return "RLR"; }

    Routine PlayRow(int row) override {
        auto& actor = SceneObject::Named("Sereth").Need<Rig2D::Armature>();
        // wave lasts 2 seconds, and a story skipped meanwhile must not go on to play the line.
        if (row == 1) co_await Played(actor, "wave");
        // The numbers fit headIcons: 0 is sereth, 1 is tamsek. The script's icon for the second
        // row, 7, lies outside that list.
        PlayStory(actor, row == 1 ? 1 : 0);
    }
};
// The fixture's scene text names ShortStory, so the type must be registered before LoadScene runs.
REGISTER_COMPONENT(ShortStory);

class Story : public ScreenTest {
protected:
    Story() {
        for (const char* voice : {"Vo/one", "Vo/two", "Vo/three"}) Resources::Add({"sound", voice, "", {"1"}});
        Resources::AddText("text", "script",
                           "icon,voice,caption,speaker,gesture,face\n0,Vo/one,One,a,b,c\n7,Vo/two,Two,a,b,c\n0,Vo/"
                           "three,Three,a,b,c\n");
        Resources::AddText("rig", "actor", R"(
slots: [{name: body, picture: ui/star}]
clips: {one: {length: 1}, two: {length: 1}, three: {length: 1}, lost: {length: 1}, wave: {length: 2}})");
        LoadScene(R"(
- template: MainCamera
- {name: Sereth, Rig2D::Armature: {rig: actor}}
- name: Story
  active: false
  ShortStory: {bottomText: CaptionBar, dialogueCsv: script, headIcons: [heads/sereth, heads/tamsek], skipButton: SkipBtn}
- template: Canvas
  children: [{template: story/CaptionBar}, {template: story/SkipBtn, Button: {onClick: Story.SkipAll}}])");
        story = Find<LevelStoryBase>("Story");
        bar = Find<BottomText>("CaptionBar");
        story->OnStoryEnd.Add(&world, [this] { ++ends; });
        AudioListener::OnSoundStarted().Add(&world, [this](const AudioClip& clip) {
            if (clip.name.starts_with("Vo/")) voices.push_back(clip.name);
        });
        Step();
    }

    // The line is over once the next button takes raycasts. Returns the seconds that took.
    double AwaitNextButton() {
        return AdvanceUntil([] { return Find<Image>("NextBtn").raycastTarget; });
    }

    Ref<LevelStoryBase> story;
    Ref<BottomText> bar;
    std::vector<std::string> voices;
    int ends = 0;
};

TEST_F(Story, EachPressPlaysOneLineAndTheEndComesOnceHoweverTheButtonsAreHammered) {
    story->StartStory();
    EXPECT_NEAR(AwaitNextButton(), 1 + 1.2, 0.1);
    // Noted once, so that later taps land on the same spots even when a button is hidden.
    const Vec3 next = ObjectAt("NextBtn").Position(), skip = ObjectAt("SkipBtn").Position();
    for (const auto& [caption, head, headX] :
         {std::tuple("One", "sereth", -140), {"Two", "tamsek", 140}, {"Three", "sereth", -140}}) {
        AwaitNextButton();
        EXPECT_EQ(bar->bottomText->ShownText(), caption);
        EXPECT_EQ(bar->headIcon->sprite->name, head);
        EXPECT_NEAR(bar->headIcon->GetRect().AnchoredPosition().x, headX, 0.1);
        EXPECT_EQ(ends, 0);
        // Only the first tap may lead on; the other two must not skip a line.
        for (int i = 0; i < 3; ++i) Tap(next);
    }
    Tap(skip);
    story->SkipAll();
    Advance(5);
    EXPECT_THAT(voices, ElementsAre("Vo/one", "Vo/two", "Vo/three"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ObjectAt("SkipBtn").IsActive());
}

TEST_F(Story, AfterSkipAllALineThatWaitedForAnAnimationDoesNotStart) {
    story->StartStory();
    AwaitNextButton();
    Tap(ObjectAt("NextBtn"));
    Advance(1);
    // This is 1 second into the 2 of wave, so Vo/two hasn't started.
    Tap(ObjectAt("SkipBtn"));
    Advance(10);
    EXPECT_THAT(voices, ElementsAre("Vo/one"));
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(bar->Need<RectTransform>().AnchoredPosition().y, -250);
}

TEST_F(Story, ALineWithoutItsVoiceStillShowsAndLeadsOn) {
    // Must be swapped in before StartStory. With a single row, the first press is already the end.
    story->dialogueCsv = std::make_shared<TextAsset>(
        TextAsset{"script", "icon,voice,caption,speaker,gesture,face\n0,Vo/lost,Lost,a,b,c\n"});
    story->StartStory();
    AwaitNextButton();
    EXPECT_EQ(bar->bottomText->ShownText(), "Lost");
    Tap(ObjectAt("NextBtn"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count("Sound not found: Vo/lost"), 1);
}

TEST_F(Story, ACaptionIsTypedInPagesOfAHundredCharacters) {
    struct Case {
        int characters;
        std::vector<int> pages;
    };
    for (const Case& c : {Case{100, {100}}, Case{101, {100, 1}}, Case{250, {100, 100, 50}}}) {
        SCOPED_TRACE(c.characters);
        std::string caption;
        // é is one character but two bytes, so pages cut by bytes would be half as long.
        for (int i = 0; i < c.characters; ++i) caption += "é";
        Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, caption, 5.f);

        std::vector<int> pages;
        bool typing = false;
        const double seconds = AdvanceUntil([&] {
            const int length = static_cast<int>(bar->bottomText->GetText().size() / 2);
            // A page is noted once, when the text goes from empty to filled; the text has to be
            // empty between pages.
            if (length > 0 && !typing) pages.push_back(length);
            typing = length > 0;
            return Find<Image>("NextBtn").raycastTarget;
        });
        EXPECT_EQ(pages, c.pages);
        // Each page adds 0.2 seconds: 250 characters make 3 pages, and 5 + 0.6 + 1.2 = 6.8.
        EXPECT_NEAR(seconds, 5 + 0.2 * c.pages.size() + 1.2, 0.1);
        // If the button still took raycasts, the next case's wait would end at once.
        Messenger::DispatchEvent(EVENT_HIDE_TIMELINE_TEXT);
    }
}

}  // namespace
}  // namespace corallune
