/*
 * Plays the stories before and after the level, one row at a time, and offers a component that
 * mutes the background music. Each story tells its base how many rows there are and on which side
 * each one stands, and PlayRow picks the animation, sound and objects for a row. What a row
 * switches on is cleared by a later row or when the story finishes.
 */
#include "scenes/story/level_story_base.h"
#include "shell/audio/audio_manager.h"
#include "shell/rig/played_clips.h"

namespace corallune::Level4 {
namespace {

// She listens to the music box in the start story.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("level4/song", {"74"});

}  // namespace

/// Grandmother brings out the crusted music box.
class LevelStartStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv4_1;

    static void Describe(Type<LevelStartStory>& type) {
        type.Extends<LevelStoryBase>();
        type.Field("lv4_1", &LevelStartStory::lv4_1).Required();
    }

    // Sound is stopped before the base skips the rows.
    void SkipAll() override {
        AudioManager::Instance().StopAll(false);
        LevelStoryBase::SkipAll();
    }

protected:
    static constexpr int LAST = 1;

    std::string_view Sides() const override { return "LL"; }
    std::size_t RowsPlayed() const override { return LAST + 1; }

    Routine PlayRow(int row) override {
        // Row 0 shows the armature and then plays its first part; row 1 only plays on.
        if (row == 0) Show(*lv4_1);
        if (row <= LAST) PlayStory(*lv4_1);
        co_return;
    }

    void OnStoryFinish() override {
        LevelStoryBase::OnStoryFinish();
        Hide(*lv4_1);
        // Destruction comes last, because the lines before it still use the story and its
        // armature.
        Object().Destroy();
    }
};
REGISTER_COMPONENT(LevelStartStory);

/// The box stays silent until Grandmother shows its key. It plays the tide's song, and a leaf shows the way on.
class LevelFinishStory : public LevelStoryBase {
public:
    Ref<Rig2D::Armature> lv4_1, lv4_2;
    /// `paopao` is the bubbles.
    Ref<SceneObject> leaf, music, paopao;

    static void Describe(Type<LevelFinishStory>& type) {
        type.Extends<LevelStoryBase>();
        type.Field("lv4_1", &LevelFinishStory::lv4_1).Required();
        type.Field("lv4_2", &LevelFinishStory::lv4_2).Required();
        type.Field("leaf", &LevelFinishStory::leaf).Required();
        type.Field("music", &LevelFinishStory::music).Required();
        type.Field("paopao", &LevelFinishStory::paopao).Required();
    }

protected:
    // This is an index: rows 0 to 24 make 25, and Sides has one letter for each.
    static constexpr int LAST = 24;

    std::string_view Sides() const override { return "LLLLRLLRLRLRLRLLRRLLLLRRL"; }
    std::size_t RowsPlayed() const override { return LAST + 1; }

    // The order of the branches matters. Rows 1 to 5 reach the second branch because row 0 is
    // already taken, and rows 7 to 15 and 17 to 24 fall through to the last one. Row 7, for
    // example, is not below 6, nor is it 6 or 16, so it simply plays on.
    Routine PlayRow(int row) override {
        constexpr int BUBBLES = 0, TEARS = 4, GRANDMOTHER = 6, SONG = 16, AFTER_SONG = 17, LEAF = 23;
        if (row == BUBBLES) {
            Show(*lv4_1);
            PlayStory(*lv4_1, 4.5f);
        } else if (row < GRANDMOTHER) {
            if (row == TEARS) PlaySound("Sounds/LV4/sniffling");
            PlayStory(*lv4_1);
        } else if (row == GRANDMOTHER) {
            // The second armature takes over here, and the bubbles go with the first.
            paopao->SetActive(false);
            Hide(*lv4_1);
            Show(*lv4_2);
            PlayStory(*lv4_2, 1);
        } else if (row == SONG) {
            // The story clip follows from the callback when "74" ends. Meanwhile this routine goes
            // on, and `music` is active from second 3 to second 10.
            lv4_2->PlayAnimation("74", {this, [this] { PlayStory(*lv4_2, 4); }}, 0);
            co_await Seconds(3);
            music->SetActive(true);
            co_await Seconds(7);
            music->SetActive(false);
        } else if (row <= LAST) {
            // Covers the case where this row begins before the song's row has switched the music
            // off.
            if (row == AFTER_SONG) music->SetActive(false);
            if (row == LEAF) {
                PlaySound("Sounds/LV4/wind_leaf");
                leaf->SetActive(true);
            }
            PlayStory(*lv4_2);
        }
    }

    void OnStoryFinish() override {
        // The story may end during the song, so the music is switched off here as well.
        music->SetActive(false);
        LevelStoryBase::OnStoryFinish();
    }
};
REGISTER_COMPONENT(LevelFinishStory);

/// Silences the page's music while its object is active, so that a tune of that object's is heard alone.
class Solo : public Component {
    void OnEnable() override {
        m_audio = AudioManager::Instance();
        // The volume must be read before it is set to 0, or there would be nothing to restore.
        // Only one of these should be active at a time, since a second would remember the 0.
        m_volume = m_audio->bgMusicVolume();
        m_audio->SetBgMusicVolume(0);
    }

    void OnDisable() override {
        // The manager may be gone by the time this object is disabled, and then there is no volume
        // to restore.
        if (m_audio) m_audio->SetBgMusicVolume(m_volume);
    }

    Ref<AudioManager> m_audio;
    float m_volume = 1;
};
REGISTER_COMPONENT(Solo);

}  // namespace corallune::Level4
