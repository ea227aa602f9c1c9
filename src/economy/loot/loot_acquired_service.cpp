/*
 * Keeps the tally as rows in memory, backed by a database table, and hands it to the end-of-run
 * screen. Create loads the table once; after that reads are answered from the rows alone, while
 * changes alter the rows first and then start the database write. The two EndRunLootProvider
 * functions go through the registered service, not through the rows.
 */
#include "economy/loot/loot_acquired_service.h"

#include "economy/rewards/rewards_animation_cache_data.h"
#include "storage/i_database_service.h"

namespace vellmoor {

Task<Ref<LootAcquiredService>> LootAcquiredService::Create() {
    const auto service = std::make_shared<LootAcquiredService>();
    service->rows_ = co_await GameDatabase()->GetTable<LootAcquiredDao>();
    // IncrementLoot takes the last row's id plus one for a new row, so the last row must hold the
    // highest id.
    std::ranges::sort(service->rows_, {}, &LootAcquiredDao::Id);
    co_return service;
}

Task<> LootAcquiredService::IncrementLootWithRewardCacheData(const std::vector<RewardsAnimationCacheData>& caches) {
    for (const RewardsAnimationCacheData& cache : caches) {
        for (const auto& currency : cache.CurrencyDatas)
            IncrementLoot(CreditAmount{currency.Credit, currency.Quantity});
    }
    // The single writes are started but not awaited, so the returned task says nothing about when
    // the database has them.
    return {};
}

Task<> LootAcquiredService::IncrementLoot(const std::vector<CreditAmount>& loot) {
    for (const CreditAmount item : loot) IncrementLoot(item);
    return {};
}

Task<> LootAcquiredService::IncrementLoot(CreditAmount loot) {
    auto row = std::ranges::find(rows_, loot.Credit, &LootAcquiredDao::Credit);
    // A credit's first loot gets a row of its own: after a last id of 7 the new one is 8, and an
    // empty tally starts at 0. The iterator is taken from insert because the old one may no longer
    // be valid.
    if (row == rows_.end()) row = rows_.insert(row, {{rows_.empty() ? 0 : rows_.back().Id + 1}, loot.Credit});
    row->Amount += loot.Amount;
    return GameDatabase()->InsertData(*row);
}

Task<CreditAmount> LootAcquiredService::GetLoot(Credits credit) {
    const auto row = std::ranges::find(rows_, credit, &LootAcquiredDao::Credit);
    co_return {credit, row == rows_.end() ? 0 : row->Amount};
}

Task<> LootAcquiredService::RemoveLoot(Credits credit) {
    std::erase_if(rows_, [&](const LootAcquiredDao& row) { return row.Credit == credit; });
    return GameDatabase()->WriteQuery<LootAcquiredDao>("DELETE FROM LootAcquiredDao WHERE Credit=?", {credit});
}

Task<std::vector<CreditAmount>> LootAcquiredService::GetAll() {
    std::vector<CreditAmount> loot;
    for (const LootAcquiredDao& row : rows_) loot.push_back({row.Credit, row.Amount});
    co_return loot;
}

Task<> LootAcquiredService::ClearAll() {
    rows_.clear();
    return GameDatabase()->ClearTable<LootAcquiredDao>();
}

Task<std::vector<CreditAmount>> EndRunLootProvider::GetOrderedRunLootList() {
    static constexpr std::array kLeading = {Credits::SoftCurrency, Credits::RareChestKey, Credits::CommonChestKey};
    const auto service = Get<ILootAcquiredService>();
    std::vector<CreditAmount> loot = co_await service->GetAll();
    // The list was copied out before this, so the caller still receives the soft currency although
    // the tally has lost it.
    service->RemoveLoot(Credits::SoftCurrency);
    // Sorts by place in kLeading, then by amount. Soft currency has place 0, rare keys 1 and
    // common keys 2, while other credits share the end place 3, so among those an amount of 5
    // comes before one of 20.
    std::ranges::stable_sort(loot, {}, [](const CreditAmount& item) {
        return std::pair(std::ranges::find(kLeading, item.Credit), item.Amount);
    });
    co_return loot;
}

Task<CreditAmount> EndRunLootProvider::GetAndRemoveAcquiredSoftCurrency() {
    const auto service = Get<ILootAcquiredService>();
    // Must be read before the removal, after which the amount would be 0.
    const CreditAmount softCurrency = co_await service->GetLoot(Credits::SoftCurrency);
    service->RemoveLoot(Credits::SoftCurrency);
    co_return softCurrency;
}

}  // namespace vellmoor
