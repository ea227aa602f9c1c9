/*
 * Works out what a store product costs and grants, and how both read on a card and in analytics.
 * ProductConfig picks a price by transaction kind and reward data by rewardType, and stamps it
 * with the product's remote record, if there is one, before handing it out. Gem prices, currency
 * amounts and patrol minutes then prefer that record to the asset's numbers, so fetch them through
 * TryGetPrice and GetRewardData; read straight from the fields, they may lack it. Real-money
 * prices, owned keys and patrol pay are asked of their services at each call.
 */
#include "store/products/product_config.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "economy/gacha/chest_provider.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/gacha/gacha_box.h"
#include "economy/i_credits.h"
#include "idle/i_patrol_earnings_service.h"
#include "offers/i_iap_service.h"
#include "platform/assets/asset_types.h"
#include "platform/system/error.h"
#include "platform/text/format.h"
#include "store/products/i_store_remote_config_service.h"

namespace vellmoor {

REGISTER_ASSETS(ProductConfig, ProductIapPrice, ProductHcPrice, ProductSCPrice, MultiOfferProductHcPrice,
                ProductChestKeyPrice, ProductTimedRewardPrice, ProductAdPrice);

namespace {

QString LocalizeOrBlank(const QString& key) {
    return key.isEmpty() ? QString(ProductConfig::EmptyInfoString) : Localize(key);
}

}  // namespace

namespace ProductLogger {

void Log(const QString& message) {
    LogInfo(LoggerTags::Store, "<color=cyan>" + message + "</color>");
}

void LogError(const QString& message) {
    // Qualified because this function's own name hides the outer LogError in ordinary lookup.
    vellmoor::LogError(LoggerTags::Store, "<color=cyan>" + message + "</color>");
}

}  // namespace ProductLogger

QString ProductIapPrice::PrettyPrice() const {
    return Get<IIAPService>()->GetLocalizedPriceForIapSmallCurrencySymbol(iapType);
}

QString ProductIapPrice::AnalyticsCostValue() const {
    return Get<IIAPService>()->GetLocalizedPriceForIap(iapType);
}

// Asks the purchase service, independently of the asset's own hasDiscount flag on ProductConfig.
bool ProductIapPrice::HasDiscount() const {
    return Get<IIAPService>()->HasActiveDiscount(iapType);
}

Decimal ProductIapPrice::DiscountPercentage() const {
    return Get<IIAPService>()->GetActiveDiscountPercentage(iapType);
}

int ProductHcPrice::HcPrice() const {
    // With 80 in the asset and 60 in the remote record this gives 60, and both the button and the
    // analytics follow it.
    return remoteOverrideProductData ? remoteOverrideProductData->Price : hcPrice;
}

QString ProductHcPrice::PrettyPrice() const {
    return LocalizeAmount(HcPrice());
}

QString ProductHcPrice::AnalyticsCostValue() const {
    // Plain digits, without the localized formatting that the button's text gets.
    return QString::number(HcPrice());
}

QString ProductSCPrice::PrettyPrice() const {
    return LocalizeAmount(scPrice);
}

QString ProductSCPrice::AnalyticsCostValue() const {
    return QString::number(scPrice);
}

QString MultiOfferProductHcPrice::PrettyPrice() const {
    // The price covers the whole bundle and is not multiplied by RewardQuantity: quantity 10 at
    // price 900 shows 900.
    return LocalizeAmount(multiOffer.price);
}

QString MultiOfferProductHcPrice::AnalyticsCostValue() const {
    return QString::number(multiOffer.price);
}

QString ProductChestKeyPrice::PrettyPrice() const {
    const double owned = Get<ICredits>()->GetCreditValue(EnumName(GetChestKeyCredit(chestKeyType)));
    // The cast drops a fraction, so 2.9 owned keys at a price of 1 read "2/1".
    return QString("%1/%2").arg(static_cast<qint64>(owned)).arg(price);
}

QString ProductChestKeyPrice::AnalyticsCostValue() const {
    return QString::number(price);
}

QString ProductAdPriceBase::PrettyPrice() const {
    return Localize(CreditAuthentication::HasTrinketOfOpening() ? claimWithTrinketLocale : watchAdLocale);
}

QString ProductAdPrice::AdPlacementID() const {
    return AdsConstants::PlacementIdFromSerializedPlacement(adPlacement);
}

int ProductCurrencyRewardData::Amount() const {
    // The purchase item wins even over a remote record. An unknown item, or one without
    // currencies, gives 0 and does not fall back to the asset's amount.
    if (productIapPrice_) {
        // What the purchase service pays is what the card promises.
        const auto item = Get<IIAPService>()->GetIapData(productIapPrice_->IapType());
        if (!item || item->ItemCurrencies().empty()) return 0;
        return item->ItemCurrencies().front().CurrencyQuantity;
    }
    return remoteOverrideProductData ? remoteOverrideProductData->Reward : amount;
}

PrettyRewardAmountValues ProductCurrencyRewardData::PrettyRewardAmount() const {
    return {.HasPretty = true, .Amount = LocalizeAmount(Amount()), .RewardName = Localize(currencyNameLocale)};
}

Task<ProvidedChest> ProductChestRewardData::GetChestSetup() const {
    if (chestRewardSource == ChestRewardSource::ChestProvider) {
        // Without a provider the task is already completed with an empty ProvidedChest, so the
        // caller has to handle a missing box.
        return chestProvider ? chestProvider->GetChest() : Task<ProvidedChest>::Completed();
    }
    // The rarity from the asset goes along only on this manual path; a provider's chest is passed
    // on as it comes.
    return Task<ProvidedChest>::Completed(ProvidedChest{.Box = manualGachaConfig, .Rarity = gachaRarity});
}

PrettyRewardAmountValues ProductChestKeyRewardData::PrettyRewardAmount() const {
    return {.HasPretty = true, .Amount = LocalizeAmount(amount), .RewardName = Localize(keyNameLocale)};
}

PrettyRewardAmountValues ProductEquipTokenRewardData::PrettyRewardAmount() const {
    return {.HasPretty = true, .Amount = LocalizeAmount(amount), .RewardName = Localize(tokenNameLocale)};
}

int ProductPatrolRewardData::AmountMinutes() const {
    // The remote record's Reward counts minutes here, where for a currency product it is the
    // amount itself.
    return remoteOverrideProductData ? remoteOverrideProductData->Reward : amount;
}

int ProductPatrolRewardData::Amount() const {
    return Get<IPatrolEarningsService>()->GetRewardQuantityByMinutes(static_cast<float>(AmountMinutes()), rewardId);
}

// Two figures travel together: Amount is the pay and secondaryAmount the whole hours. For 150
// minutes the hours read 2, and a title formatted with SecondaryAmount shows those and not the
// pay.
PrettyRewardAmountValues ProductPatrolRewardData::PrettyRewardAmount() const {
    const QString amountText = QString::number(Amount());
    return {.HasPretty = true,
            .Amount = amountText,
            .RewardName = Localize(patrolTimeNameLocale, AmountHours()),
            .secondaryAmount = LocalizeAmount(AmountHours()),
            .amountWithName = QString("%1 %2").arg(amountText, Localize(currencyNameLocale))};
}

QString ProductConfig::Title() const {
    return LocalizeOrBlank(titleLocale);
}

QString ProductConfig::Description() const {
    return LocalizeOrBlank(descriptionLocale);
}

QString ProductConfig::Info() const {
    return LocalizeOrBlank(infoLocale);
}

bool ProductConfig::ShowLimitedOfferLabel() const {
    const auto& remote = TryGetAndCacheRemoteData();
    // A remote record decides alone: its false hides the label even when the asset's flag is true.
    return remote ? remote->ShowLimitedOfferLabel : showLimitedOfferLabel;
}

QString ProductConfig::AnalyticsId() const {
    // With the default prefix and type, the id "HcPack1" becomes the application identifier
    // followed by ".hc.HcPack1".
    return analyticsIdPrefix + analyticsIdType + id;
}

int ProductConfig::GenericIndex() const {
    if (hasGenericIndex) return genericIndex;
    LogError(LoggerTags::Store, AssetName() + " does not have a Generid Index but something is trying to Get it");
    return 0;
}

Ref<ProductTransactionPrice> ProductConfig::FindPrice(ProductTransactionType type) const {
    for (const auto& price : transactionPrices) {
        // Null entries are skipped, and the first match wins, so a second price of the same kind
        // is never reached.
        if (price && price->TransactionType() == type) return price;
    }
    return nullptr;
}

Ref<ProductTransactionPrice> ProductConfig::TryGetPrice(ProductTransactionType type) const {
    Ref<ProductTransactionPrice> price = FindPrice(type);
    if (!price) return nullptr;
    // Marks the asset's own price object, not a copy, so everyone holding this price sees the
    // override. HasPrice goes through FindPrice and leaves no mark.
    if (const auto& remote = TryGetAndCacheRemoteData()) price->SetOverrideValuesFromRemoteData(*remote);
    return price;
}

const ProductRewardData& ProductConfig::GetRewardData() const {
    const ProductRewardData* data = nullptr;
    switch (rewardType) {
        case ProductRewardType::Currency:
            // Set anew at each fetch, because Amount() depends on it. Null for a product without a
            // real-money price, which sends Amount() to the remote or asset number.
            currencyRewardData.SetProductIapPrice(TryGetPrice<ProductIapPrice>(ProductTransactionType::Iap));
            data = &currencyRewardData;
            break;
        case ProductRewardType::Chest:
            data = &chestRewardData;
            break;
        case ProductRewardType::Trinket:
            data = &trinketRewardData;
            break;
        case ProductRewardType::ChestKey:
            data = &chestKeyRewardData;
            break;
        case ProductRewardType::Equip:
            data = &equipRewardData;
            break;
        case ProductRewardType::EquipToken:
            data = &equipTokenRewardData;
            break;
        case ProductRewardType::PatrolReward:
            data = &patrolRewardData;
            break;
    }
    // Reached when rewardType holds a value outside the enum, since the switch has no default
    // branch.
    if (!data) throw Error(QString("%1 has an unknown reward type %2").arg(AssetName()).arg(int(rewardType)));
    if (const auto& remote = TryGetAndCacheRemoteData()) data->SetOverrideValuesFromRemoteData(*remote);
    // The reference points into this asset and is valid only as long as the asset lives.
    return *data;
}

void ProductConfig::LogWrongRewardDataType(const char* typeName) const {
    ProductLogger::LogError(
        QString("RewardData is not of type %1. RewardType is %2").arg(typeName, EnumName(rewardType)));
}

void ProductConfig::LogMissingPriceError(ProductTransactionType type) const {
    ProductLogger::LogError(QString("Product %1 has no %2 Price setup").arg(AssetName(), EnumName(type)));
}

std::optional<ProductData> ProductConfig::TryGetRemoteData() const {
    const auto service = GameServices::GetService<IStoreRemoteConfigService>();
    // Without the service there is no override, and the asset's own values stand.
    return service ? service->TryGetProductData(id) : std::nullopt;
}

}  // namespace vellmoor
