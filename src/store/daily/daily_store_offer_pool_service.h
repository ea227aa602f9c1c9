#pragma once

#include "store/daily/daily_store_pool_config.h"
#include "store/daily/daily_store_tables.h"
#include "store/i_daily_store_offer_pool_service.h"

namespace vellmoor {

class DailyStoreOfferPoolService : public IDailyStoreOfferPoolService {
public:
    // Loads the pools and the products library of "daily-store". Either may be missing: the service then offers what
    // it can, logged, and never fails.
    static Task<Ref<DailyStoreOfferPoolService>> Create();

    DailyStoreOfferPoolService(Ref<DailyStorePoolConfig> pools, Ref<DailyStoreProductsLibraryConfig> library)
        : dailyStorePoolConfig_(std::move(pools)), dailyStoreProductsLibrary_(std::move(library)) {}

    Task<std::vector<Ref<ProductConfig>>> DrawOffer() override;
    Task<qint64> GetRemainingTimeUntilNextRefresh() override;
    Task<> SetProductBought(DailyStoreIndex slot) override;
    Task<bool> GetOfferBoughtState(DailyStoreIndex slot) override;
    Task<std::vector<bool>> GetOffersBoughtState() override;
    void LogDailyStorePoolConfig() const override;

private:
    Task<> ReadStored();
    Task<std::vector<Ref<ProductConfig>>> DrawOrLoad();
    Task<qint64> NextRefresh();
    Task<std::vector<Ref<ProductConfig>>> LoadProductsFromPersistence();
    Task<std::vector<Ref<ProductConfig>>> Rotate();

    Ref<DailyStorePoolConfig> dailyStorePoolConfig_;
    Ref<DailyStoreProductsLibraryConfig> dailyStoreProductsLibrary_;
    // A second caller while a draw runs shares it, so that one rotation is drawn.
    std::optional<Task<std::vector<Ref<ProductConfig>>>> drawing_;
    // The six slot rows are in the table: a bought flag can be written without reading first.
    bool areSlotsStored_ = false;
    // What the tables hold, once read or written: the store's section is built without waiting for the save.
    struct Stored {
        qint64 nextRefresh = 0;
        std::vector<DailyStoreSlotDao> slots;
    };
    std::optional<Stored> stored_;
};

}  // namespace vellmoor
