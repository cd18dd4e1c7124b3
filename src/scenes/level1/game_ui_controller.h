#pragma once

#include "scenes/level/level_ui.h"

namespace corallune::Level1 {

/// The library has no tool bar, but a bar that lists the books to find and one that counts the jigsaw's pieces.
class GameUIController : public LevelUI {
public:
    /// The list's first child holds a mark for each book, named "correct_" and the book's name.
    Ref<RectTransform> bookListBar, jigsawBookBar;

    static void Describe(Type<GameUIController>& type);

    Routine ShowUI(float) override { return ShowTopUI(); }

    void ShowBookListBar(Callback<> onShow = {}) { SlideIn(*bookListBar, std::move(onShow)); }
    void HideBookListBar(Callback<> onHide = {}) { SlideOut(*bookListBar, std::move(onHide)); }
    void ShowJigsawBookBar(Callback<> onShow = {}) { SlideIn(*jigsawBookBar, std::move(onShow)); }
    void HideJigsawBookBar(Callback<> onHide = {}) { SlideOut(*jigsawBookBar, std::move(onHide)); }
    void CheckBook(const std::string& bookName);

private:
    static void SlideIn(RectTransform& bar, Callback<> onShow);
    static void SlideOut(RectTransform& bar, Callback<> onHide);
};

}  // namespace corallune::Level1
