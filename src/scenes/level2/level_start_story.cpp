/*
 * Plays the level's opening story row by row on one armature, which appears with the first row and
 * is hidden when the story finishes. Two rows add sounds of their own, and one of these holds the
 * story until a clip has played; the other rows up to the last just play the story on.
 */
#include "scenes/story/level_story_base.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level2 {
namespace {

// She bursts into tears before the first line.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("level2/stage", {"22"});

}  // namespace

/// Sereth knocks the face paints over and cries, and Tamsek cheers her up.
class LevelStartStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv2_1;

    static void Describe(Type<LevelStartStory>& type) {
        type.Extends<LevelStoryBase>();
        type.Field("lv2_1", &LevelStartStory::lv2_1).Required();
    }

protected:
    static constexpr int LAST = 11;

    std::string_view Sides() const override { return "LRLRLLRLLLRRRLLLRLLLRLR"; }
    // Rows count from 0, so a last row of 11 makes twelve.
    std::size_t RowsPlayed() const override { return LAST + 1; }

    Routine PlayRow(int row) override {
        constexpr int ACCIDENT = 0, TEARS = 7;
        if (row == ACCIDENT) {
            Show(*lv2_1);
            PlayStory(*lv2_1);
            DelayCall(2, [] { PlaySound("Sounds/LV2/metal_hit"); });
        } else if (row == TEARS) {
            // The wait comes first, so that the sniffling and the story go on only after this
            // clip.
            co_await Played(*lv2_1, "22");
            PlaySound("Sounds/LV2/sniffling");
            PlayStory(*lv2_1, 0.5f);
        } else if (row <= LAST) {
            PlayStory(*lv2_1);
        }
    }

    void OnStoryFinish() override {
        LevelStoryBase::OnStoryFinish();
        Hide(*lv2_1);
    }
};
REGISTER_COMPONENT(LevelStartStory);

}  // namespace corallune::Level2
