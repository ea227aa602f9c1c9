#pragma once

#include <QPointF>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/system/error.h"
#include "platform/system/random.h"

namespace vellmoor {

// Every draw of the game's code. The rules share one stream, so that a seed repeats a run; Independent() is the
// stream for identifiers, fresh seeds and decoration, which must not move it.
namespace Rng {

// Range's upper end is excluded for whole numbers (an empty range gives its lower end) and included for floats.
using Random::Independent;
using Random::Range;
using Random::Seed;

bool ChanceIn100(int chance);
bool ChanceIn(int chance, int total);
bool Chance(float normalisedChance);
bool CoinFlip();

// -1 when no weight is positive.
int ChooseIndexInWeightedChances(const std::vector<int>& weights);

// An empty value, without a draw, when the lists differ in length.
template <class T>
T ChooseOptionWithWeightedChances(const std::vector<T>& options, const std::vector<int>& weights) {
    if (options.size() != weights.size()) return {};
    const int index = ChooseIndexInWeightedChances(weights);
    if (index < 0) throw Error("No option has a positive weight");
    return options[index];
}

}  // namespace Rng

// Between x and y, whichever is the smaller.
float RandomBetween(QPointF range);

// These two give an empty value for an empty list.
template <class List>
typename List::value_type GetRandom(const List& list) {
    if (list.empty()) return {};
    return list[Rng::Range(0, static_cast<int>(list.size()))];
}

template <class List>
typename List::value_type GetRandomAndRemoveFromList(List& list) {
    if (list.empty()) return {};
    const auto chosen = list.begin() + Rng::Range(0, static_cast<int>(list.size()));
    auto element = std::move(*chosen);
    list.erase(chosen);
    return element;
}

// A shuffled copy, ordered by one random key for each element.
template <class List>
[[nodiscard]] List Shuffle(const List& list) {
    using Limits = std::numeric_limits<int>;
    std::vector<std::pair<int, int>> keys;
    for (int index = 0; index < std::ssize(list); ++index)
        keys.emplace_back(Rng::Range(Limits::min(), Limits::max()), index);
    std::ranges::sort(keys);
    List shuffled;
    for (const auto& [key, index] : keys) shuffled.push_back(list[index]);
    return shuffled;
}

}  // namespace vellmoor
