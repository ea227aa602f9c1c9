/*
 * Checks what the store sells: the items bought with real money, the pools of the daily store, and
 * each product with its prices and reward. The products rule first gathers the equipment ids and
 * the products that bundles give, because CheckReward needs the former and the latter are spared
 * CheckPrices. A real-money price leads on to CheckPurchaseItem, which follows the purchase type
 * to its item and from there to the billing catalogue. The pools rule compares the fixed offer
 * and, through CheckDailySlot, every slot with the ids of the products library. The rules share
 * only the loaded content and can run in any order.
 */
#include "economy/gacha/equipment_gacha_entry.h"
#include "idle/timed_rewards_config.h"
#include "inventory/equipment_library.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/purchases/iap_service.h"
#include "playtest/content_check.h"
#include "store/daily/daily_store_pool_config.h"
#include "store/products/product_config.h"

namespace vellmoor {
namespace {

// A real-money price needs its purchase item, sold as a product of the billing catalogue, and granting what the
// card shows.
void CheckPurchaseItem(Content& content, const QString& where, const ProductConfig& product, IAPType type) {
    // The ids of all catalogues are merged, so it does not matter which one holds the product.
    std::set<QString> catalogue;
    for (const auto& [address, config] : content.All<IAPCatalogue>()) {
        for (const IapCatalogueItem& item : config->products) catalogue.insert(item.id);
    }
    const auto configs = content.All<IAPConfig>();
    // Only the first config in address order is asked. Having no config at all gives a null item
    // too, and so ends in the same finding as a type that the config lacks.
    const Ref<const IAPItem> item = configs.empty() ? nullptr : configs.begin()->second->ItemOf(type);
    // Require returns nothing, so this records the finding and leaves in one statement, before the
    // item is read.
    if (!item) return content.Require(false, where, EnumName(type) + " is no purchase item");
    // Only the first possible id counts: a later one that the catalogue knows does not make up for
    // it.
    content.Require(!item->possibleIds.empty() && catalogue.contains(item->possibleIds.front()), where,
                    EnumName(type) + " is sold as no product of the billing catalogue");
    content.Require(!item->itemCurrencies.empty(), where, EnumName(type) + " grants nothing");
    // An item without currencies was recorded above but did not end the function, and front()
    // needs an element. Only the first currency is compared with the card, so the order of an
    // item's currencies matters.
    if (product.rewardType == ProductRewardType::Currency && !item->itemCurrencies.empty()) {
        content.Require(item->itemCurrencies.front().CurrencyId == product.currencyRewardData.currencyCredit, where,
                        EnumName(type) + " grants another currency than the card shows");
    }
}

// Each price has to be one that a player can pay: an amount above nothing, a key of a kind, a free claim that the
// timed rewards count, an ad with a placement.
void CheckPrices(Content& content, const QString& address, const ProductConfig& product) {
    std::set<TimedReward> storeRewards;
    for (const auto& [where, config] : content.All<TimedRewardsConfig>()) {
        for (const TimedRewardsConfigEntry& entry : config->entries) {
            // Timed rewards of other categories are left out, so a free claim that names one of
            // those is reported below.
            if (entry.TimedRewardCategory == TimedRewardCategory::Store) storeRewards.insert(entry.TimedReward);
        }
    }
    content.Require(!product.transactionPrices.empty(), address, "has no price");
    std::set<ProductTransactionType> kinds;
    for (const auto& price : product.transactionPrices) {
        if (!price) {
            content.Require(false, address, "has an empty price");
            // The finding is recorded, and the remaining prices are still checked.
            continue;
        }
        const ProductTransactionType kind = price->TransactionType();
        const QString where = address + ", " + EnumName(kind) + " price";
        // The set starts anew for each product. A repeated price is reported and then still
        // checked for its own amount.
        content.Require(kinds.insert(kind).second, where, "is given twice, and only the first is ever used");
        // The first cast that succeeds decides, so a price class derived from another one in this
        // chain would have to be tested before its base. A class without a branch gets only the
        // repeat check above, so a new kind of price needs a branch here.
        if (const auto* hc = dynamic_cast<const ProductHcPrice*>(price.get())) {
            content.Require(hc->hcPrice > 0, where, "is not positive");
        } else if (const auto* sc = dynamic_cast<const ProductSCPrice*>(price.get())) {
            content.Require(sc->scPrice > 0, where, "is not positive");
        } else if (const auto* multi = dynamic_cast<const MultiOfferProductHcPrice*>(price.get())) {
            content.Require(multi->multiOffer.price > 0, where, "is not positive");
            content.Require(multi->multiOffer.quantity > 1, where, "sells fewer than two");
            content.Require(product.rewardType == ProductRewardType::Chest, where,
                            "multiplies only chests, and the product grants none");
        } else if (const auto* key = dynamic_cast<const ProductChestKeyPrice*>(price.get())) {
            content.Require(key->price > 0, where, "is not positive");
        } else if (const auto* timed = dynamic_cast<const ProductTimedRewardPrice*>(price.get())) {
            // The set holds only rewards of the Store category, gathered above from every timed
            // rewards config.
            content.Require(storeRewards.contains(timed->timedReward), where,
                            "names a timed reward that the store's timed rewards do not count");
        } else if (const auto* ad = dynamic_cast<const ProductAdPrice*>(price.get())) {
            content.Require(ad->adPlacement != AdsConstants::AdPlacementSerialized::None, where, "has no placement");
        } else if (const auto* iap = dynamic_cast<const ProductIapPrice*>(price.get())) {
            // A purchase that a kill interrupts is delivered by the purchase service, which grants only currencies
            // and the gifts: a chest bought for money could be lost.
            content.Require(
                product.rewardType == ProductRewardType::Currency || product.rewardType == ProductRewardType::Trinket,
                where, "sells for money what the purchase service cannot deliver");
            CheckPurchaseItem(content, where, product, iap->iapType);
        }
    }
}

// What the product grants has to be something the store can give.
void CheckReward(Content& content, const QString& address, const ProductConfig& product,
                 const std::set<EquipmentEnum>& catalogue) {
    const QString where = address + ", " + EnumName(product.rewardType) + " reward";
    // There is no default label, so that a compiler with switch warnings can point out a reward
    // type added without a case.
    switch (product.rewardType) {
        case ProductRewardType::Currency: {
            const ProductCurrencyRewardData& data = product.currencyRewardData;
            content.Require(
                data.currencyCredit == Credits::SoftCurrency || data.currencyCredit == Credits::HardCurrency, where,
                "grants " + EnumName(data.currencyCredit) + ", which is no currency of the store");
            content.Require(data.amount > 0, where, "grants nothing");
            content.RequireText(data.currencyNameLocale, where);
            break;
        }
        case ProductRewardType::Chest: {
            const ProductChestRewardData& data = product.chestRewardData;
            // Only the chest that the source selects is required: manualGachaConfig for Manual,
            // chestProvider for any other source. The unused one may stay empty. The double
            // negation makes both branches a bool.
            content.Require(
                data.chestRewardSource == ChestRewardSource::Manual ? !!data.manualGachaConfig : !!data.chestProvider,
                where, "has no chest for its source");
            break;
        }
        case ProductRewardType::ChestKey:
            content.Require(product.chestKeyRewardData.amount > 0, where, "grants nothing");
            content.RequireText(product.chestKeyRewardData.keyNameLocale, where);
            break;
        case ProductRewardType::Equip: {
            const auto& entry = product.equipRewardData.equipmentGachaEntry;
            // The entry is tested first because the lookup reads through it.
            content.Require(entry && catalogue.contains(entry->EquipmentToBeEarned), where,
                            "names no item of the equipment library");
            // Tiers count from 0, so with five of them 0 to 4 pass and 5 fails. The limit follows
            // the enum, and the cast keeps the comparison between signed numbers.
            content.Require(product.equipRewardData.tier >= 0 &&
                                product.equipRewardData.tier < static_cast<int>(EnumValues<EquipmentTier>().size()),
                            where, "has no such tier");
            break;
        }
        case ProductRewardType::EquipToken:
            // Another hero who is given tokens has to be added to this condition.
            content.Require(product.equipTokenRewardData.owner == Character::Swordsman ||
                                product.equipTokenRewardData.owner == Character::Witch,
                            where, "is for a hero without tokens");
            content.Require(product.equipTokenRewardData.amount > 0, where, "grants nothing");
            content.RequireText(product.equipTokenRewardData.tokenNameLocale, where);
            break;
        case ProductRewardType::PatrolReward: {
            const RewardIdEnum id = product.patrolRewardData.rewardId;
            content.Require(id == RewardIdEnum::SC || id == RewardIdEnum::HC, where,
                            "pays " + EnumName(id) + ", which the patrol does not pay");
            content.Require(product.patrolRewardData.amount > 0, where, "grants no minutes");
            content.RequireText(product.patrolRewardData.patrolTimeNameLocale, where);
            break;
        }
        case ProductRewardType::Trinket:
            // The other cases look at the product's reward data. This one looks for the Iap price,
            // which CheckPrices follows to its purchase item.
            content.Require(product.HasPrice(ProductTransactionType::Iap), where,
                            "is no purchase, so it carries no trinket");
            break;
    }
}

// Yesterday's product in a slot is kept out of that slot's pool today, with every offer that holds it: whichever it
// was, an offer has to be left. A product that the library lacks could not be found again after a restart.
void CheckDailySlot(Content& content, const QString& where, const std::vector<DailyStoreItemOffer>& pool,
                    const std::set<QString>& library) {
    content.Require(!pool.empty(), where, "has no offer");
    for (const DailyStoreItemOffer& offer : pool) {
        content.Require(!offer.variations.empty(), where, "has an offer without a variation");
        for (const DailyStoreItemOfferVariation& variation : offer.variations) {
            if (!variation.product) {
                content.Require(false, where, "has a variation without a product");
                // Without a product there is no id to check, but the offer's other variations
                // still count.
                continue;
            }
            const QString id = variation.product->id;
            content.Require(variation.drawingWeight >= 1, where, id + " can never be drawn");
            content.Require(library.contains(id), where, id + " is not in the products library");
            // Suppose one offer holds products a and b and another holds only a. After a day with
            // a both offers drop out and the slot is empty, which is reported; after a day with b
            // the second offer remains. An offer without variations does not count as left, since
            // it has nothing to draw.
            const bool leavesAnother = std::ranges::any_of(pool, [&](const DailyStoreItemOffer& other) {
                return !other.ProductIds().contains(id) && !other.variations.empty();
            });
            content.Require(leavesAnother, where, "has nothing left to offer on the day after " + id);
        }
    }
}

}  // namespace

// The purchase service grants only these: anything else that an item names is lost on the way.
CONTENT_CHECK("purchase items") {
    for (const auto& [address, config] : content.All<IAPConfig>()) {
        for (const auto& item : config->iapItems) {
            // An empty place in the list is passed over without a finding.
            if (!item) continue;
            // An item without currencies passes this rule. CheckPurchaseItem reports it once a
            // product is sold through it.
            for (const IAPItemCurrency& currency : item->itemCurrencies) {
                const Credits credit = currency.CurrencyId;
                // A credit that the purchase service learns to grant has to be added here too,
                // unless IsGift already covers it.
                const bool grantable = credit == Credits::NoAds || credit == Credits::SoftCurrency ||
                                       credit == Credits::HardCurrency || IapConstants::IsGift(credit);
                content.Require(grantable, address + ", " + EnumName(item->ItemType),
                                EnumName(credit) + " is no reward that a purchase grants");
                content.Require(currency.CurrencyQuantity > 0, address + ", " + EnumName(item->ItemType),
                                "grants none of " + EnumName(credit));
            }
        }
    }
}

CONTENT_CHECK("daily store pools") {
    std::set<QString> library;
    for (const auto& [address, config] : content.All<DailyStoreProductsLibraryConfig>()) {
        for (const auto& product : config->ProductsLibrary) {
            if (product) library.insert(product->id);
        }
    }
    const auto pools = content.All<DailyStorePoolConfig>();
    // A wrong number of pools is recorded, but each pool that exists is still checked below.
    content.Require(pools.size() == 1, DailyStorePoolConfig::kArchive, "has to hold exactly one pool");
    for (const auto& [address, config] : pools) {
        const DailyStoreOfferedItemsPoolSetup& items = config->offeredItems;
        content.Require(items.fixedItem && !items.fixedItem->variations.empty(), address, "has no fixed offer");
        // A missing fixed item has just been reported, and this keeps the loop from reading
        // through it.
        if (items.fixedItem) {
            for (const auto& variation : items.fixedItem->variations) {
                content.Require(variation.product && library.contains(variation.product->id), address + ", fixedItem",
                                "offers a product that is not in the products library");
            }
        }
        // Each slot is paired with the name that its findings show, and the pointers lead into the
        // config, which pools keeps alive. A slot added to the setup needs a line here, or its
        // offers go unchecked.
        const std::pair<const char*, const DailyStoreSlotConfig*> slots[] = {{"slot2", &items.slot2},
                                                                             {"slot3", &items.slot3},
                                                                             {"slot4", &items.slot4},
                                                                             {"slot5", &items.slot5},
                                                                             {"slot6", &items.slot6}};
        for (const auto& [name, slot] : slots)
            CheckDailySlot(content, address + ", " + name, slot->PossibleItems, library);
    }
}

CONTENT_CHECK("store products") {
    std::set<EquipmentEnum> catalogue;
    // Filled before any product is looked at, because CheckReward looks up the equipment of Equip
    // products in it.
    for (const auto& [address, item] : content.All<EquipmentEntry>()) catalogue.insert(item->Id);
    // What an offer bundle gives is paid for with the bundle, and has no price of its own.
    std::set<const ProductConfig*> bundleRewards;
    // Products are recognised by object and not by id: a separate product with equal contents
    // would still be asked for a price. An empty entry adds only a null pointer, which matches no
    // product.
    for (const auto& [address, bundle] : content.All<OfferBundleConfig>()) {
        for (const BundleRewardProductEntry& entry : bundle->productConfigs)
            bundleRewards.insert(entry.ProductConfig.get());
    }
    std::map<QString, QString> ids;
    for (const auto& [address, product] : content.All<ProductConfig>()) {
        content.Require(!product->id.isEmpty(), address, "has no id");
        // emplace keeps the first address under an id and returns it. With two products of the
        // same id, the later one in address order gets the finding, which names the earlier one.
        const auto [first, isNew] = ids.emplace(product->id, address);
        content.Require(isNew, address, "has the id of " + first->second);
        for (const QString& key : {product->titleLocale, product->descriptionLocale, product->infoLocale}) {
            // Title, description and info may be left empty, but a key that is given has to exist.
            if (!key.isEmpty()) content.RequireText(key, address);
        }
        content.Require(!product->icon.isEmpty(), address, "has no icon");
        // The index counts worlds from 1, so 0 fails. It is ignored while hasGenericIndex is off.
        content.Require(!product->hasGenericIndex || product->genericIndex >= 1, address,
                        "has a world below the first as its genericIndex");
        if (!bundleRewards.contains(product.get())) CheckPrices(content, address, *product);
        CheckReward(content, address, *product, catalogue);
    }
    // Counts distinct ids, so products that share one are counted once.
    content.counts["products"] = static_cast<int>(ids.size());
}

}  // namespace vellmoor
