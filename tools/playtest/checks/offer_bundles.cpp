/*
 * Checks that offer bundles can be shown, bought and paid out from the shipped content. The check
 * first gathers three lookups: who owns each equipment item, which product ids the billing
 * catalogue holds, and what the shipped test store charges. The owners go with each bundle's
 * configuration into the reward check, which follows a chest product to its boxes and those to
 * their items. The catalogue and the prices serve the second pass, which goes through the library
 * bundle by bundle and compares the sold product with its undiscounted twin.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

#include "economy/gacha/chest_provider.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "inventory/equipment.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/purchases/iap_store.h"
#include "platform/records/decimal.h"
#include "platform/services/local_billing.h"
#include "platform/system/application.h"
#include "playtest/content_check.h"

namespace vellmoor {
namespace {

// The bundles' chests are drawn for the swordsman: a box holds something for him when some group keeps an item of
// his or of nobody's.
bool HoldsSomethingForTheSwordsman(const GachaBoxConfig& box, const std::map<EquipmentEnum, Character>& owners) {
    for (const auto& group : box.ResultGroups) {
        // An empty group slot is passed over, so a box of nothing but empty slots holds nothing
        // for him.
        if (!group) continue;
        for (const auto& entry : group->ResultEntries) {
            // Only equipment entries can count. An entry of another kind casts to null and is
            // skipped, so a box without equipment fails.
            const auto* item = dynamic_cast<const EquipmentGachaEntry*>(entry.get());
            if (!item) continue;
            // An item absent from the equipment entries has no owner here and does not count. That
            // differs from an owner of None, which does.
            const auto owner = owners.find(item->EquipmentToBeEarned);
            if (owner != owners.end() && (owner->second == Character::None || owner->second == Character::Swordsman))
                return true;
        }
    }
    return false;
}

// Every box that the chest may be opened from.
std::vector<Ref<GachaBoxConfig>> BoxesOf(const ProductChestRewardData& chest) {
    // The manual box is returned even when its pointer is null: the list then has one null
    // element, and the caller's test of the pointer reports it.
    if (chest.chestRewardSource == ChestRewardSource::Manual) return {chest.manualGachaConfig};
    if (const auto* highest = dynamic_cast<const HighestWorldChestProvider*>(chest.chestProvider.get()))
        return highest->OrderedGachaConfigs;
    // Any other provider gives an empty list, which the caller reports as a chest product with no
    // chest to open.
    return {};
}

void CheckRewards(Content& content, const QString& where, const OfferBundleConfig& config,
                  const std::map<EquipmentEnum, Character>& owners) {
    static const std::set<Credits> deliverable{Credits::SoftCurrency, Credits::HardCurrency, Credits::CommonChestKey,
                                               Credits::RareChestKey};
    content.Require(!config.productConfigs.empty(), where, "gives nothing");
    std::set<Credits> credits;
    for (std::size_t index = 0; index < config.productConfigs.size(); ++index) {
        const BundleRewardProductEntry& entry = config.productConfigs[index];
        const QString reward = QString("%1, reward %2").arg(where).arg(index);
        // The product is dereferenced right below, so an entry without one has to leave this round
        // of the loop here.
        if (!entry.ProductConfig) {
            content.Require(false, reward, "names no product");
            continue;
        }
        const ProductConfig& product = *entry.ProductConfig;
        content.Require(entry.Quantity > 0, reward, "gives none of " + product.id);
        content.RequireText(product.titleLocale, reward);
        content.RequirePicture(product.icon, reward);
        switch (product.rewardType) {
            case ProductRewardType::Currency: {
                const Credits credit = product.currencyRewardData.currencyCredit;
                content.Require(deliverable.contains(credit), reward,
                                EnumName(credit) + " is no credit that a bundle delivers");
                // The popup would show two rows of it, and the fly-ins would count from the same wallet twice.
                content.Require(credits.insert(credit).second, reward, EnumName(credit) + " is listed twice");
                break;
            }
            case ProductRewardType::Chest: {
                const std::vector<Ref<GachaBoxConfig>> boxes = BoxesOf(product.chestRewardData);
                content.Require(!boxes.empty(), reward, product.id + " has no chest to open");
                for (const auto& box : boxes) {
                    // Each box is judged alone: if the provider lists three and the second has
                    // nothing for him, the product fails although the other two pass.
                    content.Require(box && HoldsSomethingForTheSwordsman(*box, owners), reward,
                                    product.id + " has a chest with nothing for the swordsman or for any hero");
                }
                break;
            }
            default:
                content.Require(false, reward,
                                product.id + " gives a " + EnumName(product.rewardType) + ", which no bundle delivers");
        }
    }
}

// The shipped test store's prices, by product id.
std::map<QString, Decimal> ShippedPrices() {
    QFile file(Application::ShippedFolder() + "/" + LocalBilling::kProductsFileName);
    std::map<QString, Decimal> prices;
    // A file that cannot be opened gives no prices, so the library pass then reports each bundle
    // as having no price.
    if (!file.open(QIODevice::ReadOnly)) return prices;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object().value("products").toArray()) {
        const QJsonObject product = value.toObject();
        // A price that does not parse leaves its product out of the map, and the product then
        // counts as having no price. Of two products with the same id, the later price stays.
        if (const auto price = Decimal::Parse(product.value("price").toString()))
            prices[product.value("id").toString()] = *price;
    }
    return prices;
}

}  // namespace

CONTENT_CHECK("offer bundles") {
    std::map<EquipmentEnum, Character> owners;
    for (const auto& [address, item] : content.All<EquipmentEntry>()) owners[item->Id] = item->Owner;
    std::set<QString> catalogue;
    for (const auto& [address, config] : content.All<IAPCatalogue>()) {
        for (const IapCatalogueItem& item : config->products) catalogue.insert(item.id);
    }
    const std::map<QString, Decimal> prices = ShippedPrices();

    for (const auto& [address, config] : content.All<OfferBundleConfig>()) {
        content.Require(config->availabilityInHours > 0, address, "is never on offer");
        content.RequirePicture(config->mainChestIcon, address);
        content.RequirePicture(config->mainChestBackground, address);
        const OfferBundlePopupLocalizationSet& texts = config->localizationSet;
        for (const QString& key : {texts.title, texts.durationEnd, texts.close, texts.callToAction})
            content.RequireText(key, address);
        CheckRewards(content, address, *config, owners);
    }

    const auto libraries = content.All<OfferBundleConfigsLibrary>();
    content.Require(libraries.size() == 1, OfferBundleConfigsLibrary::kArchive, "has to hold exactly one library");
    for (const auto& [address, library] : libraries) {
        // The walk follows the list of bundle names rather than the library's entries, so a bundle
        // the library leaves out is counted 0 times and one listed twice 2 times; both fail.
        for (const OfferBundle bundle : OfferBundleNames::All()) {
            const QString where = address + ", " + EnumName(bundle);
            const auto count = std::ranges::count_if(library->offerBundleConfigs,
                                                     [&](const auto& entry) { return entry.OfferBundle == bundle; });
            content.Require(count == 1, where, "has to be in the library once");
            const auto config = library->GetConfig(bundle);
            if (config) {
                content.Require(config->offerBundle == bundle, where,
                                "is configured as " + EnumName(config->offerBundle));
            }

            const QString sold = OfferBundleNames::GetProductName(bundle);
            const QString full = OfferBundleNames::GetNoDiscountProductName(bundle);
            for (const QString& id : {sold, full})
                content.Require(catalogue.contains(id), where, id + " is no product of the billing catalogue");
            const auto price = prices.find(sold);
            const auto fullPrice = prices.find(full);
            content.Require(price != prices.end() && fullPrice != prices.end(), where,
                            "has no price in the test store's products");
            // Both iterators are tested again because they are dereferenced here. The comparison
            // is strict: 4.99 against a full price of 9.99 passes, 9.99 against 9.99 fails.
            if (price != prices.end() && fullPrice != prices.end())
                content.Require(price->second < fullPrice->second, where,
                                "costs no less than its full price, so it shows no discount");
        }
    }
}

}  // namespace vellmoor
