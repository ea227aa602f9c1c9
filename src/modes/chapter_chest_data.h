#pragma once

#include "core/constants/character.h"
#include "core/constants/unlock_rule.h"
#include "economy/rewards/reward_ids.h"

namespace vellmoor {

// Only Claimed is saved; Claimable is worked out from the hero's record and the chests claimed before.
NAMED_ENUM(ChestState, Locked = 0, Claimable = 1, Claimed = 2);

// One chest of a hero's track: it is reached once the hero's record meets its rule.
struct ChapterChestData {
    // Unique over every hero's track.
    QString Id;
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    vellmoor::UnlockRule UnlockRule;
    std::vector<GenericRewardRemoteConfigEntry> Rewards;
    RECORD(ChapterChestData, Id, Character, UnlockRule, Rewards)
};

// A chest of the track's window and how it stands.
struct ChestDataWithState {
    ChapterChestData data;
    ChestState state = ChestState::Locked;
};

// The remote "ChapterChests": every hero's track, one run of entries a hero, in the order of the track.
struct ChapterChestRemoteConfig {
    static constexpr auto kRemoteKey = "ChapterChests";

    std::vector<ChapterChestData> ChapterChestProgression;
    RECORD(ChapterChestRemoteConfig, ChapterChestProgression)
};

}  // namespace vellmoor
