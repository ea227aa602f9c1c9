/*
 * Maps chest key kinds and hero attributes to the credits that count them, and answers which
 * purchased perks the player owns. The perk checks read balances by name through ICredits and
 * build on one another, with HasFullBlessingOrNoAds under each single perk.
 */
#include "economy/credits.h"

#include "core/constants/character.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "platform/system/error.h"

namespace vellmoor {

Credits GetChestKeyCredit(ChestKeyType chestKeyType) {
    switch (chestKeyType) {
        case ChestKeyType::Common:
            return Credits::CommonChestKey;
        case ChestKeyType::Rare:
            return Credits::RareChestKey;
    }
    // Reached only by a number cast to ChestKeyType that is none of its members.
    throw Error("chestKeyType is out of range: " + EnumName(chestKeyType));
}

Credits GetEquipTokenCredit(Character owner, AttributeType type) {
    // Each hero's three tokens are declared in the order of the attributes.
    const int attribute = static_cast<int>(type);
    if ((owner != Character::Swordsman && owner != Character::Witch) || attribute < 0 || attribute > 2) {
        throw Error(QString("No equipment token matches (%1, %2)").arg(EnumName(owner)).arg(attribute));
    }
    const Credits first = owner == Character::Witch ? Credits::WitchEquipTokenAtk : Credits::SwordsmanEquipTokenAtk;
    // The range check above keeps this inside the hero's own three tokens: for the witch, 25 + 2
    // gives 27, WitchEquipTokenHP.
    return static_cast<Credits>(static_cast<int>(first) + attribute);
}

namespace CreditAuthentication {

bool HasAnyCreditOf(const QString& creditName) {
    return Get<ICredits>()->GetCreditValue(creditName) > 0;
}

bool HasFullBlessingOrNoAds() {
    // Balances are looked up by text, so each spelling is a balance of its own, and one of them
    // above zero is enough.
    return HasAnyCreditOf("FullBlessing") || HasAnyCreditOf("Full_Blessing") || HasAnyCreditOf("NoAds");
}

bool HasGiftOfAbundance() {
    return HasAnyCreditOf("GiftOfAbundance") || HasFullBlessingOrNoAds();
}

bool HasGiftOfPerseverance() {
    return HasAnyCreditOf("GiftOfPerseverance") || HasFullBlessingOrNoAds();
}

bool HasTrinketOfOpening() {
    return HasAnyCreditOf("TrinketOfOpening") || HasAnyCreditOf("Trinket_Of_Opening") || HasFullBlessingOrNoAds();
}

bool HasAnyTrinket() {
    return HasTrinketOfOpening() || HasGiftOfPerseverance() || HasGiftOfAbundance();
}

bool HasAllTrinkets() {
    // The full blessing or no-ads alone makes all three true.
    return HasTrinketOfOpening() && HasGiftOfPerseverance() && HasGiftOfAbundance();
}

}  // namespace CreditAuthentication
}  // namespace vellmoor
