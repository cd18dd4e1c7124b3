/*
 * Plays the clips of animators: one system per world walks the awake ones in each animation phase,
 * moves their clip times on, writes the track values into the scene objects and then raises the
 * events that the time has passed. Each change of state goes through `CrossFade`, which fills
 * `m_active`: slot 0 for the clip asked for, slot 1 for the one being left. Posing and event
 * handlers can run code that asks for another state, so `m_playback` counts the requests and is
 * compared afterwards. `Wake` must have filled in the targets before anything is posed.
 */
#include "engine/time/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/time/opacity.h"

namespace corallune {
namespace {

using Property = AnimationTrack::Property;

// The setters take whole vectors, so the present placement is read first and the other coordinates
// are handed back: tracks of X and Y on one object don't undo each other.
void SetProperty(SceneObject& object, Property property, float value) {
    const Vec3 position = object.LocalPosition(), scale = object.LocalScale();
    switch (property) {
        case Property::X: return object.SetLocalPosition(Vec2(value, position.y));
        case Property::Y: return object.SetLocalPosition(Vec2(position.x, value));
        case Property::Angle: return object.SetLocalAngle(value);
        case Property::Scale: return object.SetLocalScale(Vec3(value, value, scale.z));
        case Property::ScaleX: return object.SetLocalScale(Vec3(value, scale.y, scale.z));
        case Property::ScaleY: return object.SetLocalScale(Vec3(scale.x, value, scale.z));
        // `Of` throws for an object with nothing to fade; `Animator::Describe` refuses such a
        // track beforehand.
        case Property::Alpha: *Opacity::Of(object).value = value; return;
        case Property::Active: return object.SetActive(value > 0.5f);
    }
}

/// Returns the time without wrapping.
float RunOn(Animator::ActiveClip& active, bool loop, float seconds) {
    // With a length of 2, a time of 1.9 and 0.3 seconds more, both kinds of clip return 2.2, but a
    // looping one then stands at 0.2 and the other at 2. `Advance` learns from the unwrapped
    // number that the end was reached. `fmod` by a length of 0 would give NaN, hence the test.
    const float time = active.time + seconds;
    active.time = loop && active.length > 0 ? std::fmod(time, active.length) : std::min(time, active.length);
    return time;
}

}  // namespace

/// Advances the world's animators, in the order of their waking.
class Animators : public Tracked {
public:
    Animators() { World::During(Phase::Animation).Add(this, &Animators::Advance); }

    void Add(Animator& animator) { m_animators.emplace_back(animator); }

private:
    void Advance() {
        // The references of destroyed animators are dropped before the loop, as erasing inside it
        // would shift the indices.
        std::erase_if(m_animators, [](const Ref<Animator>& animator) { return !animator; });
        // A handler may wake new animators, which grows the vector and can move its storage, so
        // the loop goes by index. The count is taken beforehand: newcomers wait for the next pass.
        // A handler may also destroy an animator further on, so each reference is tested again.
        for (std::size_t i = 0, count = m_animators.size(); i < count; ++i) {
            Animator* animator = m_animators[i];
            if (animator && animator->IsRunning()) Guarded(animator, [&] { animator->Advance(Time::Delta()); });
        }
    }

    std::vector<Ref<Animator>> m_animators;
};

REGISTER_COMPONENT(Animator);

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("target", &AnimationTrack::target);
    type.Field("property", &AnimationTrack::property).Required();
    type.Field("keys", &AnimationTrack::keys).Required();
    type.Field("ease", &AnimationTrack::ease);
}

// Eases between the last key at or before `time` and the first one after it. Keys [0, 10] and [2,
// 20] give 15 at time 1 with `InOutSine`. Outside the keys the nearest one's value holds. The keys
// must be in order of time; of two at the same time the later written wins, and the divisor stays
// above 0.
float AnimationTrack::ValueAt(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::find_if(keys.begin(), keys.end(), [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 last = *(next - 1);
    if (next == keys.end() || property == Property::Active) return last.y;
    return Lerp(last.y, next->y, Eased(ease, (time - last.x) / (next->x - last.x)));
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time).Required();
    type.Field("call", &AnimationEvent::call).Required();
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("name", &AnimationClip::name).Required();
    // A clip of no length never gets past its start, so that its events after 0 never come.
    type.Field("length", &AnimationClip::length).Required().Positive();
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
    type.Field("events", &AnimationClip::events);
    // An event after the end would never be raised, because `Advance` cuts the span at the length.
    // One exactly at the length does come.
    type.Together([](const AnimationClip& clip, std::span<const Node* const> maps) {
        const Node* events = FieldWritten(maps, "events");
        if (!events) return;
        for (std::size_t i = 0; i < clip.events.size() && i < events->children.size(); ++i) {
            if (clip.events[i].time > clip.length)
                events->children[i].Fail(fmt::format("an event at {} s comes after the end of the clip \"{}\", at {} s",
                                                     clip.events[i].time, clip.name, clip.length));
        }
    });
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("clips", &Animator::clips);
    type.Field("startState", &Animator::startState);
    type.Field("speed", &Animator::speed);
    type.Handler("Play", &Animator::Play);
    // A state that names no clip would leave the animator still, and whatever waits on its events waiting.
    type.Together([](const Animator& self, std::span<const Node* const> maps) {
        // A track that fades must fade something: the objects and their components are all made by now.
        const Node* clips = FieldWritten(maps, "clips");
        if (clips) {
            for (std::size_t c = 0; c < self.clips.size() && c < clips->children.size(); ++c) {
                const Node* tracks = clips->children[c].Find("tracks");
                const std::vector<AnimationTrack>& written = self.clips[c].tracks;
                for (std::size_t t = 0; tracks && t < written.size() && t < tracks->children.size(); ++t) {
                    // An empty target stands for the animator's own object, just as `Wake` fills
                    // it in.
                    const SceneObject& target = written[t].target ? *written[t].target : self.Object();
                    if (written[t].property == Property::Alpha && !Opacity::Has(target))
                        tracks->children[t].Fail(fmt::format(
                            "a track fades {}, which has no canvas group, graphic or sprite to fade", target.name));
                }
            }
        }
        // A clip that couldn't be read has been refused already.
        const Node* start = FieldWritten(maps, "startState");
        const bool allRead = !clips || clips->children.size() == self.clips.size();
        if (!start || !allRead || self.startState.empty() || self.Clip(self.startState)) return;
        std::vector<std::string> names;
        for (const AnimationClip& clip : self.clips) names.push_back(clip.name);
        start->Fail(fmt::format("\"startState\" names no clip of the animator: \"{}\"{}", self.startState,
                                Choices(self.startState, names)));
    });
}

// Of clips with the same name the first is found, as in `CrossFade`. The pointer leads into
// `clips` and holds only until that vector changes.
const AnimationClip* Animator::Clip(std::string_view state) const {
    const auto clip = std::find_if(clips.begin(), clips.end(), [&](const auto& each) { return each.name == state; });
    return clip == clips.end() ? nullptr : &*clip;
}

bool Animator::StartsCalling(std::string_view handler) const {
    const AnimationClip* start = Clip(startState);
    return start && std::any_of(start->events.begin(), start->events.end(),
                                [&](const AnimationEvent& event) { return event.call.Calls(handler); });
}

void Animator::Wake() {
    World::Get<Animators>().Add(*this);
    // From here on an empty target means one that has been destroyed.
    for (AnimationClip& clip : clips) {
        // `Pose` skips a track whose target is gone, instead of turning to the animator's own
        // object.
        for (AnimationTrack& track : clip.tracks) track.target = track.target ? track.target.Get() : &Object();
    }
}

// With a clip still active nothing is restarted: an animator that is disabled and enabled again
// goes on from where it stood, and a state asked for earlier is kept.
void Animator::OnEnable() {
    if (m_activeCount == 0 && !startState.empty()) Play(startState);
}

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    // Counted for an unknown name too, so that an `Advance` under way stops raising the old clip's
    // events.
    ++m_playback;
    m_justBegun = true;
    const auto clip = std::find_if(clips.begin(), clips.end(), [&](const auto& each) { return each.name == state; });
    if (clip == clips.end()) {
        m_activeCount = 0;
        return;
    }
    // A fade that interrupts another leaves from the heavier clip and drops the lighter one: at
    // weights 0.3 and 0.7 that is slot 1. It is a copy, because slot 0 is overwritten below.
    const ActiveClip leaving = m_activeCount == 2 && m_active[1].weight > 0.5f ? m_active[1] : m_active[0];
    // A share of 0.25 of a clip 2 seconds long fades for 0.5 seconds. This needs the old
    // `m_activeCount`, so it comes before the next line; with nothing playing there is nothing to
    // fade from.
    m_fadeSeconds = m_activeCount > 0 ? normalizedDuration * leaving.length : 0;
    m_activeCount = m_fadeSeconds > 0 ? 2 : 1;
    m_active[0] = {static_cast<int>(clip - clips.begin()), 0, clip->length, m_activeCount == 2 ? 0.f : 1.f};
    m_active[1] = {leaving.index, leaving.time, leaving.length, 1};
}

void Animator::Advance(float seconds) {
    if (m_activeCount == 0) return;
    seconds *= std::max(speed, 0.f);
    ActiveClip& current = m_active[0];
    if (m_activeCount == 2) {
        // The clip being left keeps moving while it fades, but its events are not raised, as
        // `RaiseEvents` looks at slot 0 only.
        RunOn(m_active[1], clips.at(m_active[1].index).loop, seconds);
        // `CrossFade` makes two clips active only when `m_fadeSeconds` is above 0, so the division
        // holds. In a fade of 0.5 seconds, 0.1 seconds add 0.2 to the weight.
        current.weight = Clamp01(current.weight + seconds / m_fadeSeconds);
        m_active[1].weight = 1 - current.weight;
        if (current.weight == 1) m_activeCount = 1;
    }

    const bool loop = clips.at(current.index).loop;
    // `RaiseEvents` leaves out `from` itself, so a clip just begun starts from -1 to include its
    // events at 0.
    const float from = m_justBegun ? -1 : current.time;
    const bool resting = !loop && from >= current.length && m_activeCount == 1;
    const float to = RunOn(current, loop, seconds);
    if (resting) return;
    const unsigned playback = m_playback;
    Pose();
    // While time stands still the pose is set but no event comes, and `m_justBegun` stays true so
    // that the events at 0 come once time moves. It must also stay true for a state that was asked
    // for during `Pose`.
    if (seconds == 0 || playback != m_playback) return;
    m_justBegun = false;
    // In a looping clip of length 2, going from 1.9 to 2.2 raises the events after 1.9 up to 2,
    // then those from 0 to 0.2. The second part is left out if a handler changed the state in the
    // first.
    if (RaiseEvents(from, std::min(to, current.length)) && loop && to >= current.length) RaiseEvents(-1, current.time);
}

void Animator::Pose() const {
    // A copy, so that a state change set off by switching an object on or off can't swap the clips
    // halfway through.
    const auto [current, leaving] = m_active;
    const bool blending = m_activeCount == 2;
    for (const AnimationTrack& track : clips[current.index].tracks) {
        if (!track.target) continue;
        float value = track.ValueAt(current.time);
        if (blending) {
            for (const AnimationTrack& old : clips[leaving.index].tracks) {
                // Only a track of the same object and property is blended: 10 in the old clip and
                // 20 in the new give 12 at weight 0.2. A property without a partner in the old
                // clip takes its new value at once.
                if (old.target.Get() != track.target.Get() || old.property != track.property) continue;
                value = Lerp(old.ValueAt(leaving.time), value, current.weight);
            }
        }
        SetProperty(*track.target, track.property, value);
    }
}

// Leaving out `from` and including `to` means that neighbouring frames neither repeat nor miss an
// event. Events in the span are called in the order they are written, not sorted by time.
bool Animator::RaiseEvents(float from, float to) {
    const unsigned playback = m_playback;
    for (const AnimationEvent& event : clips[m_active[0].index].events) {
        if (event.time > from && event.time <= to) event.call();
        // Tested after the last event too, since the caller relies on the answer before it raises
        // the events of the next round.
        if (playback != m_playback || !IsRunning()) return false;
    }
    return true;
}

}  // namespace corallune
