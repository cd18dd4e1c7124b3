#pragma once

#include "engine/scene/component.h"
#include "shell/particles/particle_2d.h"

namespace corallune {

/// What the world's and the canvas's particle components share: the settings, and an emitter that is set up when the
/// component starts. Without a picture there is no emitter, and the operations do nothing.
class Particle2DPlayer {
public:
    Particle2DConfig configValues;
    /// The file that the settings came from; it is not read.
    Asset<TextAsset> effectConfig;
    float speedScale = 1;
    bool playOnAwake = true;
    float delayPlay = 0;
    bool prewarm = false;
    /// Destroys the object when an effect that does not loop has run out.
    bool autoRemove = false;
    Particle2D::Space simulationSpace = Particle2D::Space::World;

    Particle2D* Emitter() const { return m_Particle2D.get(); }
    /// The sprite's texture, else the settings', else the material's.
    Asset<Texture> mainTexture() const;

    void Play();
    void Stop(bool clear);
    void ResetParticle();

protected:
    template <class T>
    static void DescribePlayer(Type<T>& type) {
        type.Field("configValues", &T::configValues);
        type.Field("effectConfig", &T::effectConfig);
        type.Field("speedScale", &T::speedScale).Range(0, 100);
        type.Field("playOnAwake", &T::playOnAwake);
        type.Field("delayPlay", &T::delayPlay).AtLeast(0);
        type.Field("prewarm", &T::prewarm);
        type.Field("autoRemove", &T::autoRemove);
        type.Field("simulationSpace", &T::simulationSpace);
        type.Handler("Play", &T::Play);
        type.Handler("Stop", &T::Stop);
        type.Handler("ResetParticle", &T::ResetParticle);
    }

    explicit Particle2DPlayer(Component& owner) : m_owner(owner) {}
    ~Particle2DPlayer() = default;

    virtual Asset<Material> DrawingMaterial() const = 0;
    virtual void SetUp();
    bool HasPlayed() const { return m_Particle2D && m_Particle2D->isPlaying(); }
    /// One frame.
    void Advance(Color color);

private:
    void UpdateEmitter();

    Component& m_owner;
    std::unique_ptr<Particle2D> m_Particle2D;
};

}  // namespace corallune
