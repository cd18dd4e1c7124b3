/*
 * Runs one emitter on behalf of a component. SetUp creates it once a texture is found, and Advance
 * refreshes its inputs and steps it by scaled frame time. Until SetUp succeeds the emitter is
 * null, so Play and Stop test for it.
 */
#include "shell/particles/particle_2d_player.h"

namespace corallune {

Asset<Texture> Particle2DPlayer::mainTexture() const {
    if (configValues.sprite) return configValues.sprite->texture;
    if (configValues.texture) return configValues.texture;
    const Asset<Material> material = DrawingMaterial();
    return material ? material->MainTexture() : nullptr;
}

void Particle2DPlayer::Play() {
    if (m_Particle2D) m_Particle2D->Play();
}

void Particle2DPlayer::Stop(bool clear) {
    if (m_Particle2D) m_Particle2D->Stop(clear);
}

void Particle2DPlayer::ResetParticle() {
    Stop(true);
    SetUp();
}

void Particle2DPlayer::SetUp() {
    if (!mainTexture()) return;
    if (!m_Particle2D) m_Particle2D = std::make_unique<Particle2D>();
    UpdateEmitter();
    // Init starts play only when there is no delay. With playOnAwake and a delayPlay of 2 it gets
    // false, and the handler named "Play" is called later instead.
    m_Particle2D->Init(&m_owner.Object(), playOnAwake && delayPlay <= 0);
    m_Particle2D->SetParticle2DConfigVO(configValues, prewarm);
    if (playOnAwake && delayPlay > 0) m_owner.CallLater("Play", delayPlay);
}

void Particle2DPlayer::Advance(Color color) {
    if (!HasPlayed()) return;
    UpdateEmitter();
    m_Particle2D->color = color;
    m_Particle2D->AdvanceTime(Time::Delta() * speedScale);
    const bool spent = m_Particle2D->isOver() && !m_Particle2D->isEmitting();
    if (autoRemove && !configValues.isLooop && spent) m_owner.Object().Destroy();
}

void Particle2DPlayer::UpdateEmitter() {
    // Storing the resolved texture here lets drawing code read it straight from the settings.
    configValues.texture = mainTexture();
    m_Particle2D->simulationSpace = simulationSpace;
    m_Particle2D->material = DrawingMaterial();
}

}  // namespace corallune
