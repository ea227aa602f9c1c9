/*
 * Next advances a 64-bit state and mixes it, and the ranges are cut from its result. The free
 * functions draw from `shared`, so the order of their calls decides what each one gets.
 */
#include "platform/system/random.h"

#include <algorithm>

namespace vellmoor {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first: from the lowest int to the highest, the difference would overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // The top 24 bits over their highest value, 16777215, give a fraction from 0 to 1 inclusive.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    const double fraction = static_cast<double>(Next() >> 40) / kSteps;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

namespace Random {
namespace {

RandomGenerator shared(0);
RandomGenerator independent(1);

}  // namespace

void Seed(int seed) {
    shared = RandomGenerator(seed);
}

int Range(int min, int maxExclusive) {
    return shared.Range(min, maxExclusive);
}

float Range(float min, float max) {
    return shared.Range(min, max);
}

RandomGenerator& Independent() {
    return independent;
}

void Reset(std::int64_t seed) {
    shared = RandomGenerator(seed);
    // The complement always differs from the seed, so the streams start in different states.
    independent = RandomGenerator(~seed);
}

}  // namespace Random
}  // namespace vellmoor
