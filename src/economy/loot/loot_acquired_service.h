#pragma once

#include "economy/loot/i_loot_acquired_service.h"
#include "storage/sql_queries.h"

namespace vellmoor {

struct LootAcquiredDao : IncrementedIdDao {
    Credits Credit = Credits::None;
    int Amount = 0;
    DERIVED_RECORD(LootAcquiredDao, IncrementedIdDao, Credit, Amount)
};

// Mirrors the table in memory, so that each call has taken effect when it returns and overlapping ones cannot race.
class LootAcquiredService : public ILootAcquiredService {
public:
    static Task<Ref<LootAcquiredService>> Create();

    Task<> IncrementLootWithRewardCacheData(const std::vector<RewardsAnimationCacheData>& caches) override;
    Task<> IncrementLoot(const std::vector<CreditAmount>& loot) override;
    Task<> IncrementLoot(CreditAmount loot) override;
    Task<CreditAmount> GetLoot(Credits credit) override;
    Task<> RemoveLoot(Credits credit) override;
    Task<std::vector<CreditAmount>> GetAll() override;
    Task<> ClearAll() override;

private:
    // In the order of their ids.
    std::vector<LootAcquiredDao> rows_;
};

}  // namespace vellmoor
