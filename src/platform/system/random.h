#pragma once

#include <cstdint>

namespace vellmoor {

// A generator that gives the same numbers for a seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed) : state_(static_cast<std::uint64_t>(seed)) {}

    std::uint64_t Next();
    // The upper end is excluded; an empty range gives its lower end.
    int Range(int min, int maxExclusive);
    // Both ends are included.
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

// The generator that the game's rules share.
namespace Random {

void Seed(int seed);
int Range(int min, int maxExclusive);
float Range(float min, float max);

// A second stream for identifiers, fresh seeds and decoration: drawing from it never disturbs the shared one.
RandomGenerator& Independent();

// Seeds both streams. The engine does this once, at start.
void Reset(std::int64_t seed);

}  // namespace Random
}  // namespace vellmoor
