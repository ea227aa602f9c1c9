#pragma once

#include "platform/async/task.h"
#include "store/store_types.h"

namespace vellmoor {

// The store's offers of the day.
class IDailyStoreOfferPoolService : public Service {
public:
    virtual Task<bool> GetOfferBoughtState(DailyStoreIndex slot) = 0;
};

}  // namespace vellmoor
