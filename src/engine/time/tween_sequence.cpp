/*
 * Joins tweens into one tween whose track is a Timeline. Then and With hand a step over to the
 * sequence and lengthen its duration. When the sequence is shown, its progress becomes a time on
 * the timeline, and the steps reached by then are sought or finished from there. Going back opens
 * steps again, so a looping sequence can replay them.
 */
#include "engine/time/tween_state.h"

namespace corallune {
namespace {

class Timeline : public TweenTrack {
public:
    void Add(TweenState& sequence, TweenState& step, float start) {
        step.isStep = true;
        step.sequence = sequence;
        // The end is fixed from the step's present Length, so a delay or loops set on it
        // afterwards do not move it. Steps of 2 and 3 seconds joined by Then take 0 to 2 and 2 to
        // 5.
        m_steps.push_back({step, start, start + step.Length()});
        sequence.duration = m_length = std::max(m_length, m_steps.back().end);
    }

    float LastStart() const { return m_steps.empty() ? 0 : m_steps.back().start; }

    void Apply(float progress) override {
        const float time = Clamp01(progress) * m_length;
        // The new progress is stored before any step runs, because GoOn compares against it to
        // notice a nested call.
        if (progress < std::exchange(m_progress, progress)) {
            GoBack(time);
        } else {
            GoOn(time);
        }
    }

private:
    struct Step {
        Ref<TweenState> tween;
        float start, end;
    };

    void GoOn(float time) {
        const float progress = m_progress;
        // A step's callback may have restarted or completed the sequence.
        for (std::size_t i = 0; i < m_steps.size() && m_steps[i].start <= time && m_progress == progress; ++i) {
            TweenState* tween = m_steps[i].tween;
            // Without the check of `finished`, a step would be sought again on later frames, past
            // its end.
            if (!tween || tween->finished) continue;
            if (time >= m_steps[i].end) {
                tween->Finish();
            } else {
                tween->Seek(time - m_steps[i].start);
            }
            m_reached = std::max(m_reached, i + 1);
        }
    }

    /// The last step first, so that what several steps have changed ends up as the first one found it.
    void GoBack(float time) {
        for (std::size_t i = m_reached; i-- > 0;) {
            const Step& step = m_steps[i];
            if (time < step.start) m_reached = i;
            // A step that ended before `time` stays finished. The others are opened again, so that
            // they can complete anew on the next way forward; -1 shows the start, and only of a
            // step that has begun.
            if (!step.tween || time > step.end) continue;
            step.tween->finished = false;
            step.tween->Seek(time > step.start ? time - step.start : -1);
        }
    }

    /// In the order of their starts.
    std::vector<Step> m_steps;
    std::size_t m_reached = 0;
    float m_length = 0;
    float m_progress = 0;
};

class Gap : public TweenTrack {
    void Apply(float) override {}
};

Timeline& TimelineOf(TweenState& sequence) {
    // Holds only for a state made by the Sequence constructor, which gives it a Timeline as its
    // track.
    return static_cast<Timeline&>(*sequence.track);
}

Tween StartGap(const Ref<TweenState>& sequence, float seconds) {
    return sequence && sequence->subject ? StartTween(sequence->subject, std::make_unique<Gap>(), seconds) : Tween();
}

}  // namespace

Sequence::Sequence(TweenTarget target) : Tween(StartTween(target, std::make_unique<Timeline>(), 0)) {
    // Progress stands for time here, so any other ease would bend the speed of all steps together.
    Ease(Ease::Linear);
}

Sequence Sequence::Then(const Tween& step) const {
    if (m_state && step) TimelineOf(*m_state).Add(*m_state, *step.m_state, m_state->duration);
    // With no sequence to take it, the step would otherwise go on as a tween of its own.
    if (!m_state) step.Stop();
    return *this;
}

Sequence Sequence::With(const Tween& step) const {
    // A start equal to the last one keeps `m_steps` sorted, which GoOn needs to stop at the first
    // step not yet due.
    if (m_state && step) TimelineOf(*m_state).Add(*m_state, *step.m_state, TimelineOf(*m_state).LastStart());
    if (!m_state) step.Stop();
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    return Then(StartGap(m_state, seconds));
}

Sequence Sequence::Call(Owner owner, std::function<void()> function) const {
    // A gap of no length is finished as soon as its start is reached, and that runs the function.
    return Then(StartGap(m_state, 0).OnComplete(std::move(owner), std::move(function)));
}

}  // namespace corallune
