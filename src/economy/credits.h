#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// Everything that the wallet counts. A balance is saved under its member's name, and loot under its number.
NAMED_ENUM(Credits, None, NoAds, SoftCurrency, World1RareChest, World2RareChest, World3RareChest, World4RareChest = 15,
           ChaosChest = 6, GiftOfAbundance, GiftOfPerseverance, FullBlessing, TrinketOfOpening, World1ChaosChest,
           World2ChaosChest, World3ChaosChest, PreRegisterReward, HardCurrency = 16, Energy, DailyFame, WeeklyFame,
           CommonChestKey, RareChestKey, SwordsmanEquipTokenAtk, SwordsmanEquipTokenDef, SwordsmanEquipTokenHP,
           WitchEquipTokenAtk, WitchEquipTokenDef, WitchEquipTokenHP);

NAMED_ENUM(ChestKeyType, Common, Rare);

// A balance in the save, under its credit's member name.
struct CreditsDAO {
    QString CreditId;
    double CreditValue = 0;
    RECORD(CreditsDAO, CreditId, CreditValue)
    PRIMARY_KEY(CreditId)
    // Nothing is spent that the wallet does not hold, and no balance comes near the largest whole number.
    STORED_VALUES(VALUES_OF(CreditValue, 0, std::numeric_limits<int>::max()))
};

// An equipment token that is only chosen when it is granted.
NAMED_ENUM(EquipTokenGenericType, RandomEquipToken, RandomSwordsmanEquipToken, RandomWitchEquipToken,
           RandomSelectedCharacter);

enum class AttributeType : int;
enum class Character : int;

struct CreditAmount {
    Credits Credit = Credits::None;
    int Amount = 0;
    RECORD(CreditAmount, Credit, Amount)

    bool operator==(const CreditAmount&) const = default;
};

Credits GetChestKeyCredit(ChestKeyType chestKeyType);
// Only the two heroes have tokens; any other owner is an Error.
Credits GetEquipTokenCredit(Character owner, AttributeType type);

// Which purchased perks the player owns. The full blessing and the no-ads purchase each include all the others.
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
