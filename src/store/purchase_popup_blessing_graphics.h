#pragma once

#include "core/constants/purchase_offer_location.h"
#include "platform/async/task.h"

namespace vellmoor {

struct ProductConfig;

// Offers a lasting gift for real money.
class PurchasePopupBlessingGraphics {
public:
    static Task<> Open(Ref<ProductConfig> product, PurchaseOfferLocation location);
};

}  // namespace vellmoor
