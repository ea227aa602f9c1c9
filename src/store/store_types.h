#pragma once

#include "core/constants/product_transactions.h"
#include "core/constants/purchase_offer_location.h"
#include "core/constants/store_anchor.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

// A product card's life: set up, shown for sale, or bought for the day.
NAMED_ENUM(ProductControllerState, NotSetup, Available, CompletedAndUnavailable);

// What every module of a card reports with a purchase.
struct ModuleAnalyticsData {
    PurchaseOfferLocation OfferLocation = PurchaseOfferLocation::None;
};

NAMED_ENUM(DailyStoreIndex, FixedSlot, Slot2, Slot3, Slot4, Slot5, Slot6);

}  // namespace vellmoor
