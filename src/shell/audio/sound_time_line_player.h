#pragma once

#include <list>

#include "engine/scene/component.h"

namespace corallune {

/// Plays tables of voices and captions against the game clock, several at once if asked.
class SoundTimeLinePlayer : public Component {
public:
    struct TimeLineData {
        /// The row's start in seconds; story scripts give it a meaning of their own.
        float timeLine = 0;
        std::string filePath;
        std::string text;
    };

    static void Describe(Type<SoundTimeLinePlayer>& type);
    static SoundTimeLinePlayer& Instance();

    /// The rows after the header. One that lacks a number and two more fields is reported and left out.
    static std::vector<TimeLineData> ReadVoiceData(std::string_view csvString);
    void PlayTimeLine(const TextAsset& csvText);
    void StartVoiceTimeLine(std::vector<TimeLineData> datas);
    /// In the next frame, ends the oldest time line and moves the others on by what its next row had left to wait.
    void Skip() { m_needSkip = true; }

protected:
    void Wake() override;

private:
    class TimeLineScheduler {
    public:
        explicit TimeLineScheduler(std::vector<TimeLineData> rows) : m_rows(std::move(rows)) {}

        /// Returns the seconds that were skipped.
        float Skip();
        /// False once it has finished.
        bool Tick(float skipped);

    private:
        std::vector<TimeLineData> m_rows;
        std::size_t m_nextRow = 0;
        std::optional<TimeLineData> m_nowData;
        float m_timeTick = 0;
        bool m_isSkip = false;
    };

    void Update() override;

    std::list<TimeLineScheduler> m_schedulers;
    bool m_needSkip = false;
};

}  // namespace corallune
