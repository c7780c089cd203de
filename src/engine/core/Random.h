#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A small generator whose sequence depends on the seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    // In [0, bound); 0 when the bound is not positive.
    int Below(int bound);
    // In [min, max); min when they are equal. With max below min, in (max, min].
    int Range(int min, int max);
    // Between min and max.
    float Range(float min, float max);
    float Value() { return Range(0.f, 1.f); }
    Vec2 InsideUnitCircle();
    // For a generator of its own, whose sequence then follows from this one's.
    std::uint64_t Seed() { return Next(); }

private:
    std::uint64_t Next();
    std::uint64_t state_;
};

// The global generator: `Random().Range(0, 4)`.
RandomGenerator& Random();
void SeedRandom(std::uint64_t seed);

}  // namespace engine
