#pragma once

#include "core/constants/character.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

class JsonReader;
struct GenericReward;

struct WorldPointsInfo {
    // Counted from 1.
    int WorldId = 0;
    int TargetPointsToEarnReward = 0;
    int RewardAmountMin = 0;
    int RewardAmountMax = 0;
    RECORD(WorldPointsInfo, WorldId, TargetPointsToEarnReward, RewardAmountMin, RewardAmountMax)

    void FromJson(const JsonReader& json);
};

// A counter that one hero's won battles fill, and that pays a reward each time it reaches its target.
struct AdventurePointsConfig : Asset {
    QString Id;
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    Ref<vellmoor::GenericReward> GenericReward;
    std::vector<WorldPointsInfo> WorldPointsInfos;
    // Paid for the hero's first won battles, one entry a battle.
    std::vector<int> OnboardingAmount;
    RECORD(AdventurePointsConfig, Id, Character, GenericReward, WorldPointsInfos, OnboardingAmount)

    std::optional<WorldPointsInfo> GetWorldPointsInfo(int world) const;
    // The next onboarding amount, if one is left.
    std::optional<int> NextOnboardingAmount() const;
    // Uses up the next onboarding amount, if one is left.
    std::optional<int> CheckAndUpdateOnboardingItem() const;
};

// A counter's row in the save: the points gathered and not yet paid out.
struct AdventurePointsDao {
    // Writes the points column of one counter's row.
    static Task<> UpdatePoints(const QString& id, int newPoints);

    QString Id;
    int Points = 0;
    RECORD(AdventurePointsDao, Id, Points)
    PRIMARY_KEY(Id)
};

// The points that an encounter adds to a counter.
struct AdventurePointsAmount {
    Ref<vellmoor::AdventurePointsConfig> AdventurePointsConfig;
    int Amount = 0;
    RECORD(AdventurePointsAmount, AdventurePointsConfig, Amount)
};

}  // namespace vellmoor
