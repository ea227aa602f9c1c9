#include "app/pending/stand_ins.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "store/not_enough_hc_graphics.h"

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

}  // namespace vellmoor
