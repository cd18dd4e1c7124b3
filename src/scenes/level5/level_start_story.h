#pragma once

#include "scenes/story/level_story_base.h"

namespace corallune {
class BoxCollider;
class Dialog;
class QuestionDialog;
}  // namespace corallune

namespace corallune::Level5 {

/// Two lines with the river crossing between them. Sereth hops up thirteen rows of stones, which a small pool
/// supplies as the river scrolls; a wrong tap or the end of her time offers another try.
class LevelStartStory : public LevelStoryBase {
public:
    /// Sereth on the near bank, and the friends at the camp. `lv5_2` and `gaming` lie outside the story's object.
    Ref<Rig2D::Armature> lv5_1, lv5_2;
    Ref<SceneObject> gaming;

    /// Holds the player, the stones and the decoy.
    Ref<SceneObject> river;
    /// She faces left at scale 1.
    Ref<SceneObject> player;
    Ref<Rig2D::Armature> playerArmature;
    /// Five stones, each with a `SpriteTouch`.
    std::vector<Ref<SceneObject>> places;
    /// The decoy, which sinks under her.
    Ref<SceneObject> ecalp;
    /// The first and the last stretch of water.
    Ref<BoxCollider> water1, water4;
    /// The hand lies over the first stone of a try, and the mark on whichever is next.
    Ref<SceneObject> handClickTip, nextMark;
    /// Covers the stones during a jump.
    Ref<SceneObject> placeBlock;

    Ref<RectTransform> riverLife;
    Ref<Image> lifeBar;
    Ref<Text> lifeText;
    /// Seconds for a try, from its first tap.
    float lifeTime = 25;

    float currentLife = 0;
    /// The stones ahead, nearest first.
    std::vector<Ref<SceneObject>> objectOrderList;
    /// The stone that she stands on, which the next jump leaves behind.
    Ref<SceneObject> outScreenPlace;
    bool firstClick = false;
    /// The last row that was laid. It goes on counting the jumps when there are no more rows.
    int placeNum = 0;

    static void Describe(Type<LevelStartStory>& type);

    void Skip() override;
    void OnPlaceClick(SceneObject& go);
    void ClickRiver();

private:
    std::string_view Sides() const override { return "RR"; }
    Routine PlayRow(int row) override;
    void OnStoryFinish() override;

    Routine StartRiverGame();
    void RandomPlace(SceneObject* place);
    Routine MoveToNextPlace(Ref<SceneObject> place);
    Routine FallIn(Vec3 aim);
    Routine ClimbAshore();
    Routine CountDown();
    void ShowRestartPopup();

    /// She stands, and the next stone is marked.
    void AwaitTap(bool waiting);
    /// Stops all that the try has running, so that nothing else can end it too.
    void EndTry();
    void FaceToward(const SceneObject& stone);
    /// Keeps one blocker up, or none.
    void HoldInput(bool hold);
    /// Shows the dialog beneath the level's buttons, and calls `then` for the answer `wanted`.
    void Ask(QuestionDialog* dialog, bool wanted, std::function<void()> then);

    bool m_awaitsTap = false, m_holdsInput = false;
    Ref<Dialog> m_dialog;
};

}  // namespace corallune::Level5
