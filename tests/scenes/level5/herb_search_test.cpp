/*
 * Plays the herb search that follows the level's finish story. The fixture skips the opening
 * story, starts the finish story directly and stops when its next button can be tapped;
 * `BeginSearch` then opens the search itself. The tests tap herbs, empty places and the hint
 * button, and compare the panel's counter, icons and remaining targets with the list of herbs kept
 * by the fixture. That list holds references that turn empty once a herb is gone.
 */
#include "scenes/level/level_fixture.h"
#include "scenes/level5/hidden_select_ui.h"
#include "shell/particles/particle_2d_system.h"

namespace corallune {
namespace {

class HerbSearch : public LevelFixture {
protected:
    HerbSearch() {
        Enter("Level5");
        SkipStory();
        panel = Find<HiddenSelectUI>("HerbPanel");
        // The herbs are collected before any is found, in the order of the children, which is also
        // the order of the icons when no explicit list is given.
        herbs.assign(ObjectAt("Herbs").Children().begin(), ObjectAt("Herbs").Children().end());
        LevelView& view = LevelPage::current->View();
        view.Run(view.StartFinishStory());
        AwaitNextButton();
    }

    void AwaitNextButton() {
        AdvanceUntil([] { return Find<Image>("NextBtn").raycastTarget; });
    }

    void BeginSearch() {
        Tap(ObjectAt("NextBtn"));
        Step(3);
        AwaitInput();
    }

    /// Taps the herbs out of order, each twice. Icon i stands for `herbs[i]`.
    void FindAll() {
        int found = 0;
        std::string ticks = "-----";
        for (const int i : {2, 4, 0, 3, 1}) {
            // The place is fixed before the first tap, so the second lands there too, whatever the
            // herb does meanwhile.
            const Spot herb(*herbs[i]);
            Tap(herb);
            Tap(herb);
            Advance(0.9);
            EXPECT_FALSE(herbs[i]);
            EXPECT_EQ(panel->countText->GetText(), std::to_string(++found));
            EXPECT_EQ(panel->totalText->GetText(), "5");
            // Marks the icon by the herb's index and not by the order of finding: after herbs 2
            // and 4 the string is "--x-x".
            ticks[i] = 'x';
            std::string shown;
            for (const SceneObject* icon : panel->hiddContent->Children()) {
                shown += icon->Child(0).LocalScale().x == 1 ? 'x' : '-';
            }
            EXPECT_EQ(shown, ticks);
        }
        EXPECT_EQ(TimesHeard("Sounds/LV5/correct"), 5);
    }

    Ref<HiddenSelectUI> panel;
    std::vector<Ref<SceneObject>> herbs;
};

TEST_F(HerbSearch, FindingEveryChildLeadsToTheLastLineAndTheEndOfTheLevel) {
    EXPECT_EQ(TimesHeard("Sounds/LV5/eat"), 2);
    EXPECT_FALSE(SceneObject::Find("Gaming"));
    // Both taps come while the line is still spoken and must be ignored: five targets are left
    // afterwards, and only the later tap on the empty place is heard as wrong.
    Tap(*herbs[0]);
    Tap({0, 2});
    BeginSearch();
    EXPECT_EQ(panel->targetHiddContentList.size(), 5u) << "no searching during the line";
    Tap({0, 2});
    EXPECT_EQ(TimesHeard("Sounds/LV5/wrong"), 1);

    FindAll();
    // The line is due 2.3 seconds after the last find, and `FindAll` has already used 0.9 of them,
    // which leaves 1.4.
    EXPECT_NEAR(AdvanceUntil([this] { return TimesHeard("Vo/552") > 0; }), 2 + 0.3 - 0.9, 0.1);
    EXPECT_FALSE(panel);
    AwaitNextButton();
    Tap(ObjectAt("NextBtn"));
    Step();
    EXPECT_EQ(TimesHeard("UI/all_done"), 1);
}

TEST_F(HerbSearch, AnExplicitListSetsTheOrderAndLeavesOtherCollidersOut) {
    // Reversing the fixture's own list as well keeps icon i matched to `herbs[i]`, so `FindAll`
    // can check the new order unchanged.
    std::ranges::reverse(herbs);
    ObjectAt("Herbs").Add<HiddenContent>().hiddenContent = herbs;
    // The copy can be tapped but isn't in the list. It must count neither as a find nor as a
    // mistake.
    SceneObject& weed = herbs[0]->Copy(herbs[0]->Parent());
    weed.SetPosition(Vec2(0, 2.5f));
    BeginSearch();
    Tap(weed);
    FindAll();
    EXPECT_EQ(TimesHeard("Sounds/LV5/wrong"), 0);
    AwaitNextButton();
}

TEST_F(HerbSearch, AHintPulsesAHerbThatIsLeftAndThenRests) {
    BeginSearch();
    // Leaves herb 3 as the only one a hint can point to, which makes the result predictable.
    for (const int i : {0, 1, 2, 4}) Tap(*herbs[i]);
    for (int hints = 1; hints <= 2; ++hints) {
        Tap(*panel->btnPrompt);
        const double asked = Time::Now();
        Advance(0.2);
        EXPECT_NEAR(herbs[3]->LocalScale().x, 1.2, 0.02);
        EXPECT_EQ(panel->hintParticle->Object().Position(), herbs[3]->Position());
        EXPECT_LT(panel->btnPrompt->color.r, 1);
        // A tap during the rest must neither play another hint nor prolong the wait, which is
        // still measured as 5 seconds from the first tap.
        Tap(*panel->btnPrompt);
        AdvanceUntil([this] { return panel->btnPrompt->raycastTarget; });
        EXPECT_NEAR(Time::Now() - asked, 5, 0.04);
        EXPECT_EQ(panel->btnPrompt->color.r, 1);
        EXPECT_EQ(TimesHeard("Sounds/LV5/hint"), hints);
    }
    Tap(*herbs[3]);
    EXPECT_TRUE(panel->targetHiddContentList.empty());
}

}  // namespace
}  // namespace corallune
