#include "shell/audio/sound_time_line_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/caption_bar.h"
#include "shell/audio/csv.h"
#include "shell/events/messenger.h"

namespace corallune {
namespace {

/// A row starts once its time is more than this in the past.
constexpr float START_LAG = 0.1f;

Ref<SoundTimeLinePlayer> latestPlayer;

void StartRow(const SoundTimeLinePlayer::TimeLineData& row) {
    const auto clip = Resources::Load<AudioClip>(row.filePath);
    if (clip)
        AudioManager::Instance().PlaySoundEffect(clip);
    else
        Log::Error("can not find sound with path: {}", row.filePath);
    const float length = clip ? clip->length : 0;
    if (!row.text.empty()) Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, row.text, length - CAPTION_LEAD);
}

}  // namespace

REGISTER_COMPONENT(SoundTimeLinePlayer);

void SoundTimeLinePlayer::Describe(Type<SoundTimeLinePlayer>& type) {
    type.Handler("Skip", &SoundTimeLinePlayer::Skip);
}

SoundTimeLinePlayer& SoundTimeLinePlayer::Instance() {
    return latestPlayer ? *latestPlayer : SceneObject::Create({}).Add<SoundTimeLinePlayer>();
}

void SoundTimeLinePlayer::Wake() {
    latestPlayer = this;
    Object().name = "[SoundTimeLinePlayer]";
}

std::vector<SoundTimeLinePlayer::TimeLineData> SoundTimeLinePlayer::ReadVoiceData(std::string_view csvString) {
    const std::vector<CSV::Row> rows = CSV::Decode(csvString);
    if (rows.empty()) Log::Error("Script row 1 is missing: a script starts with a header");

    std::vector<TimeLineData> datas;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const CSV::Row& row = rows[i];
        const std::optional<float> start = ParseFloat(row[0]);
        if (start && row.size() >= 3)
            datas.push_back({*start, row[1], row[2]});
        else
            Log::Error("Script row {} is not a number, a voice and a caption: {}", i + 1, Join(row, ","));
    }
    return datas;
}

void SoundTimeLinePlayer::PlayTimeLine(const TextAsset& csvText) {
    StartVoiceTimeLine(ReadVoiceData(csvText.text));
}

void SoundTimeLinePlayer::StartVoiceTimeLine(std::vector<TimeLineData> datas) {
    m_schedulers.emplace_back(std::move(datas));
    Log::Info("_schedulers: {}", m_schedulers.size());
}

void SoundTimeLinePlayer::Update() {
    if (m_schedulers.empty()) return;
    const float skipped = std::exchange(m_needSkip, false) ? m_schedulers.front().Skip() : 0;
    for (auto scheduler = m_schedulers.begin(); scheduler != m_schedulers.end();) {
        if (scheduler->Tick(skipped)) {
            ++scheduler;
            continue;
        }
        scheduler = m_schedulers.erase(scheduler);
        Log::Info("_schedulers.Remove (scheduler);");
    }
}

float SoundTimeLinePlayer::TimeLineScheduler::Skip() {
    m_isSkip = true;
    const float skipped = m_nowData ? m_nowData->timeLine - m_timeTick : 0;
    Log::Info("Skip: {}", skipped);
    return skipped;
}

bool SoundTimeLinePlayer::TimeLineScheduler::Tick(float skipped) {
    if (m_isSkip) return false;
    m_timeTick += Time::Delta() + skipped;
    if (!m_nowData) {
        if (m_nextRow == m_rows.size()) return false;
        m_nowData = m_rows[m_nextRow++];
        Log::Info("time line: {} {}", m_nowData->timeLine, m_nowData->filePath);
    }
    if (m_timeTick - m_nowData->timeLine > START_LAG) StartRow(*std::exchange(m_nowData, std::nullopt));
    return true;
}

}  // namespace corallune
