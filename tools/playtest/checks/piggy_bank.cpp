#include <set>

#include "offers/piggybank/piggy_bank_config.h"
#include "offers/purchases/iap_service.h"
#include "playtest/content_check.h"

namespace vellmoor {
namespace {

// The level is bought by its own consumable product, which its purchase item sells.
void CheckLevelPurchase(Content& content, const QString& where, const PiggyBankLevelEntry& level,
                        const std::map<QString, BillingProductType>& catalogue) {
    if (level.Size == PiggyBankSize::None) return content.Require(false, where, "has no size, so no product");
    const QString productId = level.GetProductId();
    const auto product = catalogue.find(productId);
    content.Require(product != catalogue.end(), where, productId + " is no product of the billing catalogue");
    if (product != catalogue.end()) {
        content.Require(product->second == BillingProductType::Consumable, where,
                        productId + " has to be consumable, to be bought level after level");
    }
    const auto configs = content.All<IAPConfig>();
    const Ref<const IAPItem> item = configs.empty() ? nullptr : configs.begin()->second->ItemOf(level.iap);
    content.Require(item && item->ContainsId(productId), where, EnumName(level.iap) + " does not sell " + productId);
}

}  // namespace

// The fill runs from a level's minimum to its maximum, and the bank is full at the maximum: a level whose minimum is
// not below it would start full, and its fill would divide by nothing or less.
CONTENT_CHECK("piggy bank levels") {
    std::map<QString, BillingProductType> catalogue;
    for (const auto& [address, config] : content.All<IAPCatalogue>()) {
        for (const IapCatalogueItem& item : config->products) catalogue[item.id] = item.type;
    }
    const auto configs = content.All<PiggyBankSystemConfig>();
    content.Require(configs.size() == 1, PiggyBankSystemConfig::kArchive, "has to hold exactly one configuration");
    std::set<QString> levelProducts;
    for (const auto& [address, config] : configs) {
        content.Require(!config->piggyBankLevels.empty(), address, "has no level to start with");
        std::set<QString> names;
        for (std::size_t index = 0; index < config->piggyBankLevels.size(); ++index) {
            const PiggyBankLevelEntry& level = config->piggyBankLevels[index];
            const QString where = QString("%1, piggyBankLevels[%2]").arg(address).arg(index);
            content.Require(!level.PiggyBankLevelName.isEmpty(), where, "has no name");
            content.Require(names.insert(level.PiggyBankLevelName).second, where,
                            "has the name of another level, which the save could not tell apart");
            content.Require(level.MinHcValue < level.MaxHcValue, where, "has a minimum that is not below its maximum");
            content.Require(level.MinHcValue >= 0, where, "starts below nothing");
            content.Require(level.PiggyPointsPerBattle > 0, where, "never fills");
            for (const QString& key :
                 {level.ViewTitleLocale, level.ViewDescriptionLocale, level.ViewCompleteDescriptionLocale,
                  level.UnlockTitleLocale, level.UnlockDescriptionLocale}) {
                content.RequireText(key, where);
            }
            CheckLevelPurchase(content, where, level, catalogue);
            if (level.Size != PiggyBankSize::None) levelProducts.insert(level.GetProductId());
        }
    }
    // The purchase service hands every such product to the piggy bank, which pays out only its levels'.
    for (const auto& [id, type] : catalogue) {
        if (PiggyBankSystemConfig::IsPiggyBankProduct(id)) {
            content.Require(levelProducts.contains(id), "iap-config/IAPCatalogue",
                            id + " reads as a piggy bank product but no level is bought by it");
        }
    }
}

}  // namespace vellmoor
