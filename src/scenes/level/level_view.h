#pragma once

#include "scenes/story/level_story_base.h"
#include "shell/pages/base_view.h"

namespace corallune {

class BaseTool;
class LevelPage;
class LevelUI;
class UIDrag;
class UIToolCompleteCheck;

/// The frame around a level's steps: the start story, the sequence that closes each tool's step, and the finish.
class LevelView : public BaseView {
public:
    Ref<LevelStoryBase> startStory, finishStory;
    /// The play content, shown when the start story has ended.
    Ref<SceneObject> gaming;
    /// The tool bar's slots, in the order of the steps.
    std::vector<Ref<UIToolCompleteCheck>> tools;
    bool useToolInOrder = true;

    static void Describe(Type<LevelView>& type);

    /// Plays the start story, then calls `callBack` and shows the play content.
    void ShowStory(Callback<> callBack);
    virtual void ShowMainArmature();
    /// Closes the step of the slot `t`: a burst, a star and the done mark, and then the next slot or the finish.
    void SetToolDone(SceneObject& t);
    void SetToolDone(int step);
    virtual Routine StartFinishStory() = 0;
    void OnGameDone();

protected:
    static LevelPage& Page();
    static LevelUI& UI();
    SceneObject& SlotOf(int step) const;

    /// After the play content has been shown.
    virtual void OnPlayBegun() {}
    /// `count` slots are complete now.
    virtual void OnToolCompleted(int /*count*/) {}

    /// The hand shows the way from `tool` to `target`, now and whenever the tool is let go before its work is done.
    void Offer(BaseTool& tool, SceneObject& target);
    /// Waits `before`, sends the tool bar out, and waits `after`.
    static Routine PutToolsAway(float before, float after);
    /// Starts the finish story, whose end is the level's.
    void PlayFinishStory();

private:
    Routine CloseStep(Ref<SceneObject> slot);
    static void FlyStarTo(const SceneObject& slot);
};

/// Sends a dragged thing home and waits until it is there: `co_await SentHome(*tool.drager)`.
Done SentHome(UIDrag& drag);
/// Plays a clip with no cross-fade and waits for its end. Its rig must have it: list it with
/// `Rig2D::PlayedClips::Add` beside the code that plays it, so that a rig without it is refused as it loads.
Done Played(Rig2D::Armature& armature, std::string clip);

}  // namespace corallune
