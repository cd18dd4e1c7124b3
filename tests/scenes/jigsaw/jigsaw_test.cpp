/*
 * Drags the four pieces of the jigsaw popup to their slots and follows the popup through its hint,
 * its count and its closing.
 */
#include "scenes/jigsaw/jigsaw_second_pop_controller.h"
#include "shell/popups/block_layer.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

using Jigsaw = ShellTest;

TEST_F(Jigsaw, PiecesGoOntoTheirOwnSlotsAndThePopupClosesWithItsHint) {
    const Ref<JigsawSecondPopController> popup = BasePopUp::Show<JigsawSecondPopController>("JigsawSecondPop");
    // A hand that would outlive the popup.
    const Ref<SceneObject> hand = popup->handTip->Object();
    hand->SetParent(&ObjectAt("Canvas"));
    int finished = 0;
    popup->OnFinished = {&world, [&] { ++finished; }};
    const auto carry = [this](const std::string& piece, const std::string& slot) {
        Drag(ObjectAt("Pieces/" + piece), ObjectAt(slot), 30);
    };

    Advance(1.7);
    // Too early to count: the text is still "0" below, and piece 4 has to be carried again later.
    // The next try comes after the hint but goes to a wrong slot, which does not count either.
    carry("4", "Slot4");
    AdvanceUntil([&] { return hand->IsActive(); }, 3);
    carry("4", "Slot3");
    Advance(3);
    EXPECT_EQ(popup->currentText->GetText(), "0");
    EXPECT_EQ(popup->totalText->GetText(), "4");

    // Placed out of order, yet topParts must end up sorted by name, 1 to 4.
    for (const std::string piece : {"2", "1", "4", "3"}) carry(piece, "Slot" + piece);
    AdvanceUntil([&] { return popup->currentText->GetText() == "4"; }, 3);
    for (int i = 0; i < 4; ++i) {
        const SceneObject& piece = popup->topParts->Child(i);
        EXPECT_EQ(piece.name, std::to_string(i + 1));
        EXPECT_LT(glm::distance(piece.Position(), popup->topPartsPoints->Child(i).Position()), 0.01f);
    }
    Advance(1.1);
    EXPECT_EQ(popup->doneImage->color.a, 1);
    // OnFinished comes with the closing, not with the full count.
    EXPECT_EQ(finished, 0);

    AdvanceUntil([&] { return !popup; }, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(hand->IsActive());
    EXPECT_TRUE(BlockLayer::blocks->empty());
}

}  // namespace
}  // namespace corallune
