/*
 * Dialogs are opened, answered through their buttons and checked against a diary of sounds, pauses
 * and answers. The times in a list count from the previous Expect, or from the start if there is
 * none, and checked entries are used up. A Ref turns empty once its dialog is destroyed, which is
 * how the tests see the end.
 */
#include "engine/ui/text.h"
#include "shell/pages/loading.h"
#include "shell/popups/dialogs.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

class DialogTest : public ShellTest {
protected:
    DialogTest() { diary.ListenForPauses(); }

    Callback<bool> NoteAnswer() {
        return {diary, [this](bool yes) { diary.Note(yes ? "yes" : "no"); }};
    }

    static bool Stands(const Dialog& dialog) { return dialog.container->Object().LocalScale() == Vec3(1); }
};

TEST_F(DialogTest, EveryQuestionKeepsOneTimetableAndGivesOneAnswer) {
    // Again answers no, so restarting is the false branch of its callback, while Next and the
    // heart both answer yes.
    const std::tuple<std::function<QuestionDialog*()>, const char*, const char*> cases[] = {
        {AlertPopUpController::Create, "Yes", "yes"},
        {AlertPopUpController::Create, "No", "no"},
        {ConfirmPopUpController::CreateAlert, "Yes", "yes"},
        {ConfirmPopUpController::CreateAlert, "No", "no"},
        {ConfirmPopUpController::CreateRestart, "Again", "no"},
        {CongratulationPopUpController::Create, "Next", "yes"},
        {CongratulationPopUpController::Create, "Heart1", "yes"},
    };
    for (const auto& [create, button, answer] : cases) {
        const Ref<QuestionDialog> dialog = create();
        SCOPED_TRACE(dialog->Name() + " " + button);
        dialog->Show(" ", NoteAnswer());
        EXPECT_NEAR(AdvanceUntil([&] { return Stands(*dialog); }), 1.2, 0.03);
        diary.Expect({{"pause", 0}, {"UI/pop_up_open", 0.5}});

        Tap(ObjectAt(button));
        // Only the first tap counts. This one and both direct calls come after it and must leave
        // no further entry.
        Tap(ObjectAt(button));
        dialog->OnClickNO();
        dialog->OnClickYES();
        Advance(2);
        // The answer waits for the closing: the sound comes 0.5 after the tap, and resume and the
        // answer 0.8 after that, in this order.
        diary.Expect({{"UI/button_common", 0.03}, {"UI/pop_up_close", 0.53}, {"resume", 1.33}, {answer, 1.33}});
        EXPECT_FALSE(dialog);
    }
}

TEST_F(DialogTest, TheTipIsBriskAndShowsEvenAnEmptyText) {
    const Ref<GameTipPopUpController> tip = GameTipPopUpController::CreateAlert();
    tip->Show("", diary.Noting("closed"));
    Advance(0.52);
    EXPECT_TRUE(Stands(*tip));
    EXPECT_EQ(tip->word->GetText(), "");
    diary.Expect({{"pause", 0}, {"UI/pop_up_open", 0}});
    Tap(ObjectAt("Close"));
    Advance(1);
    diary.Expect({{"UI/button_common", 0.03}, {"UI/pop_up_close", 0.03}, {"resume", 0.33}, {"closed", 0.33}});
    EXPECT_FALSE(tip);
}

TEST_F(DialogTest, TheMapButtonAsksWithTheTemplatesTextAndLeavesOnlyOnYes) {
    auto& buttons = SceneObject::Create("Buttons").Add<CommUIButtonController>();
    // No goes first, so the check at the start of the second round proves that it began no
    // loading.
    for (const std::string answer : {"No", "Yes"}) {
        EXPECT_FALSE(Loading::current);
        buttons.OnClickMapButton();
        EXPECT_EQ(ConfirmPopUpController::instance->txtInfo->GetText(), "Go back to the map?");
        Advance(1.3);
        Tap(ObjectAt(answer));
        // The answer is given only at the end of the closing, so the loop waits until the dialog
        // is gone.
        AdvanceUntil([] { return !ConfirmPopUpController::instance; });
    }
    EXPECT_EQ(Loading::current->nextScene, "MapPage");
}

}  // namespace
}  // namespace corallune
