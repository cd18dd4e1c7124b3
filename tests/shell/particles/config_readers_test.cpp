/*
 * Particle settings are parsed from short texts in two XML forms and compared as the same
 * Particle2DConfig. Pex and Plist add the outer elements, so a test supplies only the settings
 * inside them. Equal numbers show where the readers differ, in vertical signs and the angle, and
 * where they agree. Input that can't be read must end in a std::runtime_error.
 */
#include "shell/particles/config_readers.h"

#include <gtest/gtest.h>

namespace corallune {
namespace {

Particle2DConfig Pex(const std::string& body) {
    return PexConfig::ParsePexConfig("<particleEmitterConfig>" + body + "</particleEmitterConfig>");
}

Particle2DConfig Plist(const std::string& body) {
    return PlistConfig::ParsePlistConfig("<?xml version='1.0'?><!DOCTYPE plist><plist><dict>" + body +
                                         "</dict></plist>");
}

TEST(ParticleFileTest, TheTwoFormsConvertTheSameNumbersEachInItsOwnWay) {
    // Names are matched whatever their case, as GRAVITY and X show here and KEY and gravityx
    // below.
    const Particle2DConfig pex = Pex(R"(<texture name="a.png"/><GRAVITY X="3" y="100"/><angle value="90"/>
        <angleVariance value="180"/><tangentialAcceleration value="7"/><particleLifeSpan value="0"/>
        <rotatePerSecond value="90"/><emitterType value="1"/><maxParticles value="12.9"/><duration value="2"/>
        <finishColorVariance red="0.1" green="0.2" blue="0.3" alpha="0.4"/>)");
    // The closing speed key has no value after it, which is accepted and leaves the default of
    // 100.
    const Particle2DConfig plist = Plist(R"(<key>textureFileName</key><string>a.png</string>
        <key>gravityx</key><real>3</real><KEY>gravityY</KEY><integer>100</integer><key>angle</key><real>90</real>
        <key>angleVariance</key><real>180</real><key>tangentialAcceleration</key><real>7</real>
        <key>particleLifespan</key><real>0</real><key>rotatePerSecond</key><real>90</real>
        <key>emitterType</key><real>1.7</real><key>maxParticles</key><real>12.9</real><key>duration</key><real>2</real>
        <key>finishColorVarianceRed</key><real>0.1</real><key>finishColorVarianceGreen</key><real>0.2</real>
        <key>finishColorVarianceBlue</key><real>0.3</real><key>finishColorVarianceAlpha</key><real>0.4</real>
        <key>speed</key>)");

    EXPECT_EQ(Vec2(pex.gravityY, pex.tangentialAcceleration), Vec2(-100, -7));
    EXPECT_EQ(Vec2(plist.gravityY, plist.tangentialAcceleration), Vec2(100, 7));
    // The first form turns 90 degrees into -90, the second into -270, which points the same way as
    // 90.
    EXPECT_FLOAT_EQ(pex.emitAngle, -1.5707964f);
    EXPECT_FLOAT_EQ(plist.emitAngle, -4.712389f);
    for (const Particle2DConfig& config : {pex, plist}) {
        // A life of 0 is raised to 0.01.
        EXPECT_EQ(Vec4(config.gravityX, config.lifespan, config.defaultDuration, config.speed), Vec4(3, 0.01f, 2, 100));
        EXPECT_EQ(Vec2(config.emitAngleVariance, config.rotatePerSecond), Vec2(-Radians(180), Radians(90)));
        // Fractions are dropped: 1.7 becomes 1, which is RADIAL, and 12.9 becomes 12.
        EXPECT_EQ(config.emitterType, Particle2DConfig::EmitterType::RADIAL);
        EXPECT_EQ(config.maxParticles, 12);
        EXPECT_EQ(config.endColorVariance, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
        EXPECT_TRUE(config.isLooop);
    }
    // Far beyond an int, yet the result must stay large rather than turn negative or small.
    EXPECT_GT(Pex("<maxParticles value='1e30'/>").maxParticles, 16383);
}

TEST(ParticleFileTest, FaultyFilesAreRefused) {
    for (const char* text : {"", "\xff\xfe", "<other/>", "<plist/>"}) {
        EXPECT_THROW(PexConfig::ParsePexConfig(text), std::runtime_error) << text;
        EXPECT_THROW(PlistConfig::ParsePlistConfig(text), std::runtime_error) << text;
    }
    for (const char* body :
         {"<speed", "words", "<!-- note -->", "<speed/>", "<gravity x='1'/>", "<speed value='nan'/>"}) {
        EXPECT_THROW(Pex(body), std::runtime_error) << body;
    }
    // A key followed by the wrong kind of value is refused, unlike the key above that ends its
    // dict with none.
    for (const char* body : {"<key>", "words", "<key>speed</key><true/>", "<key>speed</key><real>1,5</real>"}) {
        EXPECT_THROW(Plist(body), std::runtime_error) << body;
    }
}

}  // namespace
}  // namespace corallune
