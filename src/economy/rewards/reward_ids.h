#pragma once

#include <map>

#include "economy/credits.h"
#include "economy/gacha/gacha_box_rarity.h"
#include "platform/async/task.h"

// The two ways in which tuning data names a reward without referring to an asset.
namespace vellmoor {

struct GenericRewardAmount;

NAMED_ENUM(RewardIdEnum, None, SC, HC, CommonKey, RareKey, EquipTokenRandom = 20, EquipTokenSwordsmanRandom = 5,
           EquipTokenWitchRandom, EquipTokenSelectedCharRandom, EquipTokenSwordsmanAtk, EquipTokenSwordsmanDef,
           EquipTokenSwordsmanHP, EquipTokenWitchAtk, EquipTokenWitchDef, EquipTokenWitchHP, DailyFame, WeeklyFame,
           Energy, CommonChest, UncommonChest, RareChest);

struct RewardEnumAmount {
    vellmoor::RewardIdEnum RewardIdEnum = vellmoor::RewardIdEnum::None;
    int Amount = 0;
    RECORD(RewardEnumAmount, RewardIdEnum, Amount)
};

// `RewardId` is the name of a RewardIdEnum value.
struct RewardIdAmount {
    QString RewardId;
    int Amount = 0;
    RECORD(RewardIdAmount, RewardId, Amount)
};

struct RewardAssetAddress {
    QString Archive;
    QString Name;
};

namespace RewardIdEnumMaps {
std::map<RewardIdEnum, Credits> RewardIdToCurrency();
std::map<RewardIdEnum, EquipTokenGenericType> RewardIdToGenericToken();
std::map<RewardIdEnum, GachaBoxRarity> RewardIdToGachaBoxRarity();
}  // namespace RewardIdEnumMaps

namespace RewardIdToPathMap {
// Only these identifiers have an asset and can be granted; the others can only be shown.
std::map<RewardIdEnum, RewardAssetAddress> RewardIdToPath();
}  // namespace RewardIdToPathMap

NAMED_ENUM(GenericRewardType, SC, HC, Token, CommonKey, RareKey, ChaoticPackEnergy);

struct GenericRewardRemoteConfigEntry {
    GenericRewardType Id = GenericRewardType::SC;
    int Amount = 0;
    RECORD(GenericRewardRemoteConfigEntry, Id, Amount)
};

namespace GenericRewardAssetLoader {
RewardAssetAddress GetBundlePathAndName(GenericRewardType rewardType);
// In the entries' order, without those whose amount is 0.
Task<std::vector<GenericRewardAmount>> GetAllRewards(std::vector<GenericRewardRemoteConfigEntry> entries);
}  // namespace GenericRewardAssetLoader

}  // namespace vellmoor
