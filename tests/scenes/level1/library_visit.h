/*
 * Plays the library level forward in stages that build on each other. Each Reach method calls the
 * one before it and returns when its own step can be worked, so a test needs just one call and
 * must not enter the level itself. The remaining methods do the work of a single step and rely on
 * that step being open.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "interaction/drag/sprite_drag.h"
#include "scenes/level/level_fixture.h"
#include "scenes/level1/level_page_manager.h"
#include "shell/widgets/trigger_relays.h"

namespace corallune {

/// Plays the library through the pointer, up to each of its steps.
class LibraryVisit : public LevelFixture {
protected:
    static Level1::GameViewController& View() { return *Level1::LevelPageManager::Instance->gameViewController; }
    static bool IsShown(std::string_view name) { return SceneObject::Find(name) != nullptr; }
    // The goal is the first collider that the piece's trigger lists. `at` throws if the list is
    // empty.
    static Vec2 PlaceOf(const SceneObject& piece) {
        return Vec2(piece.Need<TriggerObject>().cols.at(0)->Object().Position());
    }

    void AwaitShown(std::string_view name) {
        AdvanceUntil([name] { return IsShown(name); });
    }

    void Place(const SceneObject& piece) {
        const Vec2 place = PlaceOf(piece);
        Press(piece);
        MoveTo(place, 30);
        // Holds the piece over its place for a moment before letting go. The wait for input
        // afterwards lets the next piece be picked up.
        Advance(0.2);
        Release();
        AwaitInput();
    }

    void ReachLetters() {
        Enter("Level1");
        SkipStory();
        AwaitShown("HandUITip");
    }

    void ReachSearchButton() {
        ReachLetters();
        for (const SceneObject* letter : View().letters) Place(*letter);
        Advance(0.5);
    }

    void ReachShelves() {
        ReachSearchButton();
        Tap(*View().searchButton);
        AdvanceUntil([] { return !View().bookList->IsActive(); });
    }

    void ReachDrawing() {
        ReachShelves();
        for (const SceneObject* book : ObjectAt("BooksToFind").Children()) Tap(*book);
        AwaitShown("HandUITip");
    }

    /// Goes over the page in rows, and gives the frames that it took.
    int Colour() {
        std::vector<Vec2> spots;
        for (int row = 0; row < 8; ++row) {
            // Odd rows run backwards, which makes one zigzag: (-2, 2), (2, 2), (2, 1.55), (-2,
            // 1.55), and so on down to y = -1.15.
            for (const float x : {-2.f, 2.f}) spots.emplace_back(row % 2 == 0 ? x : -x, 2 - 0.45f * row);
        }
        int frames = 0;
        // Rub asks this before its first move, when the drag may not have begun, so the first call
        // cannot end it. The result counts calls and is thus one more than the moves made.
        Rub("PencilTool", spots, [&] { return ++frames > 1 && !Find<UIDrag>("PencilTool").isDragging(); });
        return frames;
    }

    void ReachJigsaw() {
        ReachDrawing();
        Colour();
        AwaitShown("JigsawHand");
    }

    void MendJigsaw() {
        for (const SceneObject* piece : View().chips) Place(*piece);
        AwaitShown("HandUITip");
    }

    void LightPage() {
        Rub("FlashLightTool", {Vec2(View().book3->Position())}, [] { return View().book3Style->color.a >= 1; });
    }
};

}  // namespace corallune
