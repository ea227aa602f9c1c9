#pragma once

#include <functional>

#include "core/constants/purchase_offer_location.h"
#include "platform/async/task.h"
#include "store/store_types.h"

namespace vellmoor {

struct ProductConfig;

// The store's popups, behind the static Open of each: what opens them needs to know nothing of how.
class IStoreScreens {
public:
    virtual ~IStoreScreens() = default;

    virtual Task<> OpenBlessing(Ref<ProductConfig> product, PurchaseOfferLocation location) = 0;
};

}  // namespace vellmoor
