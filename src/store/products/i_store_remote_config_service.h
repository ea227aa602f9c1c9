#pragma once

#include <optional>

#include "platform/async/task.h"
#include "store/products/product_data.h"

namespace vellmoor {

// The remote "StoreProducts", read once at start-up: a product's gem price, reward and label by its id.
class IStoreRemoteConfigService : public Service {
public:
    virtual std::optional<ProductData> TryGetProductData(const QString& productId) const = 0;
};

}  // namespace vellmoor
