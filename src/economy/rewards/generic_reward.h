#pragma once

#include "economy/rewards/generic_reward_amount.h"
#include "economy/rewards/rewards_animation_cache_data.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

struct ChestProvider;

// Something that a feature pays, in any amount.
struct GenericReward : Asset {
    // Grants the reward and describes what was granted.
    virtual Task<RewardsAnimationCacheData> GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                         QString sourceNameOverride) const = 0;
    // Describes the reward as it is shown before it is granted.
    virtual Task<RewardsAnimationCacheData> GetAnimationCacheData(int amount) const = 0;
    // Grants the reward before it returns, told whether random tokens may go to any hero, which is what a grant would
    // otherwise wait for. A reward that must wait for more, such as a chest to draw, throws.
    virtual RewardsAnimationCacheData GiveAtOnce(int amount, AnalyticsSourceType source, QString sourceNameOverride,
                                                 bool hasSeveralHeroes) const;
};

// Whether random tokens may go to any hero rather than to the swordsman alone.
Task<bool> HasSeveralHeroes();

// Soft or hard currency, energy, fame or chest keys.
struct CurrencyReward : GenericReward {
    Credits CreditReward = Credits::None;
    RECORD(CurrencyReward, CreditReward)

    Task<RewardsAnimationCacheData> GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                 QString sourceNameOverride) const override;
    Task<RewardsAnimationCacheData> GetAnimationCacheData(int amount) const override;
    RewardsAnimationCacheData GiveAtOnce(int amount, AnalyticsSourceType source, QString sourceNameOverride,
                                         bool hasSeveralHeroes) const override;
};

struct EquipTokenReward : GenericReward {
    EquipTokenGenericType TokenType = EquipTokenGenericType::RandomEquipToken;
    RECORD(EquipTokenReward, TokenType)

    Task<RewardsAnimationCacheData> GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                 QString sourceNameOverride) const override;
    Task<RewardsAnimationCacheData> GetAnimationCacheData(int amount) const override;
    RewardsAnimationCacheData GiveAtOnce(int amount, AnalyticsSourceType source, QString sourceNameOverride,
                                         bool hasSeveralHeroes) const override;
};

// Equipment chests, each drawn on its own.
struct ChestReward : GenericReward {
    Ref<ChestProvider> Provider;
    RECORD(ChestReward, Provider)

    Task<RewardsAnimationCacheData> GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                 QString sourceNameOverride) const override;
    Task<RewardsAnimationCacheData> GetAnimationCacheData(int amount) const override;
    Task<GachaBoxRarity> GetChestRarity() const;
};

}  // namespace vellmoor
