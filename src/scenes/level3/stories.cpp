/*
 * Plays the two stories that frame the level, each on an armature of its own that is shown with
 * the first row and moved on by every row within the limit. They differ in how they end: the
 * opening one removes its whole object, while the closing one keeps the base behaviour.
 */
#include "scenes/story/level_story_base.h"

namespace corallune::Level3 {

/// Sereth finds the stone that Tamsek has left for her.
class LevelStartStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv3_1;

    static void Describe(Type<LevelStartStory>& type) {
        type.Extends<LevelStoryBase>();
        type.Field("lv3_1", &LevelStartStory::lv3_1).Required();
    }

protected:
    static constexpr int ROWS = 6;

    std::string_view Sides() const override { return "LLLLLLL"; }
    std::size_t RowsPlayed() const override { return ROWS; }

    Routine PlayRow(int row) override {
        if (row == 0) Show(*lv3_1);
        if (row < ROWS) PlayStory(*lv3_1);
        // Nothing is waited for here, but this keyword is what makes the function a coroutine that
        // can return a Routine.
        co_return;
    }

    void OnStoryFinish() override {
        LevelStoryBase::OnStoryFinish();
        // The base class finishes first, because it still works on this object.
        Object().Destroy();
    }
};
REGISTER_COMPONENT(LevelStartStory);

/// She puts the crown on, and it hums the first note of the tide's song.
class LevelFinishStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv3_2;

    static void Describe(Type<LevelFinishStory>& type) {
        type.Extends<LevelStoryBase>();
        type.Field("lv3_2", &LevelFinishStory::lv3_2).Required();
    }

protected:
    static constexpr int ROWS = 12;

    // One letter for each of the twelve rows.
    std::string_view Sides() const override { return "RRLLRRRLLLRL"; }
    std::size_t RowsPlayed() const override { return ROWS; }

    Routine PlayRow(int row) override {
        if (row == 0) Show(*lv3_2);
        if (row < ROWS) PlayStory(*lv3_2);
        co_return;
    }
};
REGISTER_COMPONENT(LevelFinishStory);

}  // namespace corallune::Level3
