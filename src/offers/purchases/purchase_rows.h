#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// A purchase that the store has taken and the game has not finished granting yet.
struct IncompletePurchaseDAO {
    QString StoreSpecificId;
    QString Receipt;
    // Whether the player was buying it when it came.
    bool WasBuying = false;
    RECORD(IncompletePurchaseDAO, StoreSpecificId, Receipt, WasBuying)
    PRIMARY_KEY(StoreSpecificId)
};

// A non-consumable that has been granted, and so is not sold or granted again until a reset.
struct PurchasedNonConsumableProductDAO {
    QString StoreSpecificId;
    RECORD(PurchasedNonConsumableProductDAO, StoreSpecificId)
    PRIMARY_KEY(StoreSpecificId)
};

}  // namespace vellmoor
