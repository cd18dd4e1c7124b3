#include "engine/scene/scenes.h"
#include "robot.h"
#include "scenes/photo/photo_pop_up.h"

namespace corallune {
namespace {

constexpr const char* SAVE = "a save to the album";

/// Saves one photo in the course of a whole game, or tries to where that fails, and closes every other that the monkey
/// takes.
const Player PHOTO(Player::ANY_SCENE, [](Robot& robot) {
    const bool wanted = robot.PlaysWholeGame() && Scenes::ActiveName().starts_with("Level") && !robot.HasDone(SAVE);
    const Ref<PhotoPopUp> popup = FirstActive<PhotoPopUp>();
    if (!popup) {
        if (!wanted || !robot.Tap("CameraBtn")) return false;
        robot.Wait(1.3);
        return true;
    }
    const Ref<SceneObject> button = popup->container->FindChild(wanted ? "SaveSpot/Save" : "PhotoIn/Trimmings/Close");
    if (!CanTouch(button)) return false;
    robot.Note("photo");
    robot.Tap(button);
    if (wanted) robot.Did(SAVE);
    robot.Wait(0.7);
    return true;
});

}  // namespace
}  // namespace corallune
