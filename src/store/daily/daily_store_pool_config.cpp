/*
 * Holds what each daily slot may offer and draws from it. Loading the pool config fills
 * offeredItemsCache_ once, from the remote config if that has a value for every slot, otherwise
 * from the asset's own offeredItems. The queries hand out copies of the cached pools, which a
 * caller can thin with SetOfferRestriction before drawing with GetOfferForSlot. A draw has two
 * stages: an offer from the slot's pool, then one of that offer's variations by weight.
 */
#include "store/daily/daily_store_pool_config.h"

#include "content/archives/bundle_resources.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "core/tools/text_tools.h"
#include "platform/assets/asset_types.h"
#include "platform/system/error.h"

namespace vellmoor {

REGISTER_ASSETS(DailyStorePoolConfig, DailyStoreProductsLibraryConfig);

namespace {

// A missing product gives an empty id, so that the callers can log or list it without a test.
QString IdOf(const Ref<ProductConfig>& product) {
    return product ? product->Id() : QString();
}

// Being noreturn, it can end the switches below without a return value after it.
[[noreturn]] void SlotOutOfRange(const char* name) {
    throw Error(QString("Argument out of range: %1").arg(name));
}

// The slots are numbered 0 to 5. An enum value cast from a number can lie outside them, hence the
// test.
bool IsSlot(DailyStoreIndex slot) {
    return static_cast<int>(slot) >= 0 && static_cast<int>(slot) < 6;
}

}  // namespace

// Weight is expressed as repetition: variations of weight 3 and 1 fill three places and one place
// of the four that DrawOffer picks from. The list grows with the weight, so weights are best kept
// small.
std::vector<Ref<ProductConfig>> DailyStoreItemOfferVariation::GetWeightedDrawPool() const {
    int weight = drawingWeight;
    if (weight < 1) {
        LogError(LoggerTags::Store, "Draing Weight for " + IdOf(product) +
                                        " is zero or less. The minimum is 1. Processing this as a weight 1 variation "
                                        "to avoid breaking");
        weight = 1;
    }
    return std::vector<Ref<ProductConfig>>(weight, product);
}

QString DailyStoreItemOfferVariation::ToString() const {
    return QString("w: %1 - %2").arg(drawingWeight).arg(IdOf(product));
}

// A variation without a product adds an empty id, which SetOfferRestriction never looks for.
QStringList DailyStoreItemOffer::ProductIds() const {
    QStringList ids;
    for (const DailyStoreItemOfferVariation& variation : variations) ids.push_back(IdOf(variation.product));
    return ids;
}

// A variation whose product is missing keeps its places in the pool, so the draw can give null.
Ref<ProductConfig> DailyStoreItemOffer::DrawOffer() const {
    std::vector<Ref<ProductConfig>> pool;
    for (const DailyStoreItemOfferVariation& variation : variations) {
        std::ranges::move(variation.GetWeightedDrawPool(), std::back_inserter(pool));
    }
    return GetRandom(pool);
}

QString DailyStoreItemOffer::ToString(const QString& variationPrefix) const {
    QString text;
    for (const DailyStoreItemOfferVariation& variation : variations) {
        text += variationPrefix + variation.ToString() + "\n";
    }
    return text;
}

// ProductId has to be read before the move empties the argument. The order in which the class
// declares its members decides that, not the order of this list.
ProductItemOfferVariation::ProductItemOfferVariation(Ref<ProductConfig> product, int weight)
    : ProductId(IdOf(product)), HasProductConfigLoaded(true), Product(std::move(product)), DrawingWeight(weight) {}

// Null counts as loaded too: the flag says that the product was looked up, not that it was found.
void ProductItemOfferVariation::LoadProductConfig(Ref<ProductConfig> product) {
    Product = std::move(product);
    HasProductConfigLoaded = true;
}

Task<Ref<DailyStoreProductsLibraryConfig>> DailyStoreProductsLibraryConfig::Load() {
    const auto libraries =
        co_await BundleResources::LoadAllAssetsAsync<DailyStoreProductsLibraryConfig>(DailyStorePoolConfig::kArchive);
    // With several libraries the first is taken, without a log; with none the result is null,
    // which callers must test for.
    co_return libraries.empty() ? nullptr : libraries.front();
}

// Empty entries are skipped, and of two products with the same id the first is given.
Ref<ProductConfig> DailyStoreProductsLibraryConfig::TryGetProductConfig(const QString& productId) const {
    const auto found = std::ranges::find_if(
        ProductsLibrary, [&](const Ref<ProductConfig>& product) { return product && product->Id() == productId; });
    return found == ProductsLibrary.end() ? nullptr : *found;
}

// Null stands for the fixed slot, which has a single item instead of a pool. The pointer leads
// into this object and is valid no longer than it.
DailyStoreSlotConfig* DailyStoreOfferedItemsPoolSetup::SlotPool(DailyStoreIndex slot) {
    switch (slot) {
        case DailyStoreIndex::FixedSlot:
            return nullptr;
        case DailyStoreIndex::Slot2:
            return &slot2;
        case DailyStoreIndex::Slot3:
            return &slot3;
        case DailyStoreIndex::Slot4:
            return &slot4;
        case DailyStoreIndex::Slot5:
            return &slot5;
        case DailyStoreIndex::Slot6:
            return &slot6;
    }
    SlotOutOfRange("slot");
}

// One call makes one offer out of all the given variations.
void DailyStoreOfferedItemsPoolSetup::AddProductToSlotPool(const DailyStoreProductsLibraryConfig* library,
                                                           DailyStoreIndex slot,
                                                           std::vector<ProductItemOfferVariation> variations) {
    if (!IsSlot(slot)) SlotOutOfRange("slot");
    DailyStoreItemOffer offer;
    for (ProductItemOfferVariation& variation : variations) {
        if (!variation.HasProductConfigLoaded) {
            Ref<ProductConfig> product = library ? library->TryGetProductConfig(variation.ProductId) : nullptr;
            if (!product) {
                LogError(LoggerTags::Store, "Failed to find given product id ('" + variation.ProductId +
                                                "') among all the game's product configs");
            }
            // A variation that wasn't found stays in the offer with a null product, and its weight
            // still counts in the draw.
            variation.LoadProductConfig(std::move(product));
        }
        offer.variations.push_back({variation.Product, variation.DrawingWeight});
    }
    if (DailyStoreSlotConfig* pool = SlotPool(slot)) {
        pool->PossibleItems.push_back(std::move(offer));
    } else {
        // The fixed slot holds one offer: a second call replaces the first, where the other slots
        // add to their pool.
        fixedItem = std::move(offer);
    }
}

// No value means that the config says nothing about the slot, which differs from an empty list.
// The fixed item is wrapped in a list of one so that the caller can treat all slots alike.
std::optional<std::vector<DailyStoreRemoteConfigEntry>> DailyStoreRemoteConfig::GetEntriesForSlot(
    DailyStoreIndex slot) const {
    switch (slot) {
        case DailyStoreIndex::FixedSlot:
            if (!FixedItem) return std::nullopt;
            return std::vector{*FixedItem};
        case DailyStoreIndex::Slot2:
            return Slot2Pool;
        case DailyStoreIndex::Slot3:
            return Slot3Pool;
        case DailyStoreIndex::Slot4:
            return Slot4Pool;
        case DailyStoreIndex::Slot5:
            return Slot5Pool;
        case DailyStoreIndex::Slot6:
            return Slot6Pool;
    }
    SlotOutOfRange("slot");
}

// All six or nothing: a single absent slot sends the whole store back to the asset's offers. A
// list that is present but empty counts as a value.
bool DailyStoreRemoteConfig::HasValues() const {
    return FixedItem && Slot2Pool && Slot3Pool && Slot4Pool && Slot5Pool && Slot6Pool;
}

Task<Ref<DailyStorePoolConfig>> DailyStorePoolConfig::Load() {
    const auto configs = co_await BundleResources::LoadAllAssetsAsync<DailyStorePoolConfig>(kArchive);
    if (configs.size() != 1) {
        LogError(LoggerTags::Store,
                 "Failed to load daily store pool config. Please make sure that there is one and "
                 "only one instance of this asset in the project");
        co_return nullptr;
    }
    // The cache must be filled before the config is handed out, as the pool queries give empty
    // lists without it.
    co_await configs.front()->LoadOfferedItemsCache();
    co_return configs.front();
}

Task<> DailyStorePoolConfig::LoadOfferedItemsCache() {
    // Once filled, the cache stays for the life of this object, whatever the remote config holds
    // later.
    if (offeredItemsCache_) co_return;
    const auto& remote = RemoteConfigGetter::GetOrDefault<DailyStoreRemoteConfig>();
    if (remote.HasValues()) {
        co_await CacheItemsOutOfRemoteConfig(remote);
    } else {
        offeredItemsCache_ = offeredItems;
    }
}

// The config is taken by value: the coroutine keeps its own copy across the await, where a
// reference could outlive its object.
Task<> DailyStorePoolConfig::CacheItemsOutOfRemoteConfig(DailyStoreRemoteConfig remote) {
    const Ref<DailyStoreProductsLibraryConfig> library = co_await DailyStoreProductsLibraryConfig::Load();
    DailyStoreOfferedItemsPoolSetup setup = DailyStoreOfferedItemsPoolSetup::CreateDefault();
    for (const DailyStoreIndex slot : DailyStoreHelperLibrary::StoreIndexes()) {
        const auto entries = remote.GetEntriesForSlot(slot).value_or(std::vector<DailyStoreRemoteConfigEntry>{});
        // Each entry becomes one offer, and its variations compete by weight within it.
        for (const DailyStoreRemoteConfigEntry& entry : entries) {
            std::vector<ProductItemOfferVariation> variations;
            for (const auto& variation : entry.Variations)
                variations.emplace_back(variation.ProductId, variation.DrawingWeight);
            setup.AddProductToSlotPool(library.get(), slot, std::move(variations));
        }
    }
    // Assigned after the last slot, so that a query finds either no cache or a complete one.
    offeredItemsCache_ = std::move(setup);
}

// The fixed slot is given as a list of one offer, or of none when it has no item. The list is a
// copy, so erasing from it leaves the cache whole.
std::vector<DailyStoreItemOffer> DailyStorePoolConfig::GetDefaultOrRemoteItemsPoolForSlot(DailyStoreIndex slot) const {
    if (!IsSlot(slot)) SlotOutOfRange("slot");
    if (!offeredItemsCache_) return {};
    const DailyStoreOfferedItemsPoolSetup& cache = *offeredItemsCache_;
    if (slot == DailyStoreIndex::FixedSlot) {
        if (!cache.fixedItem) return {};
        return {*cache.fixedItem};
    }
    // SlotPool can't give null here: the fixed slot has returned above.
    return cache.SlotPool(slot)->PossibleItems;
}

// A list's position must equal its slot's number, since the helpers below index the pools by it. A
// slot without offers therefore still gets its empty list.
std::vector<std::vector<DailyStoreItemOffer>> DailyStorePoolConfig::GetPossibleItemsPoolForEachSlot() const {
    std::vector<std::vector<DailyStoreItemOffer>> pools;
    for (const DailyStoreIndex slot : DailyStoreHelperLibrary::StoreIndexes()) {
        pools.push_back(GetDefaultOrRemoteItemsPoolForSlot(slot));
    }
    return pools;
}

QString DailyStorePoolConfig::GetSlotStringData(DailyStoreIndex slot) const {
    if (!IsSlot(slot)) SlotOutOfRange("storeIndex");
    QString text = EnumName(slot) + "\n";
    const auto pool = GetDefaultOrRemoteItemsPoolForSlot(slot);
    if (slot == DailyStoreIndex::FixedSlot) {
        if (!pool.empty()) text += pool.front().ToString("   >");
        return text;
    }
    for (size_t offer = 0; offer < pool.size(); ++offer) {
        text += QString(" \\%1\n").arg(offer) + pool[offer].ToString("   >");
    }
    return text;
}

qint64 DailyStorePoolConfig::NextRefreshTime() const {
    return Epoch::GetNextOccurence(refreshTime);
}

namespace DailyStoreHelperLibrary {

// The offer is picked regardless of weights, which count only inside DrawOffer. An empty pool
// gives null; at() throws if there is no list for the slot.
Ref<ProductConfig> GetOfferForSlot(const std::vector<std::vector<DailyStoreItemOffer>>& pools, DailyStoreIndex slot) {
    const auto& pool = pools.at(static_cast<int>(slot));
    if (pool.empty()) return nullptr;
    return pool[Rng::Range(0, static_cast<int>(pool.size()))].DrawOffer();
}

// Drops the whole offer when any of its variations has the product: after a day with A, an offer
// of A and B can't give B either. This can empty the pool, and GetOfferForSlot then gives null.
void SetOfferRestriction(std::vector<std::vector<DailyStoreItemOffer>>& pools, DailyStoreIndex slot,
                         const QString& productId) {
    if (productId.isEmpty()) return;
    std::erase_if(pools.at(static_cast<int>(slot)),
                  [&](const DailyStoreItemOffer& offer) { return offer.ProductIds().contains(productId); });
}

}  // namespace DailyStoreHelperLibrary

}  // namespace vellmoor
