/*
 * Indexes the remote product entries by id when built, so that each later lookup is one hash
 * search that gives back a copy.
 */
#include "store/products/store_remote_config_service.h"

#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"

namespace vellmoor {

StoreRemoteConfigService::StoreRemoteConfigService(const StoreProductsRemoteConfig& config) {
    for (const ProductData& product : config.Products) {
        // The check comes first because QHash::insert would replace the earlier entry.
        if (productDatas_.contains(product.Id)) {
            LogError(LoggerTags::Store,
                     "Product <color=cyan>" + product.Id + "</color> duplicated in StoreProducts Remote Config");
            continue;
        }
        productDatas_.insert(product.Id, product);
    }
}

Ref<StoreRemoteConfigService> StoreRemoteConfigService::FromRemoteConfig() {
    return std::make_shared<StoreRemoteConfigService>(RemoteConfigGetter::GetOrDefault<StoreProductsRemoteConfig>());
}

std::optional<ProductData> StoreRemoteConfigService::TryGetProductData(const QString& productId) const {
    const auto found = productDatas_.constFind(productId);
    // No entry is an ordinary answer here, returned as nullopt without a log.
    if (found == productDatas_.constEnd()) return std::nullopt;
    return *found;
}

}  // namespace vellmoor
