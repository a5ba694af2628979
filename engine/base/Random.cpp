// PCG32: small, fast and with a well-understood period.
#include "engine/base/Random.h"

namespace stage {

Random& Random::global()
{
    static Random instance;
    return instance;
}

void Random::setSeed(uint64_t seed)
{
    _state = 0;
    // The increment must be odd for the generator to reach its full period.
    _inc = (seed << 1u) | 1u;
    next();
    _state += seed;
    next();
}

uint32_t Random::next()
{
    const uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot; masking with 31 turns the shift by 32 at rot 0 into a shift by 0,
    // avoiding undefined behaviour.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace stage
