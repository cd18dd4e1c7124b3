#pragma once

#include "scenes/level/level_view.h"

namespace corallune {
class CollisionTriggerTool;
class ProgressIndicator;
class RectTransform;
class RenderTexturePainter;
class SpriteRenderer;
class Text;
class TriggerObject;
}  // namespace corallune

namespace corallune::Level1 {

class GameUIController;

/// The library. Its steps are a chain, each starting the next: spell the word, find six books, and in three of them
/// colour a drawing, mend a jigsaw and light a dark page.
class GameViewController : public LevelView {
public:
    Ref<SceneObject> searchEngine, searchButton, handClickTip;
    /// The letters and the pieces begin where they belong, and are scattered to their start positions.
    std::vector<Ref<SceneObject>> letters, letterStartPos;
    Ref<SceneObject> bookList, findBook;

    /// Takes the shelves' place behind the open books.
    Ref<SpriteRenderer> desk;
    Ref<SceneObject> book1, book2, book3;
    Ref<ProgressIndicator> progress;

    Ref<RectTransform> pencilTool;
    Ref<RenderTexturePainter> painter;

    std::vector<Ref<SceneObject>> chips, chipStartPos;
    Ref<SceneObject> handSpriteTip, chipAll;
    Ref<Text> chipCountText;

    Ref<RectTransform> flashLightTool;
    Ref<SpriteRenderer> book3Style;

    int letterCount = 0, bookCount = 0, chipCount = 0;

    static void Describe(Type<GameViewController>& type);

    void ShowMainArmature() override;
    Routine StartFinishStory() override;

    Routine OnLetterHover(Ref<TriggerObject> letter);
    Routine OnSearchButtonClick();
    Routine OnBookClick(Ref<SceneObject> book);
    Routine OnBook1Complete();
    Routine OnChipHover(Ref<TriggerObject> chip);
    Routine OnFlashLightHover(Ref<CollisionTriggerTool> tool);

private:
    /// The letter and the piece whose way the hand shows.
    static constexpr int HINTED = 2;
    static constexpr float SCATTER_SECONDS = 2;

    void ShowSearchEngine();
    Routine LetterInit();
    Routine ShowBook1();
    Routine ShowBook2();
    Routine book2Init();
    Routine OnBook2Complete();
    Routine ShowBook3();
    Routine OnBook3Complete();
    Routine ShowDesk();

    static GameUIController& Bars();
    static void LargeSparkle(Vec2 position);
    /// Waits for scattered letters or pieces to land, and lets them be picked up.
    static Routine HandOver(std::vector<Ref<SceneObject>> scattered);
    /// Takes a letter or piece out of the child's hand for good. False when it has been taken already.
    static bool TakeOver(SceneObject& piece);
};

}  // namespace corallune::Level1
