/*
 * Runs the particles from birth through ageing to removal and writes them to one mesh.
 * `SetParticle2DConfigVO` sizes the particle list and the mesh, and a step does nothing before it.
 * The first `m_NumParticles` entries of the list are the live ones, and each owns the quad with
 * its index. `AdvanceTime` ages them, emits new ones and rewrites their quads, while the quads of
 * removed particles are collapsed at removal because `UpdateMesh` touches only live ones.
 */
#include "shell/particles/particle_2d.h"

#include <algorithm>
#include <cmath>

namespace corallune {

void Particle2D::Init(SceneObject* transform, bool isPlayOnAwake) {
    m_transform = transform;
    if (!m_Mesh) m_Mesh = std::make_shared<Mesh>();
    m_random = RandomStream(Random::Stream().Next());
    m_FrameTime = emitterX = emitterY = 0;
    // `SetParticle2DConfigVO` sets the rate and the emission time too, so its values hold only if
    // it is called after this.
    emissionRate = 10;
    if (!isPlayOnAwake) return;
    m_IsPlayed = true;
    emissionTime = ENDLESS;
}

void Particle2D::SetParticle2DConfigVO(const Particle2DConfig& config, bool prewarm) {
    m_particleConfigVO = &config;
    emissionTime = ConfiguredDuration();
    m_Capacity = std::clamp(config.maxParticles, 0, MAX_NUM_PARTICLES);
    // 500 particles with a lifespan of 2 give 250 a second, so that births about keep up with
    // deaths when the list is full.
    if (config.lifespan > 0) emissionRate = static_cast<float>(m_Capacity) / config.lifespan;
    m_NumParticles = 0;
    m_Particles.assign(m_Capacity, CreateParticle());

    if (!m_Mesh) m_Mesh = std::make_shared<Mesh>();
    m_Mesh->vertices.assign(4 * m_Particles.size(), {});
    m_Mesh->indices.clear();
    // The two triangles share corners 0 and 2, and the second quad gets 6, 5, 4, 4, 7, 6. The
    // highest index is 4 * 16382 + 3 = 65531, which fits in 16 bits.
    for (int quad = 0; quad < m_Capacity; ++quad) {
        for (const int corner : {2, 1, 0, 0, 3, 2})
            m_Mesh->indices.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    }
    UpdateUV();
    // One long step is enough, as `Emit` spreads the births over it and gives each its own age.
    if (prewarm && config.isLooop) AdvanceTime(std::max(0.f, Draw(config.lifespan, config.lifespanVariance)));
}

void Particle2D::Destroy() {
    m_particleConfigVO = nullptr;
    m_transform = nullptr;
    m_Mesh = nullptr;
    material = nullptr;
    OnComplete = nullptr;
    m_Particles.clear();
    m_NumParticles = 0;
}

void Particle2D::Play(float duration) {
    m_IsPlayed = true;
    if (emissionRate != 0) emissionTime = std::isnan(duration) ? ConfiguredDuration() : duration;
}

// Without clearing, live particles live out their time. After clearing, nothing is at work any
// more, so the next step does not call `OnComplete`.
void Particle2D::Stop(bool clearParticles) {
    emissionTime = 0;
    if (clearParticles) Clear();
}

void Particle2D::Clear() {
    while (m_NumParticles > 0) Collapse(--m_NumParticles);
}

void Particle2D::Populate(int count) {
    // With 450 of 500 places taken, a count of 100 makes 50 tries. A birth without life uses up
    // its try, so fewer may be added.
    for (int left = std::min<int>(count, std::ssize(m_Particles) - m_NumParticles); left > 0; --left) {
        if (PDParticle* particle = Bear()) AdvanceParticle(*particle, m_random.Value() * particle->totalTime);
    }
}

void Particle2D::AdvanceTime(float seconds) {
    if (!m_particleConfigVO) return;
    // Noted before the step changes anything, so that `OnComplete` is called only on the step in
    // which the work ends. `Age` comes before `Emit` because newborns are already advanced by
    // their share of the step.
    const bool wasAtWork = m_NumParticles > 0 || emissionTime > 0;
    Age(seconds);
    if (emissionTime > 0) Emit(seconds);
    m_isOver = m_NumParticles == 0;
    UpdateMesh();
    if (wasAtWork && m_isOver && emissionTime == 0) OnComplete();
}

void Particle2D::Age(float seconds) {
    for (int i = 0; i < m_NumParticles;) {
        PDParticle& particle = m_Particles[i];
        if (particle.currentTime < particle.totalTime) {
            AdvanceParticle(particle, seconds);
            ++i;
        } else {
            // The last live particle fills the gap, and `i` stays so that it is aged too. A
            // particle that reaches its end is still drawn in that step and goes in the next.
            particle = m_Particles[--m_NumParticles];
            Collapse(m_NumParticles);
        }
    }
}

void Particle2D::Emit(float seconds) {
    if (emissionRate > 0) {
        const float interval = 1 / emissionRate;
        // Births whose life turns out to be none take no room, so they are counted too: a tiny interval would never
        // wear the time down.
        int tries = 2 * MAX_NUM_PARTICLES;
        // At a rate of 10, a step of 0.25 from 0 bears particles aged 0.25, 0.15 and 0.05 and
        // leaves -0.05, the wait until the next birth.
        for (m_FrameTime += seconds; m_FrameTime > 0 && m_NumParticles < m_Capacity && tries-- > 0;
             m_FrameTime -= interval) {
            if (PDParticle* particle = Bear()) AdvanceParticle(*particle, m_FrameTime);
        }
        // The births that found no room are skipped at one go: a tiny interval would never wear the time down.
        if (m_FrameTime > 0) m_FrameTime = std::min(0.f, m_FrameTime - std::ceil(m_FrameTime / interval) * interval);
    }
    if (emissionTime != ENDLESS) emissionTime = std::max(0.f, emissionTime - seconds);
}

Particle2D::PDParticle* Particle2D::Bear() {
    PDParticle& particle = m_Particles[m_NumParticles];
    InitParticle(particle);
    // The slot was filled but is not counted, so the next birth reuses it. Callers make sure
    // beforehand that a slot is free.
    if (!(particle.totalTime > 0)) return nullptr;
    ++m_NumParticles;
    return &particle;
}

float Particle2D::ConfiguredDuration() const {
    return !m_particleConfigVO || m_particleConfigVO->isLooop ? ENDLESS : m_particleConfigVO->defaultDuration;
}

Vec2 Particle2D::QuadSize() const {
    const Particle2DConfig& config = *m_particleConfigVO;
    return config.sprite ? config.sprite->rect.Size() : config.texture ? config.texture->Size() : Vec2(2, 2);
}

std::optional<Vec2> Particle2D::InOwnSpace(Vec2 worldPoint) const {
    if (simulationSpace != Space::World || !m_transform || m_particleConfigVO->emitterType == EmitterType::RADIAL) {
        return {};
    }
    return m_transform->ToLocal().Point(worldPoint);
}

void Particle2D::UpdateMesh() {
    if (m_NumParticles == 0) return;
    const Particle2DConfig& config = *m_particleConfigVO;
    // The offset makes particles stay behind. With `emitterX` and `emitterY` at 0 and a transform
    // that is only moved, one born at x 5 is drawn at 5 - 5 = 0. Once the transform is at 8 it is
    // drawn at 5 - 8 = -3, which is still 5 in the world.
    const Vec2 offset = InOwnSpace({0, 0}).value_or(Vec2()), half = QuadSize() * 0.5f;
    Vertex* quad = m_Mesh->vertices.data();
    for (int i = 0; i < m_NumParticles; ++i, quad += 4) {
        const PDParticle& particle = m_Particles[i];
        Color tint = particle.color * color;
        if (config.enableLifeColor) tint = tint * config.LifeColorAt(particle.currentTime / particle.totalTime);
        tint = {Clamp01(tint.r), Clamp01(tint.g), Clamp01(tint.b), Clamp01(tint.a)};

        const Vec2 turn =
            particle.rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(particle.rotation), std::sin(particle.rotation));
        const Vec2 right = turn * (half.x * particle.scale), up = Vec2(-turn.y, turn.x) * (half.y * particle.scale);
        const Vec2 center = Vec2(particle.x, particle.y) + offset;
        quad[0].position = center - right + up;
        quad[1].position = center - right - up;
        quad[2].position = center + right - up;
        quad[3].position = center + right + up;
        quad[0].color = quad[1].color = quad[2].color = quad[3].color = tint;
    }
}

void Particle2D::UpdateUV() {
    if (!m_particleConfigVO) return;
    float left = 0, right = 1, bottom = 0, top = 1;
    if (const Asset<Sprite>& sprite = m_particleConfigVO->sprite; sprite && sprite->texture) {
        const Rect cell = sprite->Uv();
        // Left and right are swapped, which mirrors the picture: a cell from 0.25 to 0.5 puts 0.5
        // on the left corners.
        left = cell.Max().x, right = cell.x, bottom = cell.y, top = cell.Max().y;
    }
    m_CellUv = {Vec2(left, top), Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top)};
    for (size_t i = 0; i < m_Mesh->vertices.size(); ++i) m_Mesh->vertices[i].uv = m_CellUv[i % 4];
}

void Particle2D::Collapse(int quad) {
    for (int corner = 0; corner < 4; ++corner) m_Mesh->vertices[4 * quad + corner].position = {0, 0};
}

}  // namespace corallune
