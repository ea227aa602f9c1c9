/*
 * Draws a position from a list of amounts, favouring those that have fallen behind by sorting
 * positions by amount and trying the catch-up rules on the lowest.
 */
#include "economy/equip_token_draw.h"

#include "core/tools/rng.h"
#include "platform/system/error.h"

namespace vellmoor {

int DrawWithCatchUp(const std::vector<qint64>& amounts, const std::vector<CatchUpRule>& rules) {
    if (amounts.empty()) throw Error("There is nothing to draw a token from");

    // Sorted by plain exchanges, which settles the order of equal amounts the same way everywhere.
    std::deque<int> entries(amounts.size());
    std::iota(entries.begin(), entries.end(), 0);
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        for (auto second = first + 1; second != entries.end(); ++second) {
            if (amounts[*first] > amounts[*second]) std::iter_swap(first, second);
        }
    }

    // When nothing has been received yet, the rules are skipped, which also avoids dividing by
    // zero.
    if (const auto highest = static_cast<float>(amounts[entries.back()]); highest != 0) {
        // The gap is measured once, before any entry drops out. With amounts {10, 40, 20} it is
        // 75. Under rules {50, 30} and {20, 60}, a roll of 45 misses the first, which removes
        // position 0, and meets the second, which gives position 2.
        const float gap = (1 - static_cast<float>(amounts[entries.front()]) / highest) * 100;
        const float roll = Rng::Range(0.0f, 100.0f);
        for (const CatchUpRule& rule : rules) {
            if (gap < rule.Threshold) continue;
            if (roll <= rule.Probability || entries.size() == 1) return entries.front();
            entries.pop_front();
        }
    }
    return entries[Rng::Range(0, static_cast<int>(entries.size()))];
}

}  // namespace vellmoor
