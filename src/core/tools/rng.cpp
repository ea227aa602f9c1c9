/*
 * Turns uniform draws from Range into chances and weighted choices.
 */
#include "core/tools/rng.h"

namespace vellmoor {

bool Rng::ChanceIn100(int chance) {
    return ChanceIn(chance, 100);
}

bool Rng::ChanceIn(int chance, int total) {
    // The draw runs from 0 to total - 1, so a chance of 0 never succeeds and one equal to a
    // positive total does.
    return Range(0, total) < chance;
}

bool Rng::Chance(float normalisedChance) {
    return Range(0.0f, 1.0f) < normalisedChance;
}

bool Rng::CoinFlip() {
    return Chance(0.5f);
}

int Rng::ChooseIndexInWeightedChances(const std::vector<int>& weights) {
    const qint64 sum = std::accumulate(weights.begin(), weights.end(), qint64{0});
    // Weights 2, 0, 3 give a draw from 1 to 5: 1 and 2 choose index 0, 3 to 5 choose index 2.
    // Starting at 1 keeps a weight of 0 from being chosen.
    qint64 draw = 1 + Range(0, static_cast<int>(std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max())));
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] >= draw) return index;
        draw -= weights[index];
    }
    return -1;
}

float RandomBetween(QPointF range) {
    const auto [low, high] = std::minmax({range.x(), range.y()});
    return Rng::Range(static_cast<float>(low), static_cast<float>(high));
}

}  // namespace vellmoor
