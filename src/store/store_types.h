#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(ProductTransactionType, None = -1, Iap, Hc, Sc, MultiOfferHc, ChestKey = 10, TimedReward = 20, Ad = 21);

NAMED_ENUM(ProductTransactionResult, Success, Fail, InsufficientResource, OptOut);

NAMED_ENUM(StoreAnchor, None, TrinketsSection, HardCurrencySection, SoftCurrencySection, ChestsSection,
           ChestBannersSection, DailyOffersSection);

NAMED_ENUM(DailyStoreIndex, FixedSlot, Slot2, Slot3, Slot4, Slot5, Slot6);

}  // namespace vellmoor
