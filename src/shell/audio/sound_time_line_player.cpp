/*
 * Plays voice scripts whose rows start at set times, several scripts side by side if need be.
 * ReadVoiceData turns a script into rows, StartVoiceTimeLine gives them a scheduler of their own,
 * and Update ticks the schedulers once a frame. Tick hands a row that is due to StartRow, which
 * plays the clip and sends out the caption. A skip ends the oldest scheduler and moves the others
 * forward by the time it had left to its waiting row.
 */
#include "shell/audio/sound_time_line_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/input/application.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/caption_bar.h"
#include "shell/audio/csv.h"
#include "shell/events/messenger.h"

namespace corallune {
namespace {

/// A row starts once its time is more than this in the past.
constexpr float START_LAG = 0.1f;

void StartRow(const SoundTimeLinePlayer::TimeLineData& row) {
    const auto clip = Resources::Load<AudioClip>(row.filePath);
    if (clip)
        AudioManager::Instance().PlaySoundEffect(clip);
    else
        Log::Error("can not find sound with path: {}", row.filePath);
    const float length = clip ? clip->length : 0;
    // The caption goes out even when the game is muted or the clip is missing. For a clip of 2 s
    // it is typed over 1.8 s.
    if (!row.text.empty()) Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, row.text, length - CAPTION_LEAD);
}

}  // namespace

REGISTER_COMPONENT(SoundTimeLinePlayer);

void SoundTimeLinePlayer::Describe(Type<SoundTimeLinePlayer>& type) {
    type.Handler("Skip", &SoundTimeLinePlayer::Skip);
}

SoundTimeLinePlayer& SoundTimeLinePlayer::Instance() {
    return m_instance ? *m_instance : SceneObject::Create({}).Add<SoundTimeLinePlayer>();
}

void SoundTimeLinePlayer::Wake() {
    m_instance = this;
    Object().name = "[SoundTimeLinePlayer]";
}

std::vector<SoundTimeLinePlayer::TimeLineData> SoundTimeLinePlayer::ReadVoiceData(std::string_view csvString,
                                                                                  std::string_view script) {
    const std::vector<CSV::Row> rows = CSV::Decode(csvString, script);
    if (rows.empty()) Log::Error("Script {}: row 1 is missing: a script starts with a header", script);

    std::vector<TimeLineData> datas;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const CSV::Row& row = rows[i];
        // The first field can be read without a test, because Decode puts at least one field in
        // each row.
        const std::optional<float> start = ParseFloat(row[0]);
        // A faulty row is logged and left out, and the rest still play. The number logged counts
        // rows with the header as 1, not lines of the file.
        if (start && row.size() >= 3)
            datas.push_back({*start, row[1], row[2], {}});
        else
            Log::Error("Script {}: row {} is not a number, a voice and a caption: {}", script, i + 1, Join(row, ","));
    }
    return datas;
}

std::vector<SoundTimeLinePlayer::TimeLineData> SoundTimeLinePlayer::ReadVoiceData(const Asset<TextAsset>& script,
                                                                                  const CSV::ScriptKind& kind) {
    // One that could not be loaded, or has no rows, has refused the page already (csv.cpp).
    if (!script) return {};
    const std::string file = Resources::FileOf(TextAsset::ASSET_KIND, script->name);
    try {
        CSV::Check(script->text, file, &kind);
    } catch (const ContentError& error) {
        // Check reports one line for each faulty row; only the first is passed on.
        Application::Current().RefusePage(file, error.FirstLine());
        return {};
    }
    // The kinds in csv.cpp all begin with a number, a voice and a caption or text, which is what
    // the other overload reads. The number is a start time only in a voice time line; the other
    // kinds have an icon or a role there.
    return ReadVoiceData(script->text, script->name);
}

void SoundTimeLinePlayer::PlayTimeLine(const TextAsset& csvText) {
    StartVoiceTimeLine(ReadVoiceData(csvText.text, csvText.name));
}

void SoundTimeLinePlayer::StartVoiceTimeLine(const std::vector<TimeLineData>& datas) {
    _schedulers.emplace_back(datas);
    Log::Info("_schedulers: {}", _schedulers.size());
}

void SoundTimeLinePlayer::Update() {
    if (_schedulers.empty()) return;
    // The exchange clears the request, so one skip ends one scheduler.
    const float skipped = std::exchange(_needSkip, false) ? _schedulers.front().Skip() : 0;
    tempList.clear();
    for (auto scheduler = _schedulers.begin(); scheduler != _schedulers.end(); ++scheduler) {
        if (!scheduler->Tick(skipped)) tempList.push_back(scheduler);
    }
    // Erasing waits until the loop is over. The stored iterators need a container in which erasing
    // one element leaves the iterators to the others valid.
    for (const auto& finished : tempList) {
        _schedulers.erase(finished);
        Log::Info("_schedulers.Remove (scheduler);");
    }
}

float SoundTimeLinePlayer::TimeLineScheduler::Skip() {
    _isSkip = true;
    // With a row waiting for second 5 and the clock at 3 this gives 2, and with no row waiting 0.
    const float skipped = _nowData ? _nowData->timeLine - timeTick : 0;
    Log::Info("Skip: {}", skipped);
    return skipped;
}

bool SoundTimeLinePlayer::TimeLineScheduler::Tick(float skipped) {
    if (_isSkip) return false;
    timeTick += Time::Delta() + skipped;
    if (!_nowData) {
        // The scheduler ends on the tick after its last row has started, without waiting for that
        // clip to finish.
        if (_timeLineQueue.empty()) return false;
        _nowData = std::move(_timeLineQueue.front());
        _timeLineQueue.pop_front();
        Log::Info("time line: {} {}", _nowData->timeLine, _nowData->filePath);
    }
    // A row set for 2 s starts on the first tick past 2.1. Emptying `_nowData` lets the next tick
    // fetch the next row, so at most one row starts per tick, in script order.
    if (timeTick - _nowData->timeLine > START_LAG) StartRow(*std::exchange(_nowData, std::nullopt));
    return true;
}

}  // namespace corallune
