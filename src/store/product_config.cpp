/*
 * Hands out a product's optional price in chest keys and logs an error naming the kind of price
 * whose setup is missing.
 */
#include "store/product_config.h"

#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(ProductConfig);

std::optional<ProductChestKeyPrice> ProductConfig::TryGetChestKeyPrice() const {
    return chestKeyPrice;
}

void ProductConfig::LogMissingPriceError(ProductTransactionType type) const {
    LogError(LoggerTags::Store, QString("Product has no %1 Price setup").arg(EnumName(type)));
}

}  // namespace vellmoor
