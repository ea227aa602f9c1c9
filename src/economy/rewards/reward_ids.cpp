/*
 * Translates the reward identifiers of tuning data into currencies, tokens, chest rarities or
 * asset addresses. The first three tables split RewardIdEnum without overlap: every value except
 * None is in exactly one of them. GenericRewardType takes a separate route, where GetAllRewards
 * asks GetBundlePathAndName for each address and loads the asset. No table is kept; each call
 * builds a new map.
 */
#include "economy/rewards/reward_ids.h"

#include "content/archives/required_asset.h"
#include "economy/rewards/generic_reward.h"

namespace vellmoor {

// Keep the result in a variable before comparing find() with end(), since iterators from two calls
// belong to different maps.
std::map<RewardIdEnum, Credits> RewardIdEnumMaps::RewardIdToCurrency() {
    using enum RewardIdEnum;
    return {
        {SC, Credits::SoftCurrency},
        {HC, Credits::HardCurrency},
        {CommonKey, Credits::CommonChestKey},
        {RareKey, Credits::RareChestKey},
        {EquipTokenSwordsmanAtk, Credits::SwordsmanEquipTokenAtk},
        {EquipTokenSwordsmanDef, Credits::SwordsmanEquipTokenDef},
        {EquipTokenSwordsmanHP, Credits::SwordsmanEquipTokenHP},
        {EquipTokenWitchAtk, Credits::WitchEquipTokenAtk},
        {EquipTokenWitchDef, Credits::WitchEquipTokenDef},
        {EquipTokenWitchHP, Credits::WitchEquipTokenHP},
        {DailyFame, Credits::DailyFame},
        {WeeklyFame, Credits::WeeklyFame},
        {Energy, Credits::Energy},
    };
}

std::map<RewardIdEnum, EquipTokenGenericType> RewardIdEnumMaps::RewardIdToGenericToken() {
    using enum RewardIdEnum;
    return {
        {EquipTokenRandom, EquipTokenGenericType::RandomEquipToken},
        {EquipTokenSwordsmanRandom, EquipTokenGenericType::RandomSwordsmanEquipToken},
        {EquipTokenWitchRandom, EquipTokenGenericType::RandomWitchEquipToken},
        {EquipTokenSelectedCharRandom, EquipTokenGenericType::RandomSelectedCharacter},
    };
}

std::map<RewardIdEnum, GachaBoxRarity> RewardIdEnumMaps::RewardIdToGachaBoxRarity() {
    using enum RewardIdEnum;
    return {
        {CommonChest, GachaBoxRarity::Common},
        {UncommonChest, GachaBoxRarity::Uncommon},
        {RareChest, GachaBoxRarity::Rare},
    };
}

// Chests, fame and the tokens for a single stat have no entry, so look up with find(): operator[]
// would add an empty address.
std::map<RewardIdEnum, RewardAssetAddress> RewardIdToPathMap::RewardIdToPath() {
    using enum RewardIdEnum;
    const QString archive = "chaos-challenge/rewards";
    return {
        {SC, {archive, "SCReward"}},
        {HC, {archive, "HCReward"}},
        {CommonKey, {archive, "CommonChestKeyReward"}},
        {RareKey, {archive, "RareChestKeyReward"}},
        {EquipTokenRandom, {archive, "EquipTokenRandomReward"}},
        {EquipTokenSwordsmanRandom, {archive, "EquipTokenSwordsmanReward"}},
        {EquipTokenWitchRandom, {archive, "EquipTokenWitchReward"}},
        {EquipTokenSelectedCharRandom, {archive, "EquipTokenSelectCharReward"}},
        {Energy, {archive, "ChaosPackReward"}},
    };
}

RewardAssetAddress GenericRewardAssetLoader::GetBundlePathAndName(GenericRewardType rewardType) {
    const QString archive = "quest/milestone/reward";
    switch (rewardType) {
        case GenericRewardType::SC:
            return {archive, "ScCurrencyReward"};
        case GenericRewardType::HC:
            return {archive, "HcCurrencyReward"};
        case GenericRewardType::Token:
            return {archive, "EquipTokenReward"};
        case GenericRewardType::CommonKey:
            return {archive, "CommonKeyCurrencyReward"};
        case GenericRewardType::RareKey:
            return {archive, "RareKeyCurrencyReward"};
        case GenericRewardType::ChaoticPackEnergy:
            return {archive, "ChaoticPackCurrencyReward"};
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    throw Error("Requested reward type doesn't exist");
}

// The entries are taken by value so that the coroutine owns them while a load suspends it.
// Repeated types stay separate: SC 50, HC 0, SC 20 gives two rewards, of 50 and 20.
Task<std::vector<GenericRewardAmount>> GenericRewardAssetLoader::GetAllRewards(
    std::vector<GenericRewardRemoteConfigEntry> entries) {
    std::vector<GenericRewardAmount> rewards;
    for (const auto& [type, amount] : entries) {
        // Skipped before the lookup, so a zero entry loads nothing.
        if (amount == 0) continue;
        const auto [archive, name] = GetBundlePathAndName(type);
        // One load finishes before the next begins, and an error ends the task without a partial
        // list.
        const auto reward = co_await LoadRequiredAsset<GenericReward>(archive, name);
        rewards.push_back({reward, amount});
    }
    co_return rewards;
}

}  // namespace vellmoor
