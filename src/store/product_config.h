#pragma once

#include "economy/credits.h"
#include "platform/assets/asset.h"
#include "store/store_types.h"

namespace vellmoor {

struct ProductChestKeyPrice {
    ChestKeyType chestKeyType = ChestKeyType::Common;
    int price = 1;
    RECORD(ProductChestKeyPrice, chestKeyType, price)
};

// Something that the store sells.
struct ProductConfig : Asset {
    QString id;
    // None for a product that is not sold for keys.
    std::optional<ProductChestKeyPrice> chestKeyPrice;

    RECORD(ProductConfig, id, chestKeyPrice)

    const QString& Id() const { return id; }
    std::optional<ProductChestKeyPrice> TryGetChestKeyPrice() const;
    void LogMissingPriceError(ProductTransactionType type) const;
};

}  // namespace vellmoor
