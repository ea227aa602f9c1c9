#include "app/pending/stand_ins.h"
#include "core/logging/i_logger.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "store/not_enough_hc_graphics.h"
#include "store/not_enough_sc_graphics.h"
#include "store/product_config.h"
#include "store/purchase_popup_blessing_graphics.h"
#include "store/store_graphics.h"

namespace vellmoor {

template <>
Ref<IDailyStoreOfferPoolService> StandInFor() {
    struct Idle : IDailyStoreOfferPoolService {
        Task<bool> GetOfferBoughtState(DailyStoreIndex) override { return Task<bool>::Completed(true); }
    };
    return std::make_shared<Idle>();
}

void NotEnoughHcGraphics::Open(int, std::function<void(ProductTransactionResult)>, std::function<void()> onClose,
                               PurchaseOfferLocation) {
    if (onClose) onClose();
}

void NotEnoughScGraphics::Open(int, std::function<void(ProductTransactionResult)>, std::function<void()> onClose, bool,
                               PurchaseOfferLocation) {
    if (onClose) onClose();
}

Task<> StoreGraphics::Open(StoreAnchor, PurchaseOfferLocation) {
    return {};
}

Task<> PurchasePopupBlessingGraphics::Open(Ref<ProductConfig>, PurchaseOfferLocation) {
    return {};
}

std::optional<ProductChestKeyPrice> ProductConfig::TryGetChestKeyPrice() const {
    return std::nullopt;
}

void ProductConfig::LogMissingPriceError(ProductTransactionType type) const {
    LogError(LoggerTags::Store, QString("Product has no %1 Price setup").arg(EnumName(type)));
}

}  // namespace vellmoor
