#pragma once

#include <functional>

#include "core/constants/purchase_offer_location.h"
#include "store/store_types.h"

namespace vellmoor {

// Offers the smallest pack of soft currency that covers what the player lacks.
class NotEnoughScGraphics {
public:
    static void Open(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                     std::function<void()> onClose, bool keepEarlierCallback, PurchaseOfferLocation offerLocation);
};

}  // namespace vellmoor
