#include "store/daily/daily_store_offer_pool_service.h"

#include "core/logging/i_logger.h"
#include "core/tools/text_tools.h"
#include "storage/i_database_service.h"
#include "storage/writes_together.h"
#include "store/daily/daily_store_tables.h"
#include "ui/hud/i_lower_hud_service.h"

namespace vellmoor {

using DailyStoreHelperLibrary::StoreIndexes;

Task<Ref<DailyStoreOfferPoolService>> DailyStoreOfferPoolService::Create() {
    Ref<DailyStorePoolConfig> pools = co_await DailyStorePoolConfig::Load();
    Ref<DailyStoreProductsLibraryConfig> library = co_await DailyStoreProductsLibraryConfig::Load();
    if (!library) LogError(LoggerTags::Store, "Failed to load the daily store's products library");
    co_return std::make_shared<DailyStoreOfferPoolService>(std::move(pools), std::move(library));
}

// Read once, by the first question (the menu bar's badge asks on the hub), so that building the store's section waits
// for nothing. A fresh save has no rows.
Task<> DailyStoreOfferPoolService::ReadStored() {
    Stored read{co_await DailyStoreDao::GetNextRefreshEpochTimestamp(),
                co_await DailyStoreSlotDao::GetDailyStoreSlotData()};
    areSlotsStored_ = co_await DailyStoreSlotDao::HasSlotEntries();
    if (!areSlotsStored_) read.slots.clear();
    stored_ = std::move(read);
}

Task<std::vector<Ref<ProductConfig>>> DailyStoreOfferPoolService::DrawOffer() {
    if (!drawing_ || drawing_->IsCompleted()) drawing_ = DrawOrLoad();
    return *drawing_;
}

// A refresh more than a day away was stored while the clock was ahead: the rotation on show stays, bought slots and
// all, until the next refresh that the clock can reach.
Task<qint64> DailyStoreOfferPoolService::NextRefresh() {
    const qint64 stored = stored_ ? stored_->nextRefresh : co_await DailyStoreDao::GetNextRefreshEpochTimestamp();
    qint64 next = Epoch::EndNoLaterThan(stored, Epoch::Day, LoggerTags::Store, "the daily store's rotation");
    if (next == stored) co_return next;
    if (dailyStorePoolConfig_) next = std::min(next, dailyStorePoolConfig_->NextRefreshTime());
    DailyStoreDao::UpdateNextRefreshTimer(next);
    if (stored_) stored_->nextRefresh = next;
    co_return next;
}

Task<std::vector<Ref<ProductConfig>>> DailyStoreOfferPoolService::DrawOrLoad() {
    const qint64 nextRefresh = co_await NextRefresh();
    // Without pools there is nothing to draw from: the stored rotation stays.
    if (Epoch::Now() < nextRefresh || !dailyStorePoolConfig_) co_return co_await LoadProductsFromPersistence();
    co_return co_await Rotate();
}

Task<std::vector<Ref<ProductConfig>>> DailyStoreOfferPoolService::LoadProductsFromPersistence() {
    if (!stored_) co_await ReadStored();
    const std::vector<DailyStoreSlotDao>& rows = stored_->slots;
    std::vector<Ref<ProductConfig>> products(DailyStoreSlotDao::DailyStoreSlotsAmount);
    for (const DailyStoreIndex slot : StoreIndexes()) {
        const auto row = std::ranges::find(rows, static_cast<int>(slot), &DailyStoreSlotDao::SlotIndex);
        if (row == rows.end() || row->ProductId.isEmpty()) continue;
        products[static_cast<int>(slot)] =
            dailyStoreProductsLibrary_ ? dailyStoreProductsLibrary_->TryGetProductConfig(row->ProductId) : nullptr;
        if (!products[static_cast<int>(slot)]) {
            LogError(LoggerTags::Store, "Failed to find persisted product id ('" + row->ProductId +
                                            "') among all the game's product configs");
        }
    }
    co_return products;
}

// The new rotation is drawn against the stored one, then stored whole: its time, its six products and six bought flags
// cleared go in one transaction, so that a kill keeps the old rotation or the new one, never a mix.
Task<std::vector<Ref<ProductConfig>>> DailyStoreOfferPoolService::Rotate() {
    const qint64 nextRefresh = dailyStorePoolConfig_->NextRefreshTime();
    auto pools = dailyStorePoolConfig_->GetPossibleItemsPoolForEachSlot();
    const std::vector<DailyStoreSlotDao> previous =
        stored_ ? stored_->slots : co_await DailyStoreSlotDao::GetDailyStoreSlotData();
    for (const DailyStoreSlotDao& row : previous) {
        const auto slot = static_cast<DailyStoreIndex>(row.SlotIndex);
        if (slot != DailyStoreIndex::FixedSlot)
            DailyStoreHelperLibrary::SetOfferRestriction(pools, slot, row.ProductId);
    }
    // Each slot draws on its own: one product may stand in two slots of a day.
    std::vector<Ref<ProductConfig>> products;
    std::vector<DailyStoreSlotDao> rows;
    for (const DailyStoreIndex slot : StoreIndexes()) {
        const Ref<ProductConfig>& product =
            products.emplace_back(DailyStoreHelperLibrary::GetOfferForSlot(pools, slot));
        if (!product) LogError(LoggerTags::Store, "The daily store has no product to offer in " + EnumName(slot));
        rows.push_back({static_cast<int>(slot), product ? product->Id() : QString(""), false});
    }
    {
        WritesTogether together;
        DailyStoreDao::UpdateNextRefreshTimer(nextRefresh);
        GameDatabase()->InsertData(rows);
    }
    areSlotsStored_ = true;
    stored_ = Stored{nextRefresh, rows};
    co_return products;
}

Task<qint64> DailyStoreOfferPoolService::GetRemainingTimeUntilNextRefresh() {
    co_return co_await NextRefresh() - Epoch::Now();
}

// Once a rotation is stored the flag is queued before anything is awaited, so that a caller inside a save transaction
// (the payment and the grant of the slot's product) writes it in that transaction.
Task<> DailyStoreOfferPoolService::SetProductBought(DailyStoreIndex slot) {
    if (stored_ && static_cast<int>(slot) < static_cast<int>(stored_->slots.size())) {
        stored_->slots[static_cast<int>(slot)].IsProductBought = true;
    }
    if (areSlotsStored_) {
        co_await UpdateColumn<DailyStoreSlotDao>("SlotIndex", static_cast<int>(slot), "IsProductBought", true);
    } else {
        co_await DailyStoreSlotDao::SetProductBought(slot);
    }
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(true);
}

Task<bool> DailyStoreOfferPoolService::GetOfferBoughtState(DailyStoreIndex slot) {
    if (!stored_) co_await ReadStored();
    if (stored_ && static_cast<int>(slot) < static_cast<int>(stored_->slots.size())) {
        co_return stored_->slots[static_cast<int>(slot)].IsProductBought;
    }
    co_return (co_await DailyStoreSlotDao::GetDailyStoreSlotData(slot)).IsProductBought;
}

Task<std::vector<bool>> DailyStoreOfferPoolService::GetOffersBoughtState() {
    if (!stored_) co_await ReadStored();
    std::vector<bool> bought;
    const std::vector<DailyStoreSlotDao> rows =
        stored_ && !stored_->slots.empty() ? stored_->slots : co_await DailyStoreSlotDao::GetDailyStoreSlotData();
    for (const DailyStoreSlotDao& row : rows) {
        bought.push_back(row.IsProductBought);
    }
    co_return bought;
}

void DailyStoreOfferPoolService::LogDailyStorePoolConfig() const {
    if (!dailyStorePoolConfig_) return;
    for (const DailyStoreIndex slot : StoreIndexes()) {
        LogInfo(LoggerTags::Store,
                WrapColor("DailyStore PoolConfig", "cyan") + "\n" + dailyStorePoolConfig_->GetSlotStringData(slot));
    }
}

}  // namespace vellmoor
