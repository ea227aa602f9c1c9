#pragma once

#include <vector>

#include <QString>

#include "platform/records/record.h"

namespace vellmoor {

// A product's entry in the remote "StoreProducts", which can change its gem price, its reward and its label.
struct ProductData {
    QString Id;
    int Price = 0;
    int Reward = 0;
    bool ShowLimitedOfferLabel = false;
    RECORD(ProductData, Id, Price, Reward, ShowLimitedOfferLabel)

    bool operator==(const ProductData&) const = default;
};

struct StoreProductsRemoteConfig {
    static constexpr auto kRemoteKey = "StoreProducts";

    std::vector<ProductData> Products;
    RECORD(StoreProductsRemoteConfig, Products)
};

}  // namespace vellmoor
