#pragma once

#include <QHash>

#include "store/products/i_store_remote_config_service.h"

namespace vellmoor {

// Reads "StoreProducts" once; a newer remote value reaches it only at the next start.
class StoreRemoteConfigService : public IStoreRemoteConfigService {
public:
    // A malformed value gives way to the built-in one, with an error in the log. The first of two records with one
    // id wins.
    explicit StoreRemoteConfigService(const StoreProductsRemoteConfig& config);
    static Ref<StoreRemoteConfigService> FromRemoteConfig();

    std::optional<ProductData> TryGetProductData(const QString& productId) const override;

private:
    QHash<QString, ProductData> productDatas_;
};

}  // namespace vellmoor
