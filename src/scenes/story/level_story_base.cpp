/*
 * Plays a level's story line by line from a script whose rows give the voice, the caption and the
 * head icon. PlayLine animates the front row, and Speak then takes it off and voices it. _datas
 * and _direction are queues that advance together, so their fronts belong to the same line.
 * StartStory sets m_playing and Finish clears it; while it is false, presses and lines are
 * ignored.
 */
#include "scenes/story/level_story_base.h"

#include <algorithm>

#include "engine/input/application.h"
#include "shell/audio/audio_helper.h"
#include "shell/events/event_names.h"
#include "shell/events/messenger.h"

namespace corallune {

void LevelStoryBase::Describe(Type<LevelStoryBase>& type) {
    type.Field("bottomText", &LevelStoryBase::bottomText).Required();
    type.Field("dialogueCsv", &LevelStoryBase::dialogueCsv).Required().Holds(CSV::Of(CSV::STORY));
    type.Field("headIcons", &LevelStoryBase::headIcons).Required();
    type.Field("skipButton", &LevelStoryBase::skipButton);
    type.Handler("SkipAll", &LevelStoryBase::SkipAll);
    // All three names lead to the same step.
    for (const char* name : {"ContinueDialogue", "StartAnimation", "ShowArmature"}) {
        type.Handler(name, &LevelStoryBase::ContinueDialogue);
    }
}

void LevelStoryBase::Start() {
    // Only a playing story answers, so one that is active ahead of its turn doesn't take another's presses.
    bottomText->OnNextClick.Add(this, [this] {
        if (m_playing) Skip();
    });
    ReadData();
}

// Reads the script afresh, so it doesn't depend on ReadData having filled the queues.
std::string LevelStoryBase::ScriptFault() const {
    return dialogueCsv ? ScriptFault(SoundTimeLinePlayer::ReadVoiceData(dialogueCsv->text, dialogueCsv->name).size())
                       : std::string();
}

std::string LevelStoryBase::ScriptFault(std::size_t rows) const {
    // A RowsPlayed of 0 switches the check off; otherwise 11 rows for a story that plays 12 are a
    // fault.
    if (!dialogueCsv || RowsPlayed() == 0 || rows == RowsPlayed()) return {};
    return fmt::format("Script {} has {} row(s), but the story of {} plays {}", dialogueCsv->name, rows, GetType().name,
                       RowsPlayed());
}

void LevelStoryBase::ReadData() {
    const auto rows = SoundTimeLinePlayer::ReadVoiceData(dialogueCsv, CSV::STORY);
    if (const std::string fault = ScriptFault(rows.size()); !fault.empty())
        Application::Current().RefusePage(Resources::FileOf(TextAsset::ASSET_KIND, dialogueCsv->name), fault);
    _datas.assign(rows.begin(), rows.end());
    _totalDialogueCount = static_cast<int>(rows.size());
    _direction.clear();
    // "RL" gives right, then left, and any letter but R counts as left. Lines beyond the last
    // letter are spoken from the left as well.
    for (const char side : Sides()) _direction.push_back(side == 'R' ? DD::RIGHT : DD::LEFT);
}

void LevelStoryBase::StartStory() {
    // Comes first because PlayLine drops any line while this is false.
    m_playing = true;
    Object().SetActive(true);
    if (skipButton) skipButton->SetActive(true);
    ContinueDialogue();
}

Routine LevelStoryBase::StartDialogue() {
    // This also lets the start hook read the script before the first line.
    co_await NextPhysicsStep();
    // The index moves on before the row plays, so a row stopped halfway is already counted.
    co_await PlayRow(index++);
}

void LevelStoryBase::Skip() {
    StopRoutines();
    // Speak has emptied the queue by the last line, so the press after it ends the story.
    _datas.empty() ? Finish() : ContinueDialogue();
}

void LevelStoryBase::SkipAll() {
    if (!m_playing) return;
    StopRoutines();
    // For the next button, NextClick has hidden the caption and sent the event before Skip is
    // reached; here both have to be done.
    bottomText->HideText();
    Messenger::DispatchEvent(EVENT_SKIP_TEXT);
    Finish();
}

void LevelStoryBase::Finish() {
    // Clears the flag in the same step, so the end runs once even if Finish is called again from
    // within it.
    if (std::exchange(m_playing, false)) OnStoryFinish();
}

void LevelStoryBase::OnStoryFinish() {
    ReleaseButtons();
    OnStoryEnd();
}

void LevelStoryBase::ReleaseButtons() {
    bottomText->OnNextClick.Remove(this);
    if (SceneObject* button = SceneObject::Find("SkipBtn")) button->SetActive(false);
}

void LevelStoryBase::PlayStory(Rig2D::Armature& armature, float delay, bool moveNext, Callback<> animComplete) {
    // The empty value means no tail at all; a tail of 0 would still make Speak show the caption
    // itself.
    PlayLine(armature, delay, moveNext, std::move(animComplete), {});
}

void LevelStoryBase::PlayStoryWithTailDelay(Rig2D::Armature& armature, float tailLength, float delay, bool moveNext,
                                            Callback<> animComplete) {
    PlayLine(armature, delay, moveNext, std::move(animComplete), tailLength);
}

// Neither the armature nor the name is copied, so both have to last until the animation has been
// started.
Done LevelStoryBase::Played(Rig2D::Armature& armature, const char* animation) {
    return Done([&armature, animation](Callback<> done) { armature.PlayAnimation(animation, std::move(done), 0); });
}

void LevelStoryBase::PlayLine(Rig2D::Armature& armature, float delay, bool moveNext, Callback<> animComplete,
                              std::optional<float> tailLength) {
    if (!m_playing || _datas.empty()) return;
    constexpr std::size_t FOLDER_LENGTH = 3;  // "Vo/"
    const std::string& voice = _datas.front().filePath;
    // The clip is named by the voice path without its folder: "Vo/12" plays "12". The limit keeps
    // substr from throwing on a path shorter than three characters.
    armature.PlayAnimation(voice.substr(std::min(FOLDER_LENGTH, voice.size())), std::move(animComplete), 0);
    // The row then stays at the front, so a later call can play another armature to the same line.
    if (!moveNext) return;

    if (bottomText->headIcon && !headIcons.empty()) {
        // Here timeLine is the icon's index. With three icons, -1 becomes 0, 5 becomes 2, and 1.7
        // is later cut to 1. It is read now because Speak may have removed the row before the
        // delayed call runs.
        const float icon = std::clamp(_datas.front().timeLine, 0.f, static_cast<float>(headIcons.size() - 1));
        DelayCall(0.3f, [this, icon] { bottomText->headIcon->sprite = headIcons[static_cast<std::size_t>(icon)]; });
    }
    if (delay == 0) return Speak(tailLength);
    DelayCall(delay, [this, tailLength] { Speak(tailLength); });
}

void LevelStoryBase::Speak(std::optional<float> tailLength) {
    // A delayed call may find that the rows have run out meanwhile.
    if (_datas.empty()) return;
    const SoundTimeLinePlayer::TimeLineData row = _datas.front();
    const bool onRight = !_direction.empty() && _direction.front() == DD::RIGHT;
    // The row and its side were copied above, since this removes both.
    MoveToNextAnim();
    const float length =
        AudioHelper::Instance().PlaySoundEffectWithText(row.filePath, tailLength ? "" : row.text, onRight, {});
    // Without its voice a line would show no caption, and so no next button: give it time to be read.
    constexpr float READING_TIME = 2;
    // With a tail the audio call got no text, so the caption is shown here, and the tail holds
    // back its next button.
    if (tailLength) {
        bottomText->ShowText(row.text, length, *tailLength, onRight);
    } else if (length == 0) {
        bottomText->ShowText(row.text, READING_TIME, onRight);
    }
}

void LevelStoryBase::MoveToNextAnim() {
    // Tested apart from the rows, as there may be fewer sides than lines.
    if (!_direction.empty()) _direction.pop_front();
    if (!_datas.empty()) _datas.pop_front();
}

}  // namespace corallune
