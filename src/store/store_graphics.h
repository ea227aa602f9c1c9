/*
 * Declares the call that opens the store at a given anchor, with an optional override of the offer
 * location.
 */
#pragma once

#include "core/constants/purchase_offer_location.h"
#include "platform/async/task.h"
#include "store/store_types.h"

namespace vellmoor {

// The store's screen.
class StoreGraphics {
public:
    static Task<> Open(StoreAnchor focus, PurchaseOfferLocation offerLocationOverride = PurchaseOfferLocation::None);
};

}  // namespace vellmoor
