#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// Everything that the wallet counts. Balances are stored under these names.
NAMED_ENUM(Credits, None, NoAds, SoftCurrency, World1RareChest, World2RareChest, World3RareChest, ChaosChest,
           GiftOfAbundance, GiftOfPerseverance, FullBlessing, TrinketOfOpening, World1ChaosChest, World2ChaosChest,
           World3ChaosChest, PreRegisterReward, World4RareChest, HardCurrency, Energy, DailyFame, WeeklyFame,
           CommonChestKey, RareChestKey, SwordsmanEquipTokenAtk, SwordsmanEquipTokenDef, SwordsmanEquipTokenHP,
           WitchEquipTokenAtk, WitchEquipTokenDef, WitchEquipTokenHP);

NAMED_ENUM(ChestKeyType, Common, Rare);
NAMED_ENUM(EquipTokenGenericType, RandomEquipToken, RandomSwordsmanEquipToken, RandomWitchEquipToken,
           RandomSelectedCharacter);

namespace CreditsConstants {
Credits GetChestKeyCredit(ChestKeyType chestKeyType);
}

// The perks in the wallet. The full blessing and the no-ads perk each count as every trinket and gift.
namespace CreditAuthentication {

bool HasAnyCreditOf(const QString& creditName);
bool HasFullBlessingOrNoAds();
bool HasGiftOfAbundance();
bool HasGiftOfPerseverance();
bool HasTrinketOfOpening();
bool HasAnyTrinket();
bool HasAllTrinkets();

}  // namespace CreditAuthentication

}  // namespace vellmoor
