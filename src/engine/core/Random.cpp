/*
 * Draws numbers by stepping a 64-bit counter and mixing its bits, and builds the ranged draws on
 * that step; the global generator lives for one run and starts from the random device until it is
 * seeded.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct GlobalGenerator {
    RandomGenerator generator{std::random_device()()};
};

}  // namespace

// A counter run through a bit mixer, so that neighbouring seeds give unrelated sequences.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Below(int bound) {
    return bound > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(bound)) : 0;
}

int RandomGenerator::Range(int min, int max) {
    // With max below min the draw counts downwards: Range(5, 2) gives 5, 4 or 3.
    return max >= min ? min + Below(max - min) : min - Below(min - max);
}

float RandomGenerator::Range(float min, float max) {
    // A float holds every integer up to 2^24 exactly, so the quotient stays below 1.
    constexpr int kSteps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Below(kSteps)) / kSteps);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
    // Area grows with the square of the radius; without the root the points would crowd the
    // centre.
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

RandomGenerator& Random() {
    return PerRun<GlobalGenerator>().generator;
}

void SeedRandom(std::uint64_t seed) {
    Random() = RandomGenerator(seed);
}

}  // namespace engine
