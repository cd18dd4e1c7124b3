#pragma once

#include <limits>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "shell/particles/particle_2d_config.h"

namespace corallune {

/// Simulates particles and keeps a mesh with a quad for each. All its memory is taken when it is given its settings.
class Particle2D {
public:
    using EmitterType = Particle2DConfig::EmitterType;
    /// In `World`, particles of the gravity type stay behind when the emitter moves.
    enum class Space { World, Local };

    /// As many as 16-bit indices reach.
    static constexpr int MAX_NUM_PARTICLES = 16383;
    static constexpr float ENDLESS = std::numeric_limits<float>::max();

    struct ParticleVO {
        float x = 0, y = 0, scale = 1, rotation = 0;
        Color color;
        float currentTime = 0, totalTime = 1;
    };

    struct PDParticle : ParticleVO {
        Color colorArgb, colorArgbDelta = Color::Clear();
        float startX = 0, startY = 0, velocityX = 0, velocityY = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float emitRadius = 0, emitRadiusDelta = 0, emitRotation = 0, emitRotationDelta = 0;
        float rotationDelta = 0, scaleDelta = 0;
    };

    /// Particles a second.
    float emissionRate = 10;
    /// The seconds of emission that are left, or `ENDLESS`.
    float emissionTime = 0;
    float emitterX = 0, emitterY = 0;
    Color color;
    Asset<Material> material;
    Space simulationSpace = Space::World;
    /// The emission has ended and the last particle is gone.
    Callback<> OnComplete;

    virtual ~Particle2D() = default;

    /// `transform` may be null.
    void Init(SceneObject* transform, bool isPlayOnAwake);
    /// `config` is not copied, and must live for as long as it is used. Changes to it reach the next particles.
    void SetParticle2DConfigVO(const Particle2DConfig& config, bool prewarm);
    /// Lets go of everything; it does nothing more until it is set up again.
    void Destroy();

    /// Without a duration, for as long as the settings say.
    void Play(float duration = std::numeric_limits<float>::quiet_NaN());
    void Stop(bool clearParticles);
    void Clear();
    /// Adds particles of random ages.
    void Populate(int count);
    void AdvanceTime(float seconds);
    /// Writes the live particles to the mesh.
    void UpdateMesh();
    void UpdateUV();

    const Particle2DConfig* config() const { return m_particleConfigVO; }
    /// Four vertices to a particle (left top, left bottom, right bottom, right top), the live ones first. The quads
    /// of the others are collapsed.
    const Asset<Mesh>& mesh() const { return m_Mesh; }
    /// Copies of the mesh's columns, in the same order.
    std::vector<Vec2> vertices() const { return Column(&Vertex::position); }
    std::vector<Vec2> uvs() const { return Column(&Vertex::uv); }
    std::vector<Color> colors() const { return Column(&Vertex::color); }
    /// No particle was alive after the last step.
    bool isOver() const { return m_isOver; }
    /// It has been played at some time.
    bool isPlaying() const { return m_IsPlayed; }
    bool isEmitting() const { return emissionTime > 0 && emissionRate > 0; }
    int numParticles() const { return m_NumParticles; }
    int capacity() const { return m_Capacity; }

protected:
    virtual PDParticle CreateParticle() { return {}; }
    virtual void InitParticle(PDParticle& particle);
    virtual void AdvanceParticle(PDParticle& particle, float seconds);

private:
    template <class T>
    std::vector<T> Column(T Vertex::*field) const {
        std::vector<T> column;
        if (!m_Mesh) return column;
        for (const Vertex& vertex : m_Mesh->vertices) column.push_back(vertex.*field);
        return column;
    }

    float Draw(float value, float variance) { return value + variance * (2 * m_random.Value() - 1); }
    Color Draw(Color value, Color variance);
    float ConfiguredDuration() const;
    Vec2 QuadSize() const;
    /// Where a point of the world lies in the transform's space, when particles stay behind.
    std::optional<Vec2> InOwnSpace(Vec2 worldPoint) const;
    void Age(float seconds);
    void Emit(float seconds);
    /// Gives the next free particle, unless its life turns out to be none.
    PDParticle* Bear();
    void Collapse(int quad);

    const Particle2DConfig* m_particleConfigVO = nullptr;
    Ref<SceneObject> m_transform;
    Asset<Mesh> m_Mesh;
    std::array<Vec2, 4> m_CellUv{};
    std::vector<PDParticle> m_Particles;
    RandomStream m_random;
    int m_NumParticles = 0;
    int m_Capacity = 100;
    /// The emission time that is carried from step to step.
    float m_FrameTime = 0;
    bool m_isOver = true;
    bool m_IsPlayed = false;
};

ENUM_NAMES(Particle2D::Space, World, Local);

}  // namespace corallune
