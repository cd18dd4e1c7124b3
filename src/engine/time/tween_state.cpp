/*
 * Runs the tweens of the world and turns elapsed time into progress for their tracks. Each frame
 * Tweens::Advance moves the tweens that are not steps; Seek waits out the delay, Show works out
 * the loop and the share of it, and Apply eases that share and passes it to the track. The first
 * Show also begins the track and lets the tween override earlier ones. Tweens that are over stay
 * owned until Sweep, after the loop, so callbacks can stop tweens while the list is being walked.
 */
#include "engine/time/tween_state.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace corallune {
namespace {

/// A sum of frame times may fall a hair short of the length that it is meant to reach.
constexpr double ROUNDING = 1e-5;

}  // namespace

// `m_key` keeps the subject's address even after `subject` has emptied, since Sweep still needs it
// to find the entry in the map. A negative length becomes 0.
TweenState::TweenState(TweenTarget target, std::unique_ptr<TweenTrack> track, float seconds, TweenChannel channel)
    : subject(channel.ofObject ? target.object : target.given),
      track(std::move(track)),
      duration(seconds > 0 ? seconds : 0),
      m_channel(channel),
      m_key(subject),
      m_given(target.given) {}

std::string TweenState::Path() const {
    return "a tween of " + (subject ? subject->Path() : "something destroyed");
}

void TweenState::Advance(float delta) {
    if (paused || finished) return;
    elapsed += delta;
    if (elapsed + ROUNDING >= Length() && !IsEndless()) {
        Finish();
    } else {
        Seek(elapsed);
    }
}

void TweenState::Seek(double time) {
    // Before the delay has passed the track is not begun, so the start value is read only when the
    // movement really starts.
    if (m_begun || time + ROUNDING >= delay) Show(time - delay);
}

void TweenState::Show(double time) {
    Begin();
    long long cycle = 0;
    float share = 0;
    if (time >= 0) {
        // A tween without duration is past its last loop at once. With a duration of 2 and 3
        // loops, time 5 gives 2.5 cycles, so cycle 2 and share 0.5; time 6 gives 3, which is held
        // at cycle 2 and share 1 instead of opening a fourth loop.
        const double cycles = duration > 0 ? time / duration : HUGE_VAL;
        const int count = std::max(loops, 1);
        const bool atEnd = cycles >= count && !IsEndless();
        cycle = atEnd ? count - 1 : static_cast<long long>(cycles);
        share = atEnd ? 1 : static_cast<float>(cycles - static_cast<double>(cycle));
    }
    // Under Yoyo the odd cycles run back: share 0.25 of cycle 1 is applied as 0.75.
    const auto returning = [this](long long number) { return loop == Loop::Yoyo && number % 2 == 1; };
    const long long previous = std::exchange(m_cycle, cycle);
    // However many loops one frame jumps over, one end and one start are applied.
    if (cycle > previous) {
        // A sequence must reach the end of one loop, and the start of the next, for all its steps to have their turn.
        Apply(returning(previous) ? 0 : 1);
        Apply(returning(cycle) ? 1 : 0);
    }
    Apply(returning(cycle) ? 1 - share : share);
}

void TweenState::Apply(float share) {
    // Checked on each call, as a step's callback in the Apply before may have stopped this tween.
    if (m_overridden || IsOver()) return;
    const float progress = Eased(ease, share);
    track->Apply(backwards ? 1 - progress : progress);
}

void TweenState::Begin() {
    if (m_begun || IsOver()) return;
    // The start is read once only, so a restarted tween returns to its first start value and not
    // to where the target is now.
    m_begun = true;
    track->Begin(relative);
    World::Get<Tweens>().Override(*this);
}

void TweenState::Finish() {
    if (finished) return;
    // Set before Show, so that a callback calling Finish again returns at once, and a Restart from
    // inside can be told by the flag being cleared again.
    finished = true;
    Show(HUGE_VAL);
    if (IsOver() || !finished) return;
    // A step stays alive after its end, because its sequence may go back over it.
    if (!kept && !isStep) Expire();
    // Taken out first, so the routines waiting now hear true once, and Sweep finds none of them
    // left to tell false.
    const Event<bool> waiting = std::exchange(onEnd, {});
    onComplete();
    waiting(true);
}

void TweenState::Restart() {
    elapsed = 0;
    paused = finished = m_overridden = false;
    // A negative time gives cycle 0 and share 0, which shows the start without passing a loop's
    // edge.
    if (m_begun) Show(-1);
}

TweenState& TweenState::Outermost() {
    return sequence ? sequence->Outermost() : *this;
}

Tweens::Tweens() {
    World::During(Phase::Tweens).Add(this, &Tweens::Advance);
}

TweenState& Tweens::Add(std::unique_ptr<TweenState> tween) {
    tween->m_number = m_made++;
    m_bySubject.emplace(tween->m_key, tween.get());
    return *m_tweens.emplace_back(std::move(tween));
}

std::vector<Ref<TweenState>> Tweens::Of(TweenTarget target) const {
    std::vector<Ref<TweenState>> found;
    const auto collect = [&](const Tracked* key, bool all) {
        for (auto [entry, end] = m_bySubject.equal_range(key); entry != end; ++entry) {
            TweenState* tween = entry->second;
            // Entries under the object may come from other components, so there only the tweens
            // made with this same target count.
            if (!tween->IsOver() && (all || tween->m_given == target.given)) found.emplace_back(tween);
        }
    };
    collect(target.given, true);
    // Skipped when both are the same, or each tween would be found twice.
    if (target.object != target.given) collect(target.object, false);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->m_number < b->m_number; });
    return found;
}

void Tweens::Override(TweenState& later) const {
    const TweenChannel& channel = later.m_channel;
    if (!channel.property) return;
    for (auto [entry, end] = m_bySubject.equal_range(later.m_key); entry != end; ++entry) {
        TweenState& other = *entry->second;
        // The other tween gives way only if all its parts are written by the later one: X (1) is
        // covered by XY (3), but XYZ (7) keeps Z and goes on.
        const bool covered = other.m_channel.property == channel.property && !(other.m_channel.parts & ~channel.parts);
        const TweenState& whole = other.Outermost();
        // Sequences are compared as wholes, so steps of one sequence do not override each other,
        // nor does a tween override itself. Endless tweens are spared.
        if (covered && other.m_begun && !whole.IsEndless() && whole.m_number < later.Outermost().m_number) {
            other.m_overridden = true;
        }
    }
}

void Tweens::Advance() {
    const float delta = Time::Delta();
    bool anyOver = false;
    // Tweens made by a callback wait for the next frame.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        // An index is used because a callback may add to the vector and move its storage; the
        // tween itself stays where it is.
        TweenState& tween = *m_tweens[i];
        try {
            if (!tween.isStep && !tween.IsOver()) tween.Advance(delta);
        } catch (...) {
            ReportException(&tween);
            tween.Stop();
        }
        if (tween.IsOver()) {
            // A tween that lost its target or sequence is still alive itself; stopping it is what
            // lets Sweep collect it.
            tween.Stop();
            anyOver = true;
        }
    }
    if (anyOver) Sweep();
}

void Tweens::Sweep() {
    for (std::unique_ptr<TweenState>& tween : m_tweens) {
        if (tween->IsAlive()) continue;
        auto entry = m_bySubject.equal_range(tween->m_key).first;
        while (entry->second != tween.get()) ++entry;
        m_bySubject.erase(entry);
        m_swept.push_back(std::move(tween));
    }
    std::erase(m_tweens, nullptr);
    // Told only once both containers are in order again, as a listener may start new tweens.
    for (const std::unique_ptr<TweenState>& tween : m_swept) tween->onEnd(false);
    m_swept.clear();
}

}  // namespace corallune
