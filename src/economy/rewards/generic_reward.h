#pragma once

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
};

// Soft or hard currency, energy, fame or chest keys.
struct CurrencyReward : GenericReward {
    Credits CreditReward = Credits::None;
    RECORD(CurrencyReward, CreditReward)

    Task<RewardsAnimationCacheData> GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                 QString sourceNameOverride) const override;
    Task<RewardsAnimationCacheData> GetAnimationCacheData(int amount) const override;
};

struct EquipTokenReward : GenericReward {
    EquipTokenGenericType TokenType = EquipTokenGenericType::RandomEquipToken;
    RECORD(EquipTokenReward, TokenType)

    Task<RewardsAnimationCacheData> GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                 QString sourceNameOverride) const override;
    Task<RewardsAnimationCacheData> GetAnimationCacheData(int amount) const override;
    // Gives a token of the type at once and tells which; a random token for any hero needs the unlocked heroes.
    static Credits GiveNow(EquipTokenGenericType type, int amount, const AddCurrencyAnalyticsData& data,
                           const std::vector<Character>& unlockedHeroes);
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

struct GenericRewardAmount {
    Ref<vellmoor::GenericReward> GenericReward;
    int Amount = 0;
    RECORD(GenericRewardAmount, GenericReward, Amount)
};

}  // namespace vellmoor
