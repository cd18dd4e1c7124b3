#pragma once

#include <deque>

#include "scenes/story/bottom_text.h"
#include "shell/audio/sound_time_line_player.h"
#include "shell/rig/armature.h"

namespace corallune {

/// Plays a voiced dialogue, one line for each press of the caption bar's next button. A story gives its sides and
/// says what happens in each row.
class LevelStoryBase : public Component {
public:
    enum class DD { LEFT, RIGHT };

    Ref<BottomText> bottomText;
    Asset<TextAsset> dialogueCsv;
    std::vector<Asset<Sprite>> headIcons;
    /// Shown when the story starts. Call it "SkipBtn", and bind it to `SkipAll`.
    Ref<SceneObject> skipButton;
    /// Raised once.
    Event<> OnStoryEnd;

    static void Describe(Type<LevelStoryBase>& type);

    virtual void StartStory();
    /// Goes on to the next line, or to the end.
    virtual void Skip();
    virtual void SkipAll();
    void ContinueDialogue() { Run(StartDialogue()); }
    /// From `StartStory` to the end.
    bool IsPlaying() const { return m_playing; }
    /// Why its script can't be played, which is a fault of the script's file: the story plays so many rows, and one
    /// with more would wait for ever at the first that it does not play. Empty when it can.
    std::string ScriptFault() const;
    std::string ScriptFault(std::size_t rows) const;

protected:
    /// One letter for each line: "RLLR".
    virtual std::string_view Sides() const = 0;
    /// The rows of its script that `PlayRow` plays, which its script must have; 0 when it plays any number.
    virtual std::size_t RowsPlayed() const { return 0; }
    /// What happens in a row, which is as a rule one `PlayStory`. Next and skip all stop it.
    virtual Routine PlayRow(int row) = 0;

    void Start() override;
    virtual void ReadData();
    virtual Routine StartDialogue();
    /// Comes once.
    virtual void OnStoryFinish();
    /// Stops listening to the next button, and hides the skip button.
    void ReleaseButtons();
    /// Ends the story, unless it has ended.
    void Finish();

    /// Animates `armature` at once, and after `delay` speaks the first remaining line, if `moveNext` is set.
    void PlayStory(Rig2D::Armature& armature, float delay = 0, bool moveNext = true, Callback<> animComplete = {});
    /// The next button comes `tailLength` seconds later than usual.
    void PlayStoryWithTailDelay(Rig2D::Armature& armature, float tailLength, float delay, bool moveNext = true,
                                Callback<> animComplete = {});
    /// For a row that waits until an animation has played: `co_await Played(*stage, "22")`.
    static Done Played(Rig2D::Armature& armature, const char* animation);
    void MoveToNextAnim();
    void DelayCall(float delay, std::function<void()> callback) { After(delay, std::move(callback)); }

    /// A story's armatures wait at scale 0 for their first line.
    static void Show(const Component& armature) { armature.Object().SetLocalScale(1); }
    static void Hide(const Component& armature) { armature.Object().SetLocalScale(0); }

    /// The row that the next step plays.
    int index = 0;
    int _totalDialogueCount = 0;
    std::deque<DD> _direction;
    std::deque<SoundTimeLinePlayer::TimeLineData> _datas;

private:
    void PlayLine(Rig2D::Armature& armature, float delay, bool moveNext, Callback<> animComplete,
                  std::optional<float> tailLength);
    void Speak(std::optional<float> tailLength);

    bool m_playing = false;
};

}  // namespace corallune
