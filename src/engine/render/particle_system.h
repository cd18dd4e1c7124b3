#pragma once

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace corallune {

/// Throws out small pictures that move, turn, grow and fade. Lengths are world units whatever the object's scale, so
/// it looks the same under a canvas; directions turn and mirror with the object. A pair `[least, most]` gives each
/// particle a value of its own. A list "over life" is spread evenly from birth to death.
class ParticleSystem : public Renderer {
public:
    enum class Emitter { Disc, Ring, Box };
    /// The most that its rate, bursts and count may be.
    static constexpr int MOST_PARTICLES = 1000;
    /// In `World`, particles stay behind when the object moves.
    enum class Space { Local, World };

    struct Burst {
        float time = 0;
        int count = 0;

        static void Describe(Type<Burst>& type);
    };

    /// Each particle takes one of these.
    std::vector<Asset<Sprite>> sprites;
    bool playOnWake = true;
    bool loop = false;
    /// Starts as if it had long been playing.
    bool prewarm = false;
    /// Destroys its object when it and the systems below it have run out.
    bool destroyWhenDone = false;
    float delay = 0;
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    /// Particles at the start of each round; `bursts` are further ones.
    int burst = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;

    Emitter shape = Emitter::Disc;
    /// The shape's whole width and height.
    Vec2 area;
    Space space = Space::World;
    /// Degrees; `spread` is the whole width of the fan.
    float direction = 90;
    float spread = 360;
    /// Away from the shape's centre, in place of `direction`.
    bool outward = false;

    Vec2 lifetime{1, 1};
    Vec2 speed;
    /// The picture's width.
    Vec2 size{0.3f, 0.3f};
    Vec2 angle;
    Vec2 spin;
    /// The picture's top points the way it moves.
    bool alignToMotion = false;
    Vec2 gravity;
    /// The rate at which speed dies away: 1 takes about two thirds of it in a second.
    float drag = 0;
    /// How far, and how many times a second, it swings from side to side.
    float sway = 0;
    float swayRate = 1;
    /// Of the whole effect.
    float scale = 1;
    /// Grows and shrinks with the object's world scale too.
    bool inheritScale = false;

    /// Of the particles still to be born; multiplied with one of `colors`.
    Color startColor;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    std::vector<float> sizeOverLife;
    /// Adds its light to what is behind it.
    bool additive = false;

    static void Describe(Type<ParticleSystem>& type);

    /// These four reach the systems below this object too. `Play` goes on from a pause, leaves a looping system that is
    /// emitting alone, and starts any other afresh beside the particles that it still has.
    void Play();
    void Pause();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    void Clear();

    /// Not after `Pause` or `Stop`, nor once a single round's last particle has died.
    bool IsPlaying() const { return m_playing && !m_paused; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Draw(Batcher& batcher, const Camera& camera) override;

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin, swayPhase;
        /// Of the effect when it was born, if it has left the effect's space.
        float scale;
        Color color;
        int sprite;
    };

    void LateUpdate() override;
    void Begin();
    void Simulate(float seconds);
    void RunEmission(float seconds);
    /// `along` is the share of this frame's way at which it is born.
    void Spawn(float along, float age);
    void Age(Particle& particle, float seconds) const;
    /// The object's place and directions, with the effect's scale in place of its own.
    Affine EmitterFrame() const;
    bool IsSpent() const { return !m_playing && m_particles.empty(); }

    std::vector<Particle> m_particles;
    RandomStream m_random;
    Vec2 m_lastPosition;
    /// Within the round; below 0 during the delay.
    float m_time = 0;
    /// The share of a particle that the rate has built up.
    float m_owed = 0;
    /// Where across the fan the last particle went.
    float m_fanShare = 0;
    bool m_playing = false, m_paused = false, m_emitting = false, m_hasPlayed = false, m_fresh = false;
};

ENUM_NAMES(ParticleSystem::Emitter, Disc, Ring, Box);
ENUM_NAMES(ParticleSystem::Space, Local, World);

}  // namespace corallune
