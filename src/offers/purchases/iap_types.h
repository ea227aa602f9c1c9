#pragma once

#include <limits>

#include "core/constants/purchase_offer_location.h"
#include "economy/credits.h"
#include "platform/records/record.h"
#include "platform/services/i_billing_sdk.h"

namespace vellmoor {

// What the game sells for real money. The piggy bank's levels are the three PigBank types; offer bundles are bought by
// their own product ids. Remote configuration names a type by its name.
NAMED_ENUM(IAPType, NoAds, ScSmallPack, ScMediumPack, ScBigPack, ScGreatPack, ScNotEnoughPack, World1Chest, World2Chest,
           World3Chest, ChaosChest, GiftOfAbundance, GiftOfPerseverance, FullBlessing, TrinketOfOpening,
           World1ChaosChest, World2ChaosChest, World3ChaosChest, PreRegisterReward, World4Chest, World4ChaosChest,
           HCPack1, HCPack2, HCPack3, HCPack4, HCPack5, HCPack6, HCPackNotEnough, PigBankSmall = 30, PigBankMedium,
           PigBankBig);

// One credit that a purchase grants.
struct IAPItemCurrency {
    Credits CurrencyId = Credits::None;
    int CurrencyQuantity = 0;
    RECORD(IAPItemCurrency, CurrencyId, CurrencyQuantity)
};

// One entry of the remote "IapItems": sells another product for a type, maybe at a discount.
struct IapItemRemoteConfigEntry {
    // The type's name, compared exactly: "HCPack1".
    QString IapType;
    // Must be one of the item's possible ids, or a purchase of it grants nothing.
    QString IapItemId;
    bool HasActiveDiscount = false;
    // The product whose price is shown as the full price beside the discounted one.
    QString FullPriceItemId;
    RECORD(IapItemRemoteConfigEntry, IapType, IapItemId, HasActiveDiscount, FullPriceItemId)
};

struct IapItemsRemoteConfig {
    static constexpr auto kRemoteKey = "IapItems";

    std::vector<IapItemRemoteConfigEntry> IapItemsRemoteData;
    RECORD(IapItemsRemoteConfig, IapItemsRemoteData)
};

// Where a purchase was offered; it decides the analytics source of the hard currency that it grants.
struct IAPTransactionData {
    PurchaseOfferLocation OfferLocation = PurchaseOfferLocation::None;

    static IAPTransactionData Default() { return {}; }
};

// The one row of the purchase records, in the synced save.
struct IAPDAO {
    // Always 1.
    int Id = 1;
    bool ClaimedPreRegisterBonus = false;
    // How many store purchases were processed.
    int Purchases = 0;
    RECORD(IAPDAO, Id, ClaimedPreRegisterBonus, Purchases)
    PRIMARY_KEY(Id)
    STORED_VALUES(VALUES_OF(Purchases, 0, std::numeric_limits<int>::max()))
};

// What the player owns once and keeps: the gifts. A restore brings them back.
namespace IapConstants {

// GiftOfPerseverance, GiftOfAbundance, TrinketOfOpening, FullBlessing, PreRegisterReward.
const std::vector<Credits>& GiftCredits();
// GiftOfAbundance, GiftOfPerseverance, FullBlessing, TrinketOfOpening.
const std::vector<IAPType>& GiftIAPs();

bool IsGift(Credits credit);
bool IsGift(IAPType type);

}  // namespace IapConstants

// The text key of what the player is told when a purchase ends with this reason; empty for a cancel, which needs no
// word, and for a success (which reports Unknown).
QString PurchaseFailureTextKey(PurchaseFailureReason reason);
// What the player is told of a failure: `otherwise`, the place that sold it's own text, but for a payment that may
// still be charged (pending, or not yet confirmed), which gets the words of its reason.
QString PurchaseFailureTextKey(PurchaseFailureReason reason, const QString& otherwise);

}  // namespace vellmoor
