// A seeded random source for the art: the same seed draws the same picture on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace assetgen::kit {

class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ULL) {}
    // Seeded from a name, so each recipe gets its own stable stream without a seed table.
    explicit Rng(const std::string& name) : Rng(hashName(name)) {}

    uint64_t next()
    {
        // splitmix64: tiny, fast and with no platform-dependent distributions.
        uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }

    static uint64_t hashName(const std::string& name)
    {
        uint64_t h = 1469598103934665603ULL;
        for (unsigned char c : name) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        return h;
    }

private:
    uint64_t _state;
};

}  // namespace assetgen::kit
