/*
 * Builds tweens from the fields of a scene's components and ties their running to the component's
 * life. Play takes a tween with its own defaults from the subclass's Create, then lays the delay,
 * the callback and any ease and loops that were set over it. Disabling pauses the tween without
 * setting m_held, which marks a pause or stop that was asked for and that Start and OnEnable must
 * not undo.
 */
#include "engine/time/tween_components.h"

#include <cmath>

#include "engine/time/opacity.h"

namespace corallune {
namespace {

// Zero at whole shares, 1 at 0.25 and -1 at 0.75. It repeats, so shares above 1 will do.
float Wave(float share) {
    return std::sin(Radians(360 * share));
}

}  // namespace

REGISTER_COMPONENT(PresetTween);
REGISTER_COMPONENT(PathTween);

void SceneTween::Describe(Type<SceneTween>& type) {
    type.Field("playOnStart", &SceneTween::playOnStart);
    type.Field("delay", &SceneTween::delay).AtLeast(0);
    type.Field("seconds", &SceneTween::seconds).AtLeast(0);
    type.Field("ease", &SceneTween::ease);
    type.Field("loops", &SceneTween::loops).AtLeast(FOREVER);
    type.Field("loop", &SceneTween::loop);
    type.Field("onComplete", &SceneTween::onComplete);
    type.Handler("Play", &SceneTween::Play);
    type.Handler("Pause", &SceneTween::Pause);
    type.Handler("Stop", &SceneTween::Stop);
}

void SceneTween::Play() {
    m_held = false;
    if (!m_tween) {
        m_tween = Create().Delay(delay).OnComplete(this, [this] { onComplete(); });
        if (ease) m_tween.Ease(*ease);
        if (loops) m_tween.Loops(*loops, loop);
    }
    // Played while not running, the tween is made but stands still; m_held is false by now, so
    // OnEnable will set it going.
    IsRunning() ? m_tween.Resume() : m_tween.Pause();
}

void SceneTween::Pause() {
    m_held = true;
    m_tween.Pause();
}

void SceneTween::Stop() {
    m_held = true;
    m_tween.Stop();
}

void SceneTween::Start() {
    if (playOnStart && !m_held) Play();
}

void SceneTween::OnEnable() {
    if (!m_held) m_tween.Resume();
}

void SceneTween::OnDisable() {
    m_tween.Pause();
}

void SceneTween::OnDestroy() {
    m_tween.Stop();
}

void PresetTween::Describe(Type<PresetTween>& type) {
    type.Extends<SceneTween>();
    type.Field("preset", &PresetTween::preset).Required();
    type.Field("amount", &PresetTween::amount);
    type.Field("phase", &PresetTween::phase);
    type.Field("to", &PresetTween::to);
    // Scaled to nothing, or turned inside out, its object can't be seen or touched; grown far, it covers the screen.
    type.Together([](const PresetTween& self, std::span<const Node* const> maps) {
        if (self.preset != Preset::ScaleTo) return;
        const Node* to = FieldWritten(maps, "to");
        const Node& where = to ? *to : *FieldWritten(maps, "preset");
        for (const float factor : {self.to.x, self.to.y}) {
            // Put this way round, the test fails NaN too. z isn't checked, because Create keeps
            // the object's own.
            if (!(factor > 0 && factor <= Limits::SCALE))
                where.Fail(fmt::format("\"to\" of a scale-to tween must be above 0 and at most {}, not {}",
                                       Limits::SCALE, factor));
        }
    });
}

Tween PresetTween::Create() {
    SceneObject* object = &Object();
    // Read once, when the tween is created and so before its delay. The cycles write this state
    // plus an offset instead of adding to the last value, so no error builds up over the rounds.
    const Vec3 rest = object->LocalPosition(), size = object->LocalScale();
    const float angle = object->LocalAngle();
    const float once = seconds.value_or(1);
    switch (preset) {
        case Preset::Bob:
        case Preset::Drift: {
            const int axis = preset == Preset::Bob ? 1 : 0;
            return Cycle(axis ? 2.4f : 9, [=, reach = amount.value_or(axis ? 0.08f : 0.3f)](float share) {
                // Read afresh, so that the other axes keep whatever else has moved them.
                Vec3 position = object->LocalPosition();
                position[axis] = rest[axis] + reach * Wave(share);
                object->SetLocalPosition(position);
            });
        }
        case Preset::Sway:
            return Cycle(3, [=, degrees = amount.value_or(4)](float share) {
                object->SetLocalAngle(angle + degrees * Wave(share));
            });
        case Preset::Pulse:
            return Cycle(1.4f, [=, growth = amount.value_or(0.05f)](float share) {
                object->SetLocalScale(size * (1 + growth * Wave(share)));
            });
        case Preset::Spin:
            return Cycle(8, [=, degrees = amount.value_or(-360)](float share) {
                object->SetLocalAngle(angle + degrees * share);
            });
        case Preset::Twinkle: {
            const Opacity opacity = Opacity::Of(*object);
            return Cycle(1.8f, [holder = Ref(opacity.holder), alpha = opacity.value, full = *opacity.value,
                                depth = amount.value_or(0.7f)](float share) {
                // The added quarter starts the wave at its top: with a depth of 0.7, alpha is full
                // at share 0 and 0.3 of that at 0.5. The tween's target is this component, so the
                // holder may be gone before the tween is, and `alpha` must not be touched then.
                if (holder) *alpha = full * (1 - depth * (1 - Wave(share + 0.25f)) / 2);
            });
        }
        case Preset::MoveBy: return MoveLocal(object, Vec2(to), once).Relative();
        case Preset::TurnBy: return RotateLocal(object, to.x, once).Relative();
        case Preset::ScaleTo: return Scale(object, Vec3(Vec2(to), size.z), once);
        case Preset::FadeTo: {
            const Opacity opacity = Opacity::Of(*object);
            float* alpha = opacity.value;
            return TweenProperty(
                opacity.holder, [alpha] { return *alpha; }, [alpha](float now) { *alpha = now; }, to.x, once);
        }
    }
    return {};
}

Tween PresetTween::Cycle(float usualSeconds, std::function<void(float)> apply) {
    // The fraction of a weighted sum: at y = 0, x = 1 gives 0.618 and x = 2 gives 0.236, so
    // objects in a row are spread over the cycle.
    const float byPlace = glm::fract(glm::dot(Vec2(Object().Position()), Vec2(0.618f, 0.755f)));
    // At share 0 each cycle is at the state of rest, so one with playOnStart off begins without a
    // jump.
    const float start = phase.value_or(playOnStart && preset != Preset::Spin ? byPlace : 0);
    // The component is the target, so that stopping the object's own moves leaves it alone.
    return TweenValue(this, start, start + 1, seconds.value_or(usualSeconds), std::move(apply))
        .Ease(Ease::Linear)
        .Loops(FOREVER);
}

void PathTween::Describe(Type<PathTween>& type) {
    type.Extends<SceneTween>();
    type.Field("points", &PathTween::points).Required();
    type.Field("closed", &PathTween::closed);
}

Tween PathTween::Create() {
    // Relative, because the points are offsets while FollowPath takes local positions.
    return FollowPath(this, points, seconds.value_or(4), closed).Relative().Loops(closed ? FOREVER : 1);
}

}  // namespace corallune
