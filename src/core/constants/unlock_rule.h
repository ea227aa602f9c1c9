#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// A point of campaign progress: the one that a feature requires, or the one that a hero has reached.
struct UnlockRule {
    static constexpr int kAnyBattle = -1;

    // Counted from 1.
    int WorldIndex = 0;
    // Counted from 0.
    int BattleIndex = 0;
    RECORD(UnlockRule, WorldIndex, BattleIndex)

    // World first, then battle. kAnyBattle on the right-hand side equals every battle.
    int CompareTo(const UnlockRule& other) const {
        if (WorldIndex != other.WorldIndex) return WorldIndex < other.WorldIndex ? -1 : 1;
        if (other.BattleIndex == kAnyBattle || BattleIndex == other.BattleIndex) return 0;
        return BattleIndex < other.BattleIndex ? -1 : 1;
    }

    // Whether this progress is enough for the required rule.
    bool IsFulfilledBy(const UnlockRule& required) const { return CompareTo(required) >= 0; }
    bool IsEqual(const UnlockRule& other) const { return CompareTo(other) == 0; }
};

}  // namespace vellmoor
