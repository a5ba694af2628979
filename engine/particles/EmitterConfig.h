// What a particle emitter does, as a particle property list describes it.
#pragma once

#include "engine/base/Types.h"

#include <string>

namespace stage {

class PlistValue;

// A value and how far each particle may stray from it either way (uniformly).
struct Varying {
    float value = 0;
    float variance = 0;
};

struct VaryingColor {
    Color4F value{1, 1, 1, 1};
    Color4F variance{0, 0, 0, 0};
};

struct EmitterConfig {
    enum class Mode { GRAVITY = 0, RADIUS = 1 };

    int maxParticles = 0;
    float duration = -1;     // seconds; -1 emits for ever
    float emissionRate = 0;  // particles per second; maxParticles / lifespan unless the file says
    Mode mode = Mode::GRAVITY;

    Varying lifespan;           // seconds
    Varying angle;              // degrees, counter-clockwise from +x
    Varying startSize;          // diameter in design units
    Varying finishSize{-1, 0};  // -1: keep the start size
    Varying rotationStart;      // degrees, clockwise like nodes
    Varying rotationEnd;
    VaryingColor startColor;
    VaryingColor finishColor{{1, 1, 1, 0}, {0, 0, 0, 0}};  // fades out unless told otherwise
    Vec2 sourcePosition;                                   // where the node starts (the node's position then moves it)
    Vec2 sourcePositionVariance;

    // Gravity mode: particles fly off at `speed` and accelerate.
    Vec2 gravity;
    Varying speed;
    Varying radialAcceleration;      // away from the source
    Varying tangentialAcceleration;  // counter-clockwise around it

    // Radius mode: particles circle the source while their radius goes from max to min.
    Varying maxRadius;
    Varying minRadius;
    Varying rotatePerSecond;  // degrees, counter-clockwise

    // The file's GL factors, meant for straight alpha (our colours are premultiplied; see blendFunc()).
    int blendSource = blend::SRC_ALPHA;
    int blendDestination = blend::ONE_MINUS_SRC_ALPHA;
    std::string textureFileName;

    // The factors to draw with premultiplied textures and colours: a source factor of
    // SRC_ALPHA would apply alpha twice, so it becomes ONE.
    BlendFunc blendFunc() const;

    // Reads the usual keys of a particle dict; absent keys keep the defaults above, and values
    // that are not finite numbers count as absent.
    static EmitterConfig fromPlist(const PlistValue& dict);
};

}  // namespace stage
