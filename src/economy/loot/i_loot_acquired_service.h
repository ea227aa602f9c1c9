#pragma once

#include "economy/credits.h"
#include "platform/async/task.h"

namespace vellmoor {

struct RewardsAnimationCacheData;

// The saved tally of what the current run has earned. It is only for display and never changes a balance.
// Calls take effect in the order in which they were made, whether or not they are awaited.
class ILootAcquiredService : public Service {
public:
    // Counts the currency entries only.
    virtual Task<> IncrementLootWithRewardCacheData(const std::vector<RewardsAnimationCacheData>& caches) = 0;
    virtual Task<> IncrementLoot(const std::vector<CreditAmount>& loot) = 0;
    virtual Task<> IncrementLoot(CreditAmount loot) = 0;
    virtual Task<CreditAmount> GetLoot(Credits credit) = 0;
    virtual Task<> RemoveLoot(Credits credit) = 0;
    virtual Task<std::vector<CreditAmount>> GetAll() = 0;
    virtual Task<> ClearAll() = 0;
};

// The tally as the end-of-run screen takes it. Both take the soft currency out, so that it is not shown twice.
namespace EndRunLootProvider {

// Soft currency, rare keys, common keys, then the rest from the smallest amount to the largest.
Task<std::vector<CreditAmount>> GetOrderedRunLootList();
Task<CreditAmount> GetAndRemoveAcquiredSoftCurrency();

}  // namespace EndRunLootProvider
}  // namespace vellmoor
