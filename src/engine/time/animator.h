#pragma once

#include "engine/scene/component.h"
#include "engine/time/ease.h"

namespace corallune {

/// One number of one object over time.
struct AnimationTrack {
    /// Of the local placement. `Active` changes at its keys and is on above one half.
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Active };

    /// With none, the animator's own object.
    Ref<SceneObject> target;
    Property property = Property::X;
    /// Each is [seconds, value], in the order of time.
    std::vector<Vec2> keys;
    /// From each key to the next.
    Ease ease = Ease::InOutSine;

    static void Describe(Type<AnimationTrack>& type);

    float ValueAt(float time) const;
};

ENUM_NAMES(AnimationTrack::Property, X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Active);

struct AnimationEvent {
    float time = 0;
    SceneEvent<> call;

    static void Describe(Type<AnimationEvent>& type);
};

/// A state of an animator. One that doesn't loop holds its last pose.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    static void Describe(Type<AnimationClip>& type);
};

/// Plays named states. Their clips may have no tracks at all: whoever poses something of their own reads
/// `CurrentClips` in the late hook.
class Animator : public Component {
public:
    struct ActiveClip {
        /// Into `clips`.
        int index;
        /// Within the clip: wrapped if it loops, held at its length if not.
        float time;
        float length;
        float weight;
    };

    std::vector<AnimationClip> clips;
    /// Played when the animator is enabled with nothing else asked for.
    std::string startState;
    /// Not below 0.
    float speed = 1;

    static void Describe(Type<Animator>& type);

    /// From its start. A name without a clip, such as "None", leaves no clip playing and the pose as it is.
    void Play(std::string_view state);
    /// The blend takes this share of the length of the clip that it leaves.
    void CrossFade(std::string_view state, float normalizedDuration);

    /// The clip of this name, or null.
    const AnimationClip* Clip(std::string_view state) const;
    /// Whether the state that the animator starts with has an event calling `handler`.
    bool StartsCalling(std::string_view handler) const;

    /// The state last asked for and then, during a cross-fade, the one it replaces. The weights add up to 1.
    std::span<const ActiveClip> CurrentClips() const { return {m_active.data(), m_activeCount}; }

protected:
    void Wake() override;
    void OnEnable() override;

private:
    friend class Animators;

    void Advance(float seconds);
    void Pose() const;
    /// Raises the current clip's events after `from`, up to and with `to`. False when a handler has changed the state.
    bool RaiseEvents(float from, float to);

    std::array<ActiveClip, 2> m_active{};
    std::size_t m_activeCount = 0;
    float m_fadeSeconds = 0;
    /// Counts the changes of state.
    unsigned m_playback = 0;
    bool m_justBegun = false;
};

}  // namespace corallune
