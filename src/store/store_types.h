#pragma once

#include "core/constants/purchase_offer_location.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(ProductTransactionType, None = -1, Iap, Hc, Sc, MultiOfferHc, ChestKey = 10, TimedReward = 20, Ad = 21);

NAMED_ENUM(ProductTransactionResult, Success, Fail, InsufficientResource, OptOut);

// A product card's life: set up, shown for sale, or bought for the day.
NAMED_ENUM(ProductControllerState, NotSetup, Available, CompletedAndUnavailable);

// What every module of a card reports with a purchase.
struct ModuleAnalyticsData {
    PurchaseOfferLocation OfferLocation = PurchaseOfferLocation::None;
};

NAMED_ENUM(StoreAnchor, None, TrinketsSection, HardCurrencySection, SoftCurrencySection, ChestsSection,
           ChestBannersSection, DailyOffersSection);

NAMED_ENUM(DailyStoreIndex, FixedSlot, Slot2, Slot3, Slot4, Slot5, Slot6);

}  // namespace vellmoor
