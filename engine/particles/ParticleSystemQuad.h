// A particle emitter node: particles born, moved and faded by an EmitterConfig, drawn as textured quads.
#pragma once

#include "engine/particles/EmitterConfig.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace stage {

class ParticleSystemQuad : public Node {
public:
    // Where living particles are kept when the emitter moves.
    enum class PositionType {
        FREE,      // in the world: they stay where they were born
        RELATIVE,  // in the parent: they follow the parent but not the emitter's own moves
        GROUPED    // in the emitter: they move with it
    };

    // Loads through the search paths. A missing or broken file gives one warning and an empty
    // system that finishes at once (so one set to remove itself does).
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithConfig(const EmitterConfig& config);
    bool init() override;
    bool initWithConfig(const EmitterConfig& config);

    // Stops emitting; the living particles play out.
    void stopSystem();
    // Starts again from the beginning, with no particles.
    void resetSystem();
    // Emitting (the duration has not run out and it was not stopped).
    bool isActive() const { return _active; }
    size_t getParticleCount() const { return _particles.size(); }
    // Not emitting and no particle left.
    bool isFinished() const { return !_active && _particles.empty(); }

    // Leaves its parent when finished.
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    // Seconds to emit for; -1 for ever.
    void setDuration(float seconds) { _config.duration = seconds < 0 ? -1 : seconds; }
    float getDuration() const { return _config.duration; }
    // The most particles alive at once.
    void setTotalParticles(int count);
    int getTotalParticles() const { return _config.maxParticles; }
    void setEmissionRate(float perSecond) { _config.emissionRate = perSecond > 0 ? perSecond : 0; }
    float getEmissionRate() const { return _config.emissionRate; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }

    void setTexture(Texture* texture) { _texture = texture; }
    Texture* getTexture() const { return _texture.get(); }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    const EmitterConfig& getConfig() const { return _config; }
    // The particle file it was loaded from; empty when made from a config.
    const std::string& getFileName() const { return _fileName; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity) override;
    const char* getTypeName() const override { return "ParticleSystem"; }

private:
    struct Particle {
        Vec2 position;  // in the emitter's space, before the position-type offset
        Vec2 birthOrigin;
        Color4F color, colorDelta;
        float size = 0, sizeDelta = 0;
        float rotation = 0, rotationDelta = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 velocity;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, radiusDelta = 0;
    };

    void emitParticle();
    void advance(Particle& p, float dt) const;
    // Where the emitter's origin is in the space its position type keeps particles in.
    Vec2 originInTrackedSpace() const;

    EmitterConfig _config;
    PositionType _positionType = PositionType::FREE;
    RefPtr<Texture> _texture;
    BlendFunc _blendFunc = BlendFunc::normal();
    std::vector<Particle> _particles;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    std::string _fileName;
    float _elapsed = 0;
    float _emitCounter = 0;  // time since the last birth
    bool _starting = true;   // the first birth is due at once
};

}  // namespace stage
