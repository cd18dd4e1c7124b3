/*
 * Particles are advanced by hand and judged by the mesh they leave, four vertices to a quad. The
 * first tests drive a bare Particle2D, which Begin ties to the fixture's config and AdvanceTime
 * moves. The last two load scenes instead and let the shell's clock drive the components, which
 * add the delay and the removal.
 */
#include "shell/particles/particle_2d_system.h"
#include "shell/particles/particle_2d_ui.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

/// Its settings start without any chance in them: white squares 10 wide that stand still for a second.
class Particle2DTest : public ShellTest {
protected:
    Particle2DTest() {
        config.texture = Texture::FromBitmap(Bitmap(4, 4, {255, 255, 255, 255}));
        config.maxParticles = 1;
        config.lifespan = 1;
        config.startSize = config.endSize = 10;
        config.lifespanVariance = config.startSizeVariance = config.endSizeVariance = 0;
        config.speed = config.speedVariance = config.emitAngle = config.emitAngleVariance = 0;
        config.startColor = config.endColor = Color::White();
    }

    void Begin(bool prewarm = false) {
        emitter.Init(&holder, true);
        emitter.SetParticle2DConfigVO(config, prewarm);
    }

    void Simulate(int milliseconds) {
        for (int i = 0; i < milliseconds; ++i) emitter.AdvanceTime(0.001f);
    }

    const Vertex& Corner(int index) const { return emitter.mesh()->vertices[index]; }
    Vec2 FirstCenter() const { return holder.ToWorld().Point((Corner(0).position + Corner(2).position) / 2.f); }

    // Goes through the whole capacity, not just the living, to catch quads left behind by dead
    // particles; an unused quad has its corners on one point.
    int VisibleQuads() const {
        int count = 0;
        for (int i = 0; i < emitter.capacity(); ++i) count += Corner(4 * i).position != Corner(4 * i + 2).position;
        return count;
    }

    // Declared before the emitter, so it outlives it: the emitter reads this very object, as
    // UpdateUV picking up a later sprite shows.
    Particle2DConfig config;
    SceneObject& holder = SceneObject::Create("Holder");
    Particle2D emitter;
};

TEST_F(Particle2DTest, ParticlesMoveAsTheirSettingsSay) {
    using Config = Particle2DConfig;
    // Halfway is 0.5 seconds. Speed 100 gives 100 * 0.5 = 50, and an acceleration a gives a * 0.5
    // * 0.5 / 2, so 80 makes 10, -160 makes -20 and 8 makes 1. Thrown left at -100, a particle is
    // pushed further left: -50 - 10 = -60. The circling one has made a quarter turn.
    const struct {
        const char* what;
        void (*set)(Config&);
        Vec2 halfWay;
    } cases[] = {
        {"thrown up", [](Config& c) { c.speed = 100, c.emitAngle = Radians(90); }, {0, 50}},
        {"falling", [](Config& c) { c.gravityX = 80, c.gravityY = -160; }, {10, -20}},
        {"pushed out", [](Config& c) { c.speed = -100, c.radialAcceleration = 80; }, {-60, 0}},
        {"pushed across", [](Config& c) { c.speed = 100, c.tangentialAcceleration = 8; }, {50, 1}},
        {"circling in",
         [](Config& c) { c.emitterType = Config::EmitterType::RADIAL, c.rotatePerSecond = Radians(180); },
         {0, -50}},
    };
    const Config still = config;
    for (const auto& [what, set, halfWay] : cases) {
        set(config = still);
        Begin();
        Simulate(500);
        EXPECT_LT(glm::distance(FirstCenter(), halfWay), 0.2f) << what;
    }
}

TEST_F(Particle2DTest, AQuadGrowsTurnsAndIsTinted) {
    config.endSize = 30;
    config.endRotation = Radians(180);
    config.endColor = {0, 1, 1, 1};
    config.enableLifeColor = true;
    config.lifeColors = {{0.25f, {1, 1, 1, 1}}, {0.75f, {1, 1, 0, 1}}};
    emitter.color = {1, 0.25f, 1, 3};
    Begin();
    // At half its life the quad is 20 wide, between 10 and 30, and turned by 90 of its 180
    // degrees, which carries the left top from (-10, 10) to (-10, -10).
    emitter.AdvanceTime(0.5f);
    EXPECT_LT(glm::distance(Corner(0).position, Vec2(-10, -10)), 1e-3f) << "the left top, a quarter turn on";
    EXPECT_EQ(Corner(0).uv, Vec2(0, 1));
    // Three colours are multiplied: start to end gives (0.5, 1, 1, 1), the life colours midway
    // between their stops (1, 1, 0.5, 1), and the emitter has (1, 0.25, 1, 3). The alpha of 3 is
    // cut to 1.
    EXPECT_EQ(Corner(3).color, (Color{0.5f, 0.25f, 0.5f, 1}));

    config.sprite = Sprite::Whole(config.texture);
    config.sprite->rect = {1, 0, 2, 1};
    emitter.UpdateUV();
    // The rect covers pixels 1 to 3 of 4 across and 0 to 1 of 4 up. Corner 0 gets the larger u
    // here, while the whole texture gave it 0.
    EXPECT_EQ(Corner(0).uv, Vec2(0.75f, 0.25f));
    EXPECT_EQ(Corner(2).uv, Vec2(0.25f, 0));
}

TEST_F(Particle2DTest, OnlyGravityParticlesOfTheWorldStayBehind) {
    // Without a radius a RADIAL particle sits on its centre, so only the holder's move can shift
    // it.
    config.maxRadius = 0;
    for (const auto type : {Particle2D::EmitterType::GRAVITY, Particle2D::EmitterType::RADIAL}) {
        for (const auto space : {Particle2D::Space::World, Particle2D::Space::Local}) {
            config.emitterType = type;
            emitter.simulationSpace = space;
            holder.SetLocalScale(0.5f);
            holder.SetPosition(Vec2(1, 2));
            Begin();
            Simulate(1);
            holder.SetPosition(Vec2(5, 2));
            Simulate(1);
            const bool stays = type == Particle2D::EmitterType::GRAVITY && space == Particle2D::Space::World;
            EXPECT_EQ(FirstCenter(), Vec2(stays ? 1 : 5, 2));
        }
    }
}

TEST_F(Particle2DTest, ASingleRoundCompletesOnceAndLeavesNoDeadQuads) {
    config.maxParticles = 100;
    config.isLooop = false;
    config.defaultDuration = 0.5f;
    int completions = 0;
    emitter.OnComplete = {&world, [&] { ++completions; }};
    Begin();
    Simulate(900);
    // 100 places and a life of 1 second mean 100 births a second, so 0.5 seconds give 50. At 1.25
    // seconds those born in the first 0.25 are dead, which leaves 25.
    EXPECT_NEAR(emitter.numParticles(), 50, 1);
    Simulate(350);
    EXPECT_NEAR(emitter.numParticles(), 25, 1);
    EXPECT_EQ(VisibleQuads(), emitter.numParticles());
    EXPECT_EQ(completions, 0);
    Simulate(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(VisibleQuads(), 0);

    emitter.Play();
    Simulate(200);
    EXPECT_FALSE(emitter.isOver());
    // At 0.2 seconds no particle is old enough to die, so the empty mesh comes from the stop
    // itself.
    emitter.Stop(true);
    Simulate(10);
    EXPECT_EQ(VisibleQuads(), 0);
}

TEST_F(Particle2DTest, ExtremeSettingsStayWithinTheCapacity) {
    // The count is held to 16383 and to maxParticles. A life of 0 lets no particle be born, while
    // a millisecond is enough to end with all 10 places filled.
    const struct {
        int maxParticles;
        float lifespan;
        int alive;
    } cases[] = {{20000, 1e-12f, 16383}, {0, 1, 0}, {-5, 1, 0}, {10, 0, 0}, {10, 0.001f, 10}};
    for (const auto& [maxParticles, lifespan, alive] : cases) {
        config.maxParticles = maxParticles;
        config.lifespan = lifespan;
        Begin();
        emitter.AdvanceTime(0.1f);
        emitter.Populate(5);
        EXPECT_EQ(emitter.numParticles(), alive) << maxParticles << " living " << lifespan;
    }

    config.maxParticles = 100;
    Begin(true);
    EXPECT_NEAR(emitter.numParticles(), 100, 1);

    // Births whose life is none find no room to fill, and a rate whose interval is lost in the frame's time would
    // try them for ever.
    config.lifespan = -1;
    Begin();
    emitter.emissionRate = 1e30f;
    emitter.AdvanceTime(0.1f);
    EXPECT_EQ(emitter.numParticles(), 0);
}

TEST_F(Particle2DTest, BothComponentsDrawAfterTheirDelayAndRemoveThemselves) {
    // Drawing starts at 0.5, births end at 0.7 and the last particle dies by 1.2, so the looks at
    // 0.4, 0.7 and 1.4 fall before, during and after.
    const std::string settings = R"(delayPlay: 0.5, autoRemove: true, color: "#80ff00", configValues: {sprite: ui/disc,
        isLooop: false, defaultDuration: 0.2, maxParticles: 10, lifespan: 0.5, lifespanVariance: 0, speed: 0,
        speedVariance: 0, startSize: 60, startSizeVariance: 0, startColor: "#ffffff", endColor: "#ffffff"})";
    LoadScene(STAGE + ("  children: [{name: OnCanvas, position: [100, 0], Particle2DUI: {" + settings + "}}]\n" +
                       "- {name: InWorld, position: [-1, 0], scale: 0.01, Particle2DSystem: {material: {}, " +
                       settings + "}}"));
    Advance(0.4);
    EXPECT_FALSE(Find<Particle2DUI>("OnCanvas").raycastTarget);
    for (const float x : {-1.f, 1.f}) EXPECT_EQ(PixelAt({x, 0}), PixelAt({0, 0}));
    Advance(0.3);
    for (const float x : {-1.f, 1.f}) {
        // 100 canvas units match one world unit, so both discs have a radius of 0.3: 0.15 lies
        // inside and 0.35 outside.
        EXPECT_THAT(PixelAt({x + 0.15f, 0}), LooksLike({128, 255, 0, 255}));
        EXPECT_EQ(PixelAt({x + 0.35f, 0}), PixelAt({0, 0}));
    }
    Advance(0.7);
    EXPECT_FALSE(SceneObject::Find("OnCanvas") || SceneObject::Find("InWorld"));
}

TEST_F(Particle2DTest, AComponentWaitsOutAPauseAndIdlesWithoutAPictureOrMaterial) {
    LoadScene(R"(
- {name: Paused, Particle2DUI: {autoRemove: true, configValues: {sprite: ui/disc, isLooop: false}}}
- {name: NoMaterial, Particle2DSystem: {configValues: {sprite: ui/disc}}}
- {name: NoPicture, Particle2DSystem: {material: {}}}
)");
    // With time stopped no particle has appeared yet, which must not pass for a finished round and
    // remove the object.
    Time::SetScale(0);
    Step(3);
    EXPECT_TRUE(SceneObject::Find("Paused"));
    for (const char* name : {"NoMaterial", "NoPicture"}) {
        for (const char* message : {"Play", "ResetParticle"}) EXPECT_TRUE(ObjectAt(name).Send(message));
        EXPECT_FALSE(Find<Particle2DSystem>(name).Emitter());
    }
}

}  // namespace
}  // namespace corallune
