#pragma once

#include <vector>

#include "platform/async/task.h"
#include "store/store_types.h"

namespace vellmoor {

struct ProductConfig;

// The store's offers of the day: six products, drawn anew at the daily rotation time and kept, with which of them were
// bought, until the next. Every per-slot list is indexed by `DailyStoreIndex`.
class IDailyStoreOfferPoolService : public Service {
public:
    // The current rotation, drawn first when the stored one has run out. A slot without a product holds null.
    virtual Task<std::vector<Ref<ProductConfig>>> DrawOffer() = 0;
    // Negative once the rotation time has passed.
    virtual Task<qint64> GetRemainingTimeUntilNextRefresh() = 0;
    virtual Task<> SetProductBought(DailyStoreIndex slot) = 0;
    virtual Task<bool> GetOfferBoughtState(DailyStoreIndex slot) = 0;
    virtual Task<std::vector<bool>> GetOffersBoughtState() = 0;
    // The pools in use, to the log.
    virtual void LogDailyStorePoolConfig() const = 0;
};

}  // namespace vellmoor
