/*
 * Simulates particles once a frame and draws each as a textured quad. Begin only resets the clock
 * and marks the system fresh; the next LateUpdate does the rest of the start, then Simulate ages
 * the particles, drops the dead and lets RunEmission spawn new ones. Emitting ends with the last
 * round, while playing lasts until the last particle has died. World particles are converted to
 * world space at birth, local ones each time they are drawn.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

namespace corallune {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Reads a list as evenly spaced points with straight lines between them. With {1, 1, 1, 0} a share
// of 0.5 falls at 1.5 and gives 1, and 2.5 of the way along gives 0.5. The index stops at the last
// but one, so a share of 1 gives exactly the last value. A single value holds for the whole life,
// and an empty list gives `without`.
template <class T>
T OverLife(const std::vector<T>& values, float share, T without) {
    if (values.size() < 2) return values.empty() ? without : values.front();
    const float at = Clamp01(share) * static_cast<float>(values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(at), values.size() - 2);
    return Lerp(values[index], values[index + 1], at - static_cast<float>(index));
}

const Material& AdditiveMaterial() {
    // Static, since batches are given its address and must find it there when they are drawn.
    static const Material MATERIAL = [] {
        Material material;
        material.SetBlend(BlendFactor::SrcAlpha, BlendFactor::One);
        return material;
    }();
    return MATERIAL;
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
    type.Field("time", &Burst::time).AtLeast(0);
    type.Field("count", &Burst::count).Required().Range(0, MOST_PARTICLES);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Renderer>();
    type.Field("sprites", &ParticleSystem::sprites);
    type.Field("playOnWake", &ParticleSystem::playOnWake);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    type.Field("delay", &ParticleSystem::delay).Range(0, 60);
    type.Field("duration", &ParticleSystem::duration).Range(0, 3600);
    type.Field("rate", &ParticleSystem::rate).Range(0, MOST_PARTICLES);
    type.Field("burst", &ParticleSystem::burst).Range(0, MOST_PARTICLES);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("maxParticles", &ParticleSystem::maxParticles).Range(0, MOST_PARTICLES);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("area", &ParticleSystem::area);
    type.Field("space", &ParticleSystem::space);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("outward", &ParticleSystem::outward);
    type.Field("lifetime", &ParticleSystem::lifetime).Range(0, 60);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size).Range(0, Limits::LENGTH);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("alignToMotion", &ParticleSystem::alignToMotion);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag).AtLeast(0);
    type.Field("sway", &ParticleSystem::sway);
    type.Field("swayRate", &ParticleSystem::swayRate);
    type.Field("scale", &ParticleSystem::scale);
    type.Field("inheritScale", &ParticleSystem::inheritScale);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("additive", &ParticleSystem::additive);
    type.Handler("Play", &ParticleSystem::Play);
    type.Handler("Pause", &ParticleSystem::Pause);
    type.Handler("Stop", &ParticleSystem::Stop);
    type.Handler("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllBelow<ParticleSystem>()) {
        // The pause is lifted in any case, but only a system that was also playing goes on from
        // it; one paused while stopped begins afresh.
        const bool resumed = std::exchange(system->m_paused, false) && system->m_playing;
        if (!resumed && !(system->m_emitting && system->loop)) system->Begin();
    }
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Object().GetAllBelow<ParticleSystem>()) system->m_paused = true;
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllBelow<ParticleSystem>()) {
        system->m_playing = system->m_emitting = system->m_paused = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllBelow<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::Wake() {
    m_random = RandomStream(Random::Stream().Next());
}

void ParticleSystem::OnEnable() {
    if (playOnWake) Begin();
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    m_playing = m_emitting = m_paused = false;
}

void ParticleSystem::Begin() {
    if (!IsEnabled() || !Object().IsActive()) return;
    m_playing = m_emitting = m_hasPlayed = m_fresh = true;
    // The delay is time before 0: with a delay of 2 the clock starts at -2, and the first burst
    // comes due two seconds later.
    m_time = -delay;
    m_owed = 0;
}

void ParticleSystem::LateUpdate() {
    if (m_paused) return;
    if (!IsSpent()) {
        // Here and not in Play, since an effect is often put in its place just after it has been made or started.
        if (std::exchange(m_fresh, false)) {
            constexpr float STEP = 0.1f;
            // Set before any simulation, or the first world particles would be strung out from
            // wherever the system last was.
            m_lastPosition = Object().Position();
            constexpr float LONGEST = 120;
            // Covers the delay and one longest lifetime: a delay of 1 and a lifetime of up to 2.55
            // make 35 + 1 steps of 0.1 seconds. The cap bounds the work done in this one frame.
            const float warm = std::clamp(delay + std::max(lifetime.x, lifetime.y), 0.f, LONGEST);
            const int steps = prewarm ? static_cast<int>(warm / STEP) + 1 : 0;
            for (int i = 0; i < steps; ++i) Simulate(STEP);
        }
        // RunEmission divides by the frame's length, so a frame of no time must not get there.
        if (Time::Delta() > 0) Simulate(Time::Delta());
    } else if (destroyWhenDone && m_hasPlayed) {
        // Waits for the systems below as well, since destroying the object would cut their
        // particles short. `m_hasPlayed` spares a system that has not been started yet.
        const std::vector<ParticleSystem*> all = Object().GetAllBelow<ParticleSystem>();
        if (std::all_of(all.begin(), all.end(), [](const auto* each) { return each->IsSpent(); })) Object().Destroy();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing comes before emission because Spawn ages a newborn by its own part of the frame; the
    // other way round it would be aged twice.
    for (Particle& particle : m_particles) Age(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_emitting) RunEmission(seconds);
    // Only after the emission, which spreads births between the last position and the present one.
    m_lastPosition = Object().Position();
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::RunEmission(float seconds) {
    const float from = m_time, to = from + seconds;
    const bool roundEnds = to >= duration;
    // A birth that finds no room is lost, so no frame tries more births than there is room for, whatever the
    // settings ask.
    const auto room = [this] { return std::max(maxParticles - ParticleCount(), 0); };
    const auto burstAt = [&](float time, int count) {
        // A frame takes in its start but not its end, so a burst on the border of two frames fires
        // once. The round's last frame also takes those that lie beyond it: with a duration of 1,
        // a burst at 5 fires as the round ends.
        const bool due = time >= from && (time < to || roundEnds);
        for (int i = 0, most = std::min(count, room()); due && i < most; ++i) Spawn(1, 0);
    };
    burstAt(0, burst);
    for (const Burst& each : bursts) burstAt(each.time, each.count);

    // Counts only the time after the delay and, without a loop, before the end. A frame from -0.25
    // to 0.25 at a rate of 20 adds 5. A looping system counts the whole frame, which leaves no gap
    // between rounds.
    m_owed += rate * std::max((loop ? to : std::min(to, duration)) - std::max(from, 0.f), 0.f);
    while (m_owed >= 1 && rate > 0) {
        if (room() == 0) {
            // Drops the whole particles and keeps the fraction, so that no backlog pours out once
            // there is room again.
            m_owed -= std::floor(m_owed);
            break;
        }
        m_owed -= 1;
        // What is still owed tells how long ago this birth was due. At a rate of 10, a frame of
        // 0.25 seconds and 2.5 owed, the first is 0.15 seconds old and born 0.4 of the way along,
        // the second 0.05 seconds old and 0.8 along.
        const float age = std::min(m_owed / rate, seconds);
        Spawn(1 - age / seconds, age);
    }
    // Restarts at exactly 0 and drops the surplus: if it began at 0.03, a burst at 0 would lie
    // before the frame and never be due again.
    m_time = roundEnds ? 0 : to;
    m_emitting = loop || !roundEnds;
}

void ParticleSystem::Spawn(float along, float age) {
    if (ParticleCount() >= maxParticles) return;
    const auto between = [this](Vec2 range) { return m_random.Range(range.x, range.y); };
    const auto oneOf = [this](std::size_t count) { return m_random.Range(0, static_cast<int>(count)); };

    // Steps of the golden ratio fill the fan evenly, where pure chance would leave a burst lopsided.
    m_fanShare = glm::fract(m_fanShare + between({0.6f, 0.636f}));
    Vec2 spot = Heading(360 * (outward ? m_fanShare : m_random.Value()));
    // The root spreads particles evenly over the disc's area: a quarter of them land within half
    // the radius, where a quarter of the area is.
    if (shape == Emitter::Disc) spot *= std::sqrt(m_random.Value());
    if (shape == Emitter::Box) spot = {between({-1, 1}), between({-1, 1})};
    // The fan is centred on `direction`: for 90 with a spread of 60, a share of 0.25 aims at 75
    // degrees. Outward aim is taken before `area` stretches the spot.
    const float aim = outward ? Degrees(std::atan2(spot.y, spot.x)) : direction + spread * (m_fanShare - 0.5f);

    // The spot runs from -1 to 1 and `area` is the whole width, hence the half. The lifetime is
    // kept above 0 because Draw divides by it.
    Particle particle{.position = spot * area / 2.f,
                      .velocity = Heading(aim) * between(speed),
                      .age = 0,
                      .lifetime = std::max(between(lifetime), 0.001f),
                      .size = between(size),
                      .angle = between(angle),
                      .spin = between(spin),
                      .swayPhase = m_random.Value(),
                      .scale = 1,
                      .color = colors.empty() ? startColor : startColor * colors[oneOf(colors.size())],
                      .sprite = oneOf(sprites.size())};
    // From here on the particle no longer depends on the object. Its start is moved along the
    // emitter's path, so a fast one leaves a trail and not clumps: going from x = 0 to 10, a birth
    // at 0.4 is centred on 4.
    if (space == Space::World) {
        const Affine frame = EmitterFrame();
        particle.position =
            Lerp(m_lastPosition, Vec2(frame.origin), along) + Vec2(frame.Vector({particle.position, 0}));
        particle.velocity = frame.Vector({particle.velocity, 0});
        // Gravity, size and sway are applied later without the frame, so the particle carries the
        // frame's scale with it. Local particles keep 1, as Draw puts them through the frame.
        particle.scale = glm::length(frame.y);
    }
    Age(particle, age);
    m_particles.push_back(particle);
}

void ParticleSystem::Age(Particle& particle, float seconds) const {
    particle.age += seconds;
    const Vec2 before = particle.velocity;
    // Dividing by the drag can slow a particle but never turn it back, however long the step. With
    // drag 1 over 0.5 seconds, a speed of 6 becomes 4, and the mean of the two moves it by 2.5.
    particle.velocity = (before + gravity * particle.scale * seconds) / (1 + drag * seconds);
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
}

Affine ParticleSystem::EmitterFrame() const {
    Affine frame = Object().ToWorld();
    for (Vec3* axis : {&frame.x, &frame.y}) {
        // Without `inheritScale` the object's own scale is divided out: an axis of length 0.01 and
        // a scale of 2 give length 2, where inheriting gives 0.02. An axis of length 0 has no
        // direction to restore and stays 0.
        const float length = glm::length(*axis);
        *axis *= inheritScale || length == 0 ? scale : scale / length;
    }
    return frame;
}

void ParticleSystem::Draw(Batcher& batcher, const Camera&) {
    if (m_particles.empty()) return;
    const Affine frame = space == Space::Local ? EmitterFrame() : Affine();
    for (const Particle& particle : m_particles) {
        // `sprites` can be changed while particles live, so the index chosen at birth is checked
        // again.
        const Sprite* picture = particle.sprite < std::ssize(sprites) ? sprites[particle.sprite].get() : nullptr;
        if (!picture || picture->Released()) continue;

        const float share = particle.age / particle.lifetime;
        Color color = particle.color * OverLife(colorOverLife, share, Color());
        color.a *= OverLife(alphaOverLife, share, 1.f);

        // A picture's top points up at angle 0, so 90 is taken off below: motion to the right, at
        // 0 degrees, turns it by -90.
        const float travel = Degrees(std::atan2(particle.velocity.y, particle.velocity.x));
        const float width = particle.size * particle.scale * OverLife(sizeOverLife, share, 1.f);
        // Scaled so that the picture's own width comes out as `width`: 0.5 for a picture 2 wide
        // gives an axis of 0.25. The placement's second axis is this one turned a quarter, which
        // keeps the proportions.
        const Vec2 right = Heading(particle.angle + (alignToMotion ? travel - 90 : 0)) * width / picture->Size().x;
        // The swing starts from nothing, so that a particle is still born where the shape says.
        const float swing = Heading(360 * (particle.swayPhase + swayRate * particle.age)).y * Clamp01(particle.age * 3);
        const Vec2 at = particle.position + Vec2(sway * swing * particle.scale, 0);
        const Affine placement{{right, 0}, {-right.y, right.x, 0}, {0, 0, 1}, {at, 0}};
        batcher.AddQuad(frame * placement, picture->Bounds(), picture->Uv(),
                        {picture->texture.get(), additive ? &AdditiveMaterial() : nullptr, color});
    }
}

}  // namespace corallune
