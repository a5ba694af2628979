// The engine's one uniform 32-bit random source; seedable so runs repeat.
#pragma once

#include <cstdint>

namespace stage {

class Random {
public:
    static Random& global();
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint32_t next();
    // Uniform in [0, 1).
    float nextFloat() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float nextMinus1To1() { return nextFloat() * 2.0f - 1.0f; }

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

// Shorthand for Random::global().next().
inline uint32_t random32() { return Random::global().next(); }

}  // namespace stage
