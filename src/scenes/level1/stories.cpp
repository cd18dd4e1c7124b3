/*
 * Supplies the rows of the library's start and finish stories. Each class tells its base the
 * sides, the number of rows and what a row plays, while the base keeps the order. `PlayRow` awaits
 * nothing: it sets an animation going and ends at once.
 */
#include "scenes/story/level_story_base.h"
#include "shell/audio/audio_manager.h"

namespace corallune::Level1 {

/// On the shore Sereth tells Grandmother that the tide is silent, and they go up to the library.
class LevelStartStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv1_1, lv1_2;

    static void Describe(Type<LevelStartStory>& type) {
        type.Extends<LevelStoryBase>();
        type.Field("lv1_1", &LevelStartStory::lv1_1).Required();
        type.Field("lv1_2", &LevelStartStory::lv1_2).Required();
    }

protected:
    std::string_view Sides() const override { return "RLLRL"; }
    /// Those of the cases below.
    std::size_t RowsPlayed() const override { return 4; }

    // Rows 0 and 1 play on `lv1_1`, rows 2 and 3 on `lv1_2`. The change of scene belongs to row 2,
    // so a row added before it has to shift the later cases and `RowsPlayed`.
    Routine PlayRow(int row) override {
        switch (row) {
            case 0:
                Show(*lv1_1);
                PlayStoryWithTailDelay(*lv1_1, 1.7f, 1);
                break;
            case 1: PlayStory(*lv1_1); break;
            case 2:
                PlaySound("Sounds/LV1/walk");
                Hide(*lv1_1);
                Show(*lv1_2);
                PlayStory(*lv1_2, 2);
                break;
            case 3: PlayStory(*lv1_2); break;
        }
        co_return;
    }

    void OnStoryFinish() override {
        // The base class finishes first, while both armatures still exist.
        LevelStoryBase::OnStoryFinish();
        lv1_1->Object().Destroy();
        lv1_2->Object().Destroy();
    }
};
REGISTER_COMPONENT(LevelStartStory);

/// Grandmother tells what the three pictures are for.
class LevelFinishStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv1_3;

    static void Describe(Type<LevelFinishStory>& type) {
        type.Extends<LevelStoryBase>();
        type.Field("lv1_3", &LevelFinishStory::lv1_3).Required();
    }

protected:
    // An index, not a count: rows 0 to 4 play, which makes `RowsPlayed` 5.
    static constexpr int LAST = 4;

    std::string_view Sides() const override { return "RLRLRR"; }
    std::size_t RowsPlayed() const override { return LAST + 1; }

    Routine PlayRow(int row) override {
        // Shown once, in the first row; the later rows carry on with the same armature.
        if (row == 0) Show(*lv1_3);
        if (row <= LAST) PlayStory(*lv1_3);
        co_return;
    }
};
REGISTER_COMPONENT(LevelFinishStory);

}  // namespace corallune::Level1
