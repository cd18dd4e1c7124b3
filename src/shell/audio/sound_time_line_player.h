#pragma once

#include <deque>
#include <list>

#include "engine/scene/component.h"
#include "shell/audio/csv.h"

namespace corallune {

/// Plays tables of voices and captions against the game clock, several at once if asked.
class SoundTimeLinePlayer : public Component {
public:
    struct TimeLineData {
        /// The row's start in seconds; story scripts give it a meaning of their own.
        float timeLine = 0;
        std::string filePath;
        std::string text;
        /// No column of a script fills it.
        std::string loop;
    };

    static void Describe(Type<SoundTimeLinePlayer>& type);
    static SoundTimeLinePlayer& Instance();

    /// The rows after the header. One that lacks a number and two more fields is reported, under the name `script`,
    /// and left out.
    static std::vector<TimeLineData> ReadVoiceData(std::string_view csvString, std::string_view script);
    /// The same for a script asset, which must be of the kind `kind`. One that could not be loaded, which the resource
    /// store has logged, or that has no rows, has refused the page already; one of another kind refuses it.
    static std::vector<TimeLineData> ReadVoiceData(const Asset<TextAsset>& script, const CSV::ScriptKind& kind);
    void PlayTimeLine(const TextAsset& csvText);
    void StartVoiceTimeLine(const std::vector<TimeLineData>& datas);
    /// In the next frame, ends the oldest time line and moves the others on by what its next row had left to wait.
    void Skip() { _needSkip = true; }

protected:
    void Wake() override;

private:
    class TimeLineScheduler {
    public:
        /// Stays empty: the rows wait in the queue.
        std::vector<TimeLineData> datas;
        float timeTick = 0;

        explicit TimeLineScheduler(const std::vector<TimeLineData>& rows) : _timeLineQueue(rows.begin(), rows.end()) {}

        /// Returns the seconds that were skipped.
        float Skip();
        /// False once it has finished.
        bool Tick(float skipped);

    private:
        std::deque<TimeLineData> _timeLineQueue;
        std::optional<TimeLineData> _nowData;
        bool _isSkip = false;
    };

    void Update() override;

    static inline Ref<SoundTimeLinePlayer> m_instance;

    std::list<TimeLineScheduler> _schedulers;
    /// Those that finished in this frame.
    std::vector<std::list<TimeLineScheduler>::iterator> tempList;
    bool _needSkip = false;
};

}  // namespace corallune
