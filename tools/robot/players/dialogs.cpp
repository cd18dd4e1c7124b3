/*
 * Answers what lies over the game, in any scene, and so is asked before the players that belong to
 * one scene. It tries one kind of overlay after another and stops at the first where Answer()
 * finds a button to press. When there is none, it returns false and the other players get the
 * move.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "host/host_dialog.h"
#include "host/sample_ad.h"
#include "robot.h"
#include "shell/pages/loading.h"
#include "shell/popups/dialog.h"
#include "shell/popups/rate_us_pop_up.h"

namespace corallune {
namespace {

/// Presses the button of this name on a `T`, or else its first. Of several `T`, only the top one can be touched.
template <class T>
bool Answer(Robot& robot, std::string_view preferred) {
    for (const T* overlay : SceneObject::FindAll<T>()) {
        const std::vector<Button*> buttons = overlay->Object().template GetAllBelow<Button>();
        const auto named =
            std::find_if(buttons.begin(), buttons.end(), [&](Button* b) { return b->Name() == preferred; });
        if (buttons.empty()) continue;
        const Ref<SceneObject> button = (named == buttons.end() ? buttons.front() : *named)->Object();
        if (!CanTouch(button)) continue;
        // Copied before the wait, since frames run in it and the overlay may be gone afterwards.
        const std::string name = overlay->Name();
        std::vector<std::string> words;
        for (const Text* text : overlay->Object().template GetAllBelow<Text>()) words.push_back(text->GetText());
        Log::Info("robot: {} says \"{}\"", name, Join(words, " / "));
        robot.Wait(1);
        robot.Note(name);
        robot.Tap(button);
        return true;
    }
    return false;
}

const Player DIALOGS(Player::ANY_SCENE, [](Robot& robot) {
    // A loading page ends the move here: the two kinds below are left alone, and no scene's own
    // player acts until it has gone.
    return Answer<HostDialog>(robot, "Agree") || Answer<SampleAd>(robot, "Close") || Loading::current ||
           Answer<Dialog>(robot, "No") || Answer<RateUsPopUp>(robot, "Close");
});

}  // namespace
}  // namespace corallune
