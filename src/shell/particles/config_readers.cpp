/*
 * Turns the text of a particle file into a `Particle2DConfig`. One table gives each number its
 * name in the file, a setter for its field and a conversion for each form, and both parsers match
 * the children of the root against it. A match goes through `Number`, the conversion and the
 * setter, so a later duplicate overwrites an earlier one. Fields that the text does not name keep
 * their defaults, and the ranges in `Particle2DConfig::Describe` are not applied here.
 */
#include "shell/particles/config_readers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/strings.h"

namespace corallune {
namespace {

using Config = Particle2DConfig;
using Conversion = float (*)(float);

float AsRead(float value) {
    return value;
}
float Negated(float value) {
    return -value;
}
// The floor keeps the lifespan above 0, because `Particle2D` divides by it to get the emission
// rate: 0 and -3 both become 0.01.
float Lifespan(float value) {
    return std::max(0.01f, value);
}
float Clockwise(float degrees) {
    return -Radians(degrees);
}
// For 90 this gives minus 270 degrees, about -4.712, which is the same direction as plus 90, while
// `Clockwise` alone gives -1.571. Start and end rotation both get the extra turn, so it cancels
// out of the spin between them.
float FromFullTurn(float degrees) {
    return Clockwise(360 - degrees);
}

/// A number that both forms hold: in one as the attribute `part` of the element `name`, and in the other under the
/// key `name` + `part`, where "value" is left out.
struct Setting {
    std::string name, part;
    std::function<void(Config&, float)> set;
    Conversion fromPex = AsRead, fromPlist = AsRead;
};

std::vector<Setting> ListSettings() {
    std::vector<Setting> all;
    const auto into = [](float Config::*field) {
        return [field](Config& config, float value) { config.*field = value; };
    };
    const auto add = [&](const char* name, float Config::*field, Conversion pex = AsRead, Conversion plist = AsRead) {
        all.push_back({name, "value", into(field), pex, plist});
    };
    const auto addColor = [&](const char* name, Color Config::*field) {
        const std::pair<const char*, float Color::*> channels[] = {
            {"red", &Color::r}, {"green", &Color::g}, {"blue", &Color::b}, {"alpha", &Color::a}};
        for (const auto& channel : channels) {
            // `[=]` copies the channel pair as well, so the setter does not refer to the local
            // array after the return.
            all.push_back(
                {name, channel.first, [=](Config& config, float value) { config.*field.*channel.second = value; }});
        }
    };

    all.push_back({"sourcepositionvariance", "x", into(&Config::emitterXVariance)});
    all.push_back({"sourcepositionvariance", "y", into(&Config::emitterYVariance)});
    all.push_back({"gravity", "x", into(&Config::gravityX)});
    all.push_back({"gravity", "y", into(&Config::gravityY), Negated});
    add("particlelifespan", &Config::lifespan, Lifespan, Lifespan);
    add("particlelifespanvariance", &Config::lifespanVariance);
    add("startparticlesize", &Config::startSize);
    add("startparticlesizevariance", &Config::startSizeVariance);
    add("finishparticlesize", &Config::endSize);
    add("finishparticlesizevariance", &Config::endSizeVariance);
    add("angle", &Config::emitAngle, Clockwise, FromFullTurn);
    // The sign of a variance does not change its range, since `Particle2D::Draw` goes equally far
    // to both sides.
    add("anglevariance", &Config::emitAngleVariance, Clockwise, Clockwise);
    add("rotationstart", &Config::startRotation, Clockwise, FromFullTurn);
    add("rotationstartvariance", &Config::startRotationVariance, Clockwise, Clockwise);
    add("rotationend", &Config::endRotation, Clockwise, FromFullTurn);
    add("rotationendvariance", &Config::endRotationVariance, Clockwise, Clockwise);
    add("speed", &Config::speed);
    add("speedvariance", &Config::speedVariance);
    add("radialacceleration", &Config::radialAcceleration);
    add("radialaccelvariance", &Config::radialAccelerationVariance);
    add("tangentialacceleration", &Config::tangentialAcceleration, Negated);
    add("tangentialaccelvariance", &Config::tangentialAccelerationVariance, Negated);
    add("maxradius", &Config::maxRadius);
    add("maxradiusvariance", &Config::maxRadiusVariance);
    add("minradius", &Config::minRadius);
    add("minradiusvariance", &Config::minRadiusVariance);
    add("rotatepersecond", &Config::rotatePerSecond, Radians, Radians);
    add("rotatepersecondvariance", &Config::rotatePerSecondVariance, Radians, Radians);
    addColor("startcolor", &Config::startColor);
    addColor("startcolorvariance", &Config::startColorVariance);
    addColor("finishcolor", &Config::endColor);
    addColor("finishcolorvariance", &Config::endColorVariance);
    // No duration turns looping off: that is for whoever uses the settings.
    add("duration", &Config::defaultDuration);
    all.push_back({"emittertype", "value", [](Config& config, float value) {
                       // Only what truncates to 1 is radial: 1.9 is, while 0 and 2 give gravity.
                       const bool radial = std::trunc(value) == 1;
                       config.emitterType = radial ? Config::EmitterType::RADIAL : Config::EmitterType::GRAVITY;
                   }});
    all.push_back({"maxparticles", "value", [](Config& config, float value) {
                       // The clamp comes before the cast because casting a float beyond the range
                       // of int is undefined. 250.7 becomes 250, and `SetParticle2DConfigVO` later
                       // narrows the count to its own limits.
                       config.maxParticles = static_cast<int>(std::floor(std::clamp(value, -1e9f, 1e9f)));
                   }});
    return all;
}

const std::vector<Setting>& AllSettings() {
    static const std::vector<Setting> ALL = ListSettings();
    return ALL;
}

float Number(const Setting& setting, std::string_view text) {
    if (const std::optional<float> number = ParseFloat(text)) return *number;
    throw std::runtime_error(fmt::format("the {} of {} is no number: \"{}\"", setting.part, setting.name, text));
}

/// The root at `path`, all of whose children are elements.
pugi::xml_node ReadRoot(pugi::xml_document& document, std::string_view text, const char* path) {
    // pugixml drops comments unless this flag is set, and the check below would then let them
    // through. The nodes are handles into `document`, so the caller must keep it alive while it
    // uses the root.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed) throw std::runtime_error(fmt::format("the particle file is no XML: {}", parsed.description()));
    const pugi::xml_node root = document.first_element_by_path(path);
    if (!root) throw std::runtime_error(fmt::format("the particle file has no {}", path));
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element)
            throw std::runtime_error(fmt::format("{} may hold only elements", path));
    }
    return root;
}

}  // namespace

Particle2DConfig PexConfig::ParsePexConfig(std::string_view text) {
    Config config;
    pugi::xml_document document;
    // Lowering the whole text makes root, element and attribute names match the table. The lowered
    // copy may be temporary, as `load_buffer` copies it into the document.
    for (const pugi::xml_node& child : ReadRoot(document, Lowercase(text), "particleemitterconfig")) {
        for (const Setting& setting : AllSettings()) {
            // The search goes on after a match because one element can feed several rows:
            // `gravity` fills two and a colour four.
            if (setting.name != child.name()) continue;
            setting.set(config, setting.fromPex(Number(setting, child.attribute(setting.part.c_str()).value())));
        }
    }
    return config;
}

Particle2DConfig PlistConfig::ParsePlistConfig(std::string_view text) {
    Config config;
    pugi::xml_document document;
    for (const pugi::xml_node& child : ReadRoot(document, text, "plist/dict")) {
        // Values are siblings of their keys, so the loop meets them too and passes over them here.
        // A key at the very end has no value and is skipped.
        if (Lowercase(child.name()) != "key" || !child.next_sibling()) continue;
        const std::string key = Lowercase(child.text().get());
        for (const Setting& setting : AllSettings()) {
            // The row for the `x` of `gravity` is looked up as "gravityx", and the one for `speed`
            // as just "speed". A value is parsed only after a match, so an unknown key may hold
            // text.
            if (key != (setting.part == "value" ? setting.name : setting.name + setting.part)) continue;
            setting.set(config, setting.fromPlist(Number(setting, child.next_sibling().text().get())));
        }
    }
    return config;
}

BlendFactor PexConfig::GetBlendFunc(int code) {
    switch (code) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 0x300: return BlendFactor::SrcColor;
        case 0x301: return BlendFactor::OneMinusSrcColor;
        case 0x303: return BlendFactor::OneMinusSrcAlpha;
        case 0x304: return BlendFactor::DstAlpha;
        case 0x305: return BlendFactor::OneMinusDstAlpha;
        case 0x306: return BlendFactor::DstColor;
        case 0x307: return BlendFactor::OneMinusDstColor;
        // The OpenGL code for source alpha, 0x302, has no case of its own and ends here with the
        // unknown ones.
        default: return BlendFactor::SrcAlpha;
    }
}

}  // namespace corallune
