// Emitter settings from a property list.
#include "engine/particles/EmitterConfig.h"

#include "engine/base/Log.h"
#include "engine/io/Plist.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace stage {
namespace {

// More particles than this in one system is a broken file, not an effect.
constexpr int kMaxParticlesLimit = 10000;

void warnOutOfRange(const std::string& key, double value)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point a point, whatever the global locale is.
    text.imbue(std::locale::classic());
    text << "particle setting \"" << key << "\" = " << value << " is out of range; its default is used";
    // The key holds the whole text, so another bad value of the same setting gets its own warning.
    log::warnOnce("particle-range:" + key + text.str(), text.str());
}

// A number that a float holds; anything else (infinite, NaN, beyond float) is the default.
float number(const PlistValue& dict, const std::string& key, float fallback)
{
    const double value = dict.numberAt(key, fallback);
    // Checked while still a double: a value such as 1e39 is finite here, but converting it to
    // float would be undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        warnOutOfRange(key, value);
        return fallback;
    }
    return static_cast<float>(value);
}

// A GL blend factor: zero, one, or one of the source/destination colour and alpha factors.
int blendFactor(const PlistValue& dict, const std::string& key, int fallback)
{
    const double value = dict.numberAt(key, fallback);
    // A fraction inside the range is refused by the floor test, and NaN fails each comparison, so
    // the cast below only sees whole, known factors.
    const bool known = value == blend::ZERO || value == blend::ONE ||
                       (value >= blend::SRC_COLOR && value <= blend::ONE_MINUS_DST_COLOR && value == std::floor(value));
    if (!known) {
        warnOutOfRange(key, value);
        return fallback;
    }
    return static_cast<int>(value);
}

Varying varying(const PlistValue& dict, const std::string& key, const Varying& fallback)
{
    // "speed" is read together with "speedVariance"; either may be absent and then takes its own
    // fallback.
    return {number(dict, key, fallback.value), number(dict, key + "Variance", fallback.variance)};
}

Color4F color(const PlistValue& dict, const std::string& prefix, const Color4F& fallback)
{
    // The prefix may itself end in "Variance": "startColorVariance" reads "startColorVarianceRed"
    // and so on.
    return {number(dict, prefix + "Red", fallback.r), number(dict, prefix + "Green", fallback.g),
            number(dict, prefix + "Blue", fallback.b), number(dict, prefix + "Alpha", fallback.a)};
}

}  // namespace

BlendFunc EmitterConfig::blendFunc() const
{
    // Only a source of SRC_ALPHA is replaced; other pairs, such as additive ones with ONE, pass
    // through as the file gave them.
    return {blendSource == blend::SRC_ALPHA ? blend::ONE : blendSource, blendDestination};
}

EmitterConfig EmitterConfig::fromPlist(const PlistValue& dict)
{
    EmitterConfig c;  // its defaults stand in for absent keys
    const float maxParticles = number(dict, "maxParticles", 0);
    // Clamped as a float before the cast, so a huge value becomes the limit and a negative one 0;
    // 2.7 is cut to 2.
    c.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, static_cast<float>(kMaxParticlesLimit)));
    c.duration = number(dict, "duration", c.duration);
    // Any negative duration means endless; 0 stays 0, which ends emission after the first update.
    if (c.duration < 0) c.duration = -1;
    c.mode = number(dict, "emitterType", 0) == 1 ? Mode::RADIUS : Mode::GRAVITY;

    c.lifespan = varying(dict, "particleLifespan", c.lifespan);
    // A negative lifespan would turn the default emission rate below negative, so it counts as 0.
    c.lifespan.value = std::max(0.0f, c.lifespan.value);
    c.angle = varying(dict, "angle", c.angle);
    c.startSize = varying(dict, "startParticleSize", c.startSize);
    c.finishSize = varying(dict, "finishParticleSize", c.finishSize);
    c.rotationStart = varying(dict, "rotationStart", c.rotationStart);
    c.rotationEnd = varying(dict, "rotationEnd", c.rotationEnd);
    c.startColor = {color(dict, "startColor", c.startColor.value),
                    color(dict, "startColorVariance", c.startColor.variance)};
    c.finishColor = {color(dict, "finishColor", c.finishColor.value),
                     color(dict, "finishColorVariance", c.finishColor.variance)};
    c.sourcePosition = {number(dict, "sourcePositionx", 0), number(dict, "sourcePositiony", 0)};
    c.sourcePositionVariance = {number(dict, "sourcePositionVariancex", 0), number(dict, "sourcePositionVariancey", 0)};

    c.gravity = {number(dict, "gravityx", 0), number(dict, "gravityy", 0)};
    c.speed = varying(dict, "speed", c.speed);
    c.radialAcceleration = varying(dict, "radialAcceleration", c.radialAcceleration);
    c.tangentialAcceleration = varying(dict, "tangentialAcceleration", c.tangentialAcceleration);

    c.maxRadius = varying(dict, "maxRadius", c.maxRadius);
    c.minRadius = varying(dict, "minRadius", c.minRadius);
    c.rotatePerSecond = varying(dict, "rotatePerSecond", c.rotatePerSecond);

    c.blendSource = blendFactor(dict, "blendFuncSource", c.blendSource);
    c.blendDestination = blendFactor(dict, "blendFuncDestination", c.blendDestination);
    c.textureFileName = dict.stringAt("textureFileName");

    // -1 stands for an absent key, and a negative rate in the file is treated the same way.
    const float rate = number(dict, "emissionRate", -1);
    if (rate >= 0) {
        c.emissionRate = rate;
    } else {
        // Enough births to keep the system full: 200 particles living 4 seconds give 50 a second.
        // With no lifespan to divide by, the rate is maxParticles a second. Both fields must be
        // final before this point.
        c.emissionRate = c.lifespan.value > 0 ? static_cast<float>(c.maxParticles) / c.lifespan.value
                                              : static_cast<float>(c.maxParticles);
    }
    return c;
}

}  // namespace stage
