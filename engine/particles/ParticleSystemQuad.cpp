// Particle simulation: emission at a steady rate, per-particle motion in gravity or radius mode,
// and one quad per particle. Every random draw comes from the engine's seedable source, in a
// fixed order, so a seeded run repeats exactly.
#include "engine/particles/ParticleSystemQuad.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// Runs a particle system from an EmitterConfig: update() emits births that are due, ages and moves
// the living particles and drops the dead, and draw() turns what is left into quads. Both work on
// _particles, whose positions are relative to the emitter; birthOrigin records where the emitter
// was at each birth, so draw() can leave particles behind when it moves. emitParticle() fixes a
// particle's rates of change once, and advance() then applies them without drawing random numbers.
// stopSystem() ends only emission, while resetSystem() also clears the particles and starts the
// clock again.
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

// A value of 10 with variance 2 gives 8 to 12. A number is drawn even when the variance is 0, so
// the count of draws does not depend on it.
float vary(const Varying& v) { return v.value + v.variance * Random::global().nextMinus1To1(); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color4F varyColor(const VaryingColor& c)
{
    // Braces evaluate from left to right, which fixes the order of the draws: red, green, blue,
    // alpha.
    return {clamp01(vary({c.value.r, c.variance.r})), clamp01(vary({c.value.g, c.variance.g})),
            clamp01(vary({c.value.b, c.variance.b})), clamp01(vary({c.value.a, c.variance.a}))};
}

// What a file that cannot be read turns into: nothing to emit, finished after its first frame.
EmitterConfig emptyConfig()
{
    EmitterConfig config;
    config.maxParticles = 0;
    config.duration = 0;
    config.emissionRate = 0;
    return config;
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    EmitterConfig config = emptyConfig();
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);  // warns when missing
    if (!path.empty()) {
        std::string error;
        const PlistValue plist = readPlistFile(path, &error);
        if (plist.type == PlistValue::Type::Dict) {
            config = EmitterConfig::fromPlist(plist);
            if (config.textureFileName.empty())
                log::warnOnce("particle-texture:" + path, "particle file \"" + plistFile + "\" names no texture");
        } else {
            if (error.empty()) error = "it holds no dict";
            log::warnOnce("particle-file:" + path, "cannot read particle file \"" + plistFile + "\": " + error);
        }
    }
    // Reached on failure too, with the empty config, so the caller gets a system rather than null.
    ParticleSystemQuad* system = createWithConfig(config);
    system->_fileName = plistFile;
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const EmitterConfig& config)
{
    auto* system = new ParticleSystemQuad();
    system->initWithConfig(config);
    system->autorelease();
    return system;
}

bool ParticleSystemQuad::init() { return initWithConfig(emptyConfig()); }

bool ParticleSystemQuad::initWithConfig(const EmitterConfig& config)
{
    _config = config;
    // A negative count would become enormous when cast to size_t.
    _config.maxParticles = std::max(0, _config.maxParticles);
    setPosition(_config.sourcePosition);
    _blendFunc = _config.blendFunc();
    if (!_config.textureFileName.empty()) _texture = TextureCache::getInstance()->addImage(_config.textureFileName);
    _particles.reserve(static_cast<size_t>(_config.maxParticles));
    return true;
}

void ParticleSystemQuad::onEnter()
{
    Node::onEnter();
    scheduleUpdate();  // again after a cleanup took it away
}

void ParticleSystemQuad::stopSystem()
{
    // Living particles are left to finish their lives.
    _active = false;
    _emitCounter = 0;
}

void ParticleSystemQuad::resetSystem()
{
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    // Makes the next update() give birth at once instead of waiting one interval.
    _starting = true;
    _particles.clear();
}

void ParticleSystemQuad::setTotalParticles(int count)
{
    _config.maxParticles = std::max(0, count);
    // Births are appended, so shrinking drops the youngest particles. The emission rate stays as
    // it was.
    if (_particles.size() > static_cast<size_t>(_config.maxParticles))
        _particles.resize(static_cast<size_t>(_config.maxParticles));
}

Vec2 ParticleSystemQuad::originInTrackedSpace() const
{
    // The emitter's own origin in the space its particles stay fixed to: the world, the parent, or
    // the emitter itself, where it is always zero.
    switch (_positionType) {
    case PositionType::FREE: return getNodeToWorldTransform().apply({0, 0});
    case PositionType::RELATIVE: return getNodeToParentTransform().apply({0, 0});
    case PositionType::GROUPED: break;
    }
    return {0, 0};
}

void ParticleSystemQuad::emitParticle()
{
    Particle p;
    p.timeToLive = std::max(0.0f, vary(_config.lifespan));
    // Keeps the divisions below from dividing by zero; a particle with no lifetime is erased in
    // the update that emitted it.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.position = {_config.sourcePositionVariance.x * Random::global().nextMinus1To1(),
                  _config.sourcePositionVariance.y * Random::global().nextMinus1To1()};

    p.color = varyColor(_config.startColor);
    const Color4F end = varyColor(_config.finishColor);
    // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.0f, vary(_config.startSize));
    // Exactly -1 keeps the start size and skips the draw, so this setting shifts the random
    // numbers that follow.
    const float endSize = _config.finishSize.value == -1 ? p.size : std::max(0.0f, vary(_config.finishSize));
    p.sizeDelta = (endSize - p.size) / life;

    p.rotation = vary(_config.rotationStart);
    p.rotationDelta = (vary(_config.rotationEnd) - p.rotation) / life;

    p.birthOrigin = originInTrackedSpace();
    const float angle = vary(_config.angle) * kRadiansPerDegree;
    if (_config.mode == EmitterConfig::Mode::GRAVITY) {
        const float speed = vary(_config.speed);
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAcceleration = vary(_config.radialAcceleration);
        p.tangentialAcceleration = vary(_config.tangentialAcceleration);
    } else {
        p.radius = std::max(0.0f, vary(_config.maxRadius));
        p.radiusDelta = (std::max(0.0f, vary(_config.minRadius)) - p.radius) / life;
        p.angle = angle;
        p.degreesPerSecond = vary(_config.rotatePerSecond);
        // Replaces the scattered position set above; in radius mode the source variance uses up
        // its two draws but has no effect.
        p.position = Vec2(std::cos(angle), std::sin(angle)) * p.radius;
    }
    _particles.push_back(p);
}

void ParticleSystemQuad::advance(Particle& p, float dt) const
{
    if (_config.mode == EmitterConfig::Mode::GRAVITY) {
        Vec2 radial;
        const float distance = p.position.length();
        // At the source itself there is no direction outwards, so both radial and tangential pulls
        // are zero there.
        if (distance > 0) radial = p.position / distance;
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration =
            radial * p.radialAcceleration + tangential * p.tangentialAcceleration + _config.gravity;
        // Velocity changes before position, so this step's acceleration already counts in this
        // step's move.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * kRadiansPerDegree * dt;
        p.radius = std::max(0.0f, p.radius + p.radiusDelta * dt);
        p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
}

void ParticleSystemQuad::update(float dt)
{
    const size_t capacity = static_cast<size_t>(_config.maxParticles);
    if (_active && _config.emissionRate > 0) {
        // Births fall at 0, 1/rate, 2/rate, ... seconds after the start.
        const float interval = 1.0f / _config.emissionRate;
        // With a rate of 10 and a first dt of 0.25, the counter starts at 0.1 and reaches 0.35:
        // three births, for 0, 0.1 and 0.2 seconds, and 0.05 carried over.
        if (_starting) _emitCounter = interval;
        _starting = false;
        // A full system saves up no time, so freed places are not filled by a sudden burst.
        if (_particles.size() < capacity) _emitCounter += dt;
        while (_particles.size() < capacity && _emitCounter >= interval) {
            emitParticle();
            _emitCounter -= interval;
        }
    }
    if (_active) {
        _elapsed += dt;
        // Tested after emission, so even a duration of 0 gets one round of births.
        if (_config.duration >= 0 && _elapsed >= _config.duration) stopSystem();
    }

    for (Particle& p : _particles) {
        // Newborn particles age by the whole dt as well.
        p.timeToLive -= dt;
        if (p.timeToLive > 0) advance(p, dt);
    }
    // Stable, so particles keep their drawing order as others die.
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0; });

    // Kept last, because leaving the parent may free this object.
    if (isFinished() && _autoRemoveOnFinish && getParent()) removeFromParent();
}

void ParticleSystemQuad::draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity)
{
    if (!_texture || _texture->isEmpty() || _particles.empty() || displayedOpacity == 0) return;

    // Particles born elsewhere are drawn back where they were born, undoing the emitter's move
    // since then (expressed in the emitter's own axes).
    Affine toTracked;
    if (_positionType == PositionType::FREE) toTracked = getNodeToWorldTransform();
    if (_positionType == PositionType::RELATIVE) toTracked = getNodeToParentTransform();
    const Vec2 origin = toTracked.apply({0, 0});
    Affine back = toTracked.inverse();
    // Only the turn and scale are undone, as back is applied to an offset. Born at (100, 0) with
    // an unturned emitter now at (130, 0), a particle is shifted by (-30, 0).
    back.tx = back.ty = 0;

    for (const Particle& p : _particles) {
        const Vec2 centre =
            _positionType == PositionType::GROUPED ? p.position : p.position + back.apply(p.birthOrigin - origin);
        const float half = p.size * 0.5f;
        const float radians = -p.rotation * kRadiansPerDegree;  // clockwise, as nodes turn
        // Half the size is already folded in here, so corner() turns and scales in one step.
        const float cs = std::cos(radians) * half, sn = std::sin(radians) * half;
        // Corner (±1, ±1) turned by the rotation and scaled by half the size.
        auto corner = [&](float x, float y) {
            return world.apply({centre.x + x * cs - y * sn, centre.y + x * sn + y * cs});
        };

        // Alpha runs from 0 to 255 and multiplies the colours, which makes them premultiplied. Red
        // 0.5 at alpha 0.5 and full opacity gives 63.75, rounded to 64. Clamping matters because a
        // long step can carry a colour past its end value.
        const float alpha = clamp01(p.color.a) * static_cast<float>(displayedOpacity);
        const Color4B color{static_cast<uint8_t>(clamp01(p.color.r) * alpha + 0.5f),
                            static_cast<uint8_t>(clamp01(p.color.g) * alpha + 0.5f),
                            static_cast<uint8_t>(clamp01(p.color.b) * alpha + 0.5f),
                            static_cast<uint8_t>(alpha + 0.5f)};
        const Vec2 bl = corner(-1, -1), br = corner(1, -1), tl = corner(-1, 1), tr = corner(1, 1);
        // The texture's v is 1 at the bottom corners, as images keep their top row first.
        const QuadVertex quad[4] = {
            {bl.x, bl.y, 0, 1, color},
            {br.x, br.y, 1, 1, color},
            {tl.x, tl.y, 0, 0, color},
            {tr.x, tr.y, 1, 0, color},
        };
        renderer.drawQuad(_texture.get(), quad, _blendFunc);
    }
}

}  // namespace stage
