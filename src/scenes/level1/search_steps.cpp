/*
 * Plays the library's opening steps: spelling the word, tapping the search button and finding the
 * books. The letters scatter from their places, and `OnLetterHover` counts them back until the
 * button appears. Its tap swaps the search screen for the shelves, where `OnBookClick` counts the
 * books and hands over to `ShowBook1`. The counters are members, since every letter and book is
 * handled by a coroutine of its own.
 */
#include "engine/physics/collider.h"
#include "engine/scene/needs.h"
#include "engine/scene/scenes.h"
#include "interaction/touch/sprite_touch.h"
#include "scenes/level/level_page.h"
#include "scenes/level/lock.h"
#include "scenes/level1/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/trigger_relays.h"

namespace corallune::Level1 {
namespace {

constexpr int BOOKS_TO_FIND = 6;
// A book on the shelf is tapped through its collider, which `OnBookClick` turns off.
[[maybe_unused]] const bool NEEDED = Needs::Add("template", "level1/ShelvedBook", {Need::Holding<BoxCollider>("/")});
// The search button, shown once the letters are placed, is tapped through its collider.
[[maybe_unused]] const bool SEARCH_NEEDED =
    Needs::Add(Scenes::ASSET_KIND, "Level1",
               {Need::Holding<SpriteTouch>("SearchButton"), Need::Holding<Collider>("SearchButton")});

}  // namespace

void GameViewController::ShowSearchEngine() {
    searchEngine->SetActive(true);
    Run(LetterInit());
}

Routine GameViewController::LetterInit() {
    co_await Seconds(0.7f);
    // Taken while the letters still lie in their places; once they are scattered, both ends of the
    // hint would be the same point.
    const Vec3 hintStart = letterStartPos.at(HINTED)->Position(), hintEnd = letters.at(HINTED)->Position();
    PlaySound("UI/puzzle");
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const SceneObject& start = *letterStartPos.at(i);
        // Local positions are copied here, so a letter lands on its start position only if the
        // parents of both share one frame.
        MoveLocal(letters[i], start.LocalPosition(), SCATTER_SECONDS).Ease(Ease::InOutQuart);
        Scale(letters[i], start.LocalScale(), SCATTER_SECONDS);
        RotateLocal(letters[i], 360, SCATTER_SECONDS, Turn::Whole);
    }
    co_await HandOver(letters);
    PlaySound("Vo/8");
    UI().ShowHandTip(hintStart, hintEnd, 0.7f);
}

Routine GameViewController::OnLetterHover(Ref<TriggerObject> letter) {
    if (!TakeOver(letter->Object())) co_return;
    if (letterCount == 0) UI().HideHandTip();
    const Vec2 place(letter->currentCollider->Object().Position());
    // The place was copied out first, since its object goes here. With it gone, no other letter
    // can be dropped on the same spot.
    letter->currentCollider->Object().Destroy();

    // Input is held for the 0.3 seconds of the move, so letters are placed one at a time and the
    // count is up to date before the next.
    Lock();
    Scale(letter, 1, 0.3f);
    co_await Move(letter, place, 0.3f);
    Page().ShineAt(place);
    if (++letterCount == std::ssize(letterStartPos)) {
        searchButton->SetActive(true);
        handClickTip->SetPosition(searchButton->Position());
        handClickTip->SetActive(true);
        PlaySound("Vo/library_search");
    }
    Unlock();
}

Routine GameViewController::OnSearchButtonClick() {
    // A second tap finds the button hidden and ends here, so the swap below runs once.
    if (!searchButton->IsActive()) co_return;
    searchButton->SetActive(false);
    handClickTip->SetActive(false);
    PlaySound("UI/pop_up_open");
    co_await Scale(bookList, 1, 0.7f);

    // Moved under `findBook` before `searchEngine` is switched off, so that the list's visibility
    // now depends on the shelves.
    bookList->SetParent(findBook);
    searchEngine->SetActive(false);
    findBook->SetActive(true);
    co_await Done([](Callback<> shown) { Bars().ShowBookListBar(std::move(shown)); });

    PlaySound("UI/pop_up_close");
    AudioManager::Instance().StopSoundEffect("Vo/library_search");
    PlaySound("Vo/library_books");
    // The bar has arrived by now, so its position is final. This move and the scaling both start
    // after 2 seconds and last 0.7, so awaiting the scaling covers both.
    Move(bookList, Bars().bookListBar->Object().Position(), 0.7f).Delay(2);
    co_await Scale(bookList, 0.2f, 0.7f).Delay(2);
    bookList->SetActive(false);
}

Routine GameViewController::OnBookClick(Ref<SceneObject> book) {
    PlaySound("UI/tools_picked");
    // Comes before any wait, so that a second tap can't count the book twice.
    book->Need<BoxCollider>().SetEnabled(false);
    Scale(book, 1.1f, 0.3f);
    Page().PlayRandomSoundImmediately();
    co_await RotateLocal(book, 360, 0.5f, Turn::Whole);

    Page().ShineAt(book->Position());
    Bars().CheckBook(book->name);
    // Several books may be turning at once, and the one that raises the count from 5 to 6 ends the
    // search. `ShowBook1` runs as a routine of its own once the bar is out.
    if (++bookCount == BOOKS_TO_FIND) Bars().HideBookListBar({this, [this] { Run(ShowBook1()); }});
    book->SetActive(false);
}

}  // namespace corallune::Level1
