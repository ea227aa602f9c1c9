#pragma once

#include <array>
#include <optional>

#include "core/time/epoch.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"
#include "store/products/product_config.h"
#include "store/store_types.h"

// How the daily store's offers are drawn: a fixed offer for the first slot and a pool of offers for each other slot.
// Drawing a slot picks one offer of its pool, then one of the offer's variations by weight.
namespace vellmoor {

struct DailyStoreItemOfferVariation {
    Ref<ProductConfig> product;
    // Below 1 counts as 1, with an error in the log.
    int drawingWeight = 1;
    RECORD(DailyStoreItemOfferVariation, product, drawingWeight)

    // The product, once for each unit of weight.
    std::vector<Ref<ProductConfig>> GetWeightedDrawPool() const;
    QString ToString() const;
};

struct DailyStoreItemOffer {
    std::vector<DailyStoreItemOfferVariation> variations;
    RECORD(DailyStoreItemOffer, variations)

    const std::vector<DailyStoreItemOfferVariation>& Variations() const { return variations; }
    // In the order of the variations; empty for a variation without a product.
    QStringList ProductIds() const;
    // Null when the offer has no variation.
    Ref<ProductConfig> DrawOffer() const;
    QString ToString(const QString& variationPrefix) const;
};

struct DailyStoreSlotConfig {
    std::vector<DailyStoreItemOffer> PossibleItems;
    RECORD(DailyStoreSlotConfig, PossibleItems)
};

// A variation named by remote configuration, before its product is looked up.
struct ProductItemOfferVariation {
    QString ProductId;
    bool HasProductConfigLoaded = false;
    Ref<ProductConfig> Product;
    int DrawingWeight = 1;

    ProductItemOfferVariation(QString productId, int weight) : ProductId(std::move(productId)), DrawingWeight(weight) {}
    ProductItemOfferVariation(Ref<ProductConfig> product, int weight);
    void LoadProductConfig(Ref<ProductConfig> product);
};

// Every product that the daily store can offer; a stored rotation is found again here by id.
struct DailyStoreProductsLibraryConfig : Asset {
    std::vector<Ref<ProductConfig>> ProductsLibrary;
    RECORD(DailyStoreProductsLibraryConfig, ProductsLibrary)

    static Task<Ref<DailyStoreProductsLibraryConfig>> Load();
    // Exact ids; null when none matches.
    Ref<ProductConfig> TryGetProductConfig(const QString& productId) const;
};

struct DailyStoreOfferedItemsPoolSetup {
    std::optional<DailyStoreItemOffer> fixedItem;
    DailyStoreSlotConfig slot2;
    DailyStoreSlotConfig slot3;
    DailyStoreSlotConfig slot4;
    DailyStoreSlotConfig slot5;
    DailyStoreSlotConfig slot6;
    RECORD(DailyStoreOfferedItemsPoolSetup, fixedItem, slot2, slot3, slot4, slot5, slot6)

    // Five empty pools and no fixed offer.
    static DailyStoreOfferedItemsPoolSetup CreateDefault() { return {}; }
    // One offer made of the variations: the fixed one, or one more in a dynamic slot's pool.
    void AddProductToSlotPool(const DailyStoreProductsLibraryConfig* library, DailyStoreIndex slot,
                              std::vector<ProductItemOfferVariation> variations);
    // Null for the fixed slot. Any value outside the six slots is an error naming "slot".
    DailyStoreSlotConfig* SlotPool(DailyStoreIndex slot);
    const DailyStoreSlotConfig* SlotPool(DailyStoreIndex slot) const {
        return const_cast<DailyStoreOfferedItemsPoolSetup*>(this)->SlotPool(slot);
    }
};

struct DailyStoreRemoteConfigItemOfferVariation {
    QString ProductId;
    int DrawingWeight = 1;
    RECORD(DailyStoreRemoteConfigItemOfferVariation, ProductId, DrawingWeight)
};

struct DailyStoreRemoteConfigEntry {
    std::vector<DailyStoreRemoteConfigItemOfferVariation> Variations;
    RECORD(DailyStoreRemoteConfigEntry, Variations)
};

// Replaces all six pools, or none when a piece is missing.
struct DailyStoreRemoteConfig {
    static constexpr auto kRemoteKey = "DailyStoreOfferPool";

    std::optional<DailyStoreRemoteConfigEntry> FixedItem;
    std::optional<std::vector<DailyStoreRemoteConfigEntry>> Slot2Pool;
    std::optional<std::vector<DailyStoreRemoteConfigEntry>> Slot3Pool;
    std::optional<std::vector<DailyStoreRemoteConfigEntry>> Slot4Pool;
    std::optional<std::vector<DailyStoreRemoteConfigEntry>> Slot5Pool;
    std::optional<std::vector<DailyStoreRemoteConfigEntry>> Slot6Pool;
    RECORD(DailyStoreRemoteConfig, FixedItem, Slot2Pool, Slot3Pool, Slot4Pool, Slot5Pool, Slot6Pool)

    // The fixed slot's one entry, or a dynamic slot's pool as received (none when absent).
    std::optional<std::vector<DailyStoreRemoteConfigEntry>> GetEntriesForSlot(DailyStoreIndex slot) const;
    bool HasValues() const;
};

// The one pool asset of the archive "daily-store".
struct DailyStorePoolConfig : Asset {
    HourOfTheDay refreshTime = HourOfTheDay::_00_00AM;
    DailyStoreOfferedItemsPoolSetup offeredItems;
    RECORD(DailyStorePoolConfig, refreshTime, offeredItems)

    static constexpr auto kArchive = "daily-store";

    // Null, with an error in the log, unless the archive holds exactly one.
    static Task<Ref<DailyStorePoolConfig>> Load();
    // The pools in use: the remote ones when the remote value is complete, else the authored ones. Built once.
    Task<> LoadOfferedItemsCache();
    Task<> CacheItemsOutOfRemoteConfig(DailyStoreRemoteConfig remote);
    // Fresh lists, by slot: the fixed offer alone, then a copy of each dynamic pool.
    std::vector<std::vector<DailyStoreItemOffer>> GetPossibleItemsPoolForEachSlot() const;
    std::vector<DailyStoreItemOffer> GetDefaultOrRemoteItemsPoolForSlot(DailyStoreIndex slot) const;
    QString GetSlotStringData(DailyStoreIndex slot) const;
    // The coming occurrence of `refreshTime`; now itself counts as gone.
    qint64 NextRefreshTime() const;

    const std::optional<DailyStoreOfferedItemsPoolSetup>& OfferedItemsCache() const { return offeredItemsCache_; }

private:
    std::optional<DailyStoreOfferedItemsPoolSetup> offeredItemsCache_;
};

namespace DailyStoreHelperLibrary {

inline std::vector<DailyStoreIndex> StoreIndexes() {
    return EnumValues<DailyStoreIndex>();
}
// An offer of the slot's pool, drawn evenly, then one of its variations by weight. Null from an empty pool.
Ref<ProductConfig> GetOfferForSlot(const std::vector<std::vector<DailyStoreItemOffer>>& pools, DailyStoreIndex slot);
// Takes out of the slot's pool every offer of which a variation holds the product.
void SetOfferRestriction(std::vector<std::vector<DailyStoreItemOffer>>& pools, DailyStoreIndex slot,
                         const QString& productId);

}  // namespace DailyStoreHelperLibrary

}  // namespace vellmoor
