#pragma once
// The program's linear congruential generator: seed 0 at start, never seeded from
// the clock, so the same clicks give the same defender decisions in every run.
#include <cstdint>

namespace kel {

class Random {
public:
    std::uint32_t Seed = 0;

    // A real in [0, 1).
    double Real()
    {
        step();
        return double(Seed) / 4294967296.0;
    }
    // An integer in [0, n).
    int Below(int n)
    {
        step();
        return int((std::uint64_t(Seed) * std::uint64_t(std::uint32_t(n))) >> 32);
    }

private:
    void step() { Seed = Seed * 134775813u + 1u; }
};

} // namespace kel
