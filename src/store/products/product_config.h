#pragma once

#include <optional>
#include <vector>

#include "content/remote_config/remote_overridable_config_asset.h"
#include "core/constants/ads_constants.h"
#include "core/constants/character.h"
#include "economy/credits.h"
#include "economy/gacha/gacha_box_rarity.h"
#include "economy/gacha/provided_chest.h"
#include "economy/rewards/reward_ids.h"
#include "idle/i_timed_reward_service.h"
#include "inventory/equipment_types.h"
#include "offers/purchases/iap_types.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"
#include "platform/records/decimal.h"
#include "platform/system/application.h"
#include "store/products/product_data.h"
#include "store/store_types.h"

// Everything that the store sells or gives away, one asset a product. In JSON:
//
//     {
//       "type": "ProductConfig",
//       "id": "HcPack1",
//       "titleLocale": "store.hc_pack1.title",
//       "icon": "store/art/hc_pack1",
//       "transactionPrices": [
//         {"type": "ProductIapPrice", "iapType": "HCPack1"},
//         {"type": "ProductHcPrice", "hcPrice": 80}
//       ],
//       "rewardType": "Currency",
//       "currencyRewardData": {"currencyCredit": "HardCurrency", "amount": 100, "currencyNameLocale": "ui.gems"}
//     }
//
// The kinds of price are "ProductIapPrice" (iapType), "ProductHcPrice" (hcPrice), "ProductSCPrice" (scPrice),
// "MultiOfferProductHcPrice" (multiOffer: quantity, price), "ProductChestKeyPrice" (chestKeyType, price),
// "ProductTimedRewardPrice" (timedReward) and "ProductAdPrice" (adPlacement). Only the reward data that `rewardType`
// names is read; the others may be left out.
namespace vellmoor {

// The economy's chests and equipment, which a product may grant.
struct ChestProvider;
struct EquipmentGachaEntry;
struct GachaBoxConfig;

NAMED_ENUM(ProductRewardType, Currency, Chest, Trinket, ChestKey, Equip, EquipToken, PatrolReward);

NAMED_ENUM(ChestRewardSource, Manual, ChestProvider);

// How a reward reads on a card.
struct PrettyRewardAmountValues {
    bool HasPretty = false;
    QString Amount;
    QString RewardName;
    QString secondaryAmount;
    QString amountWithName;

    // The amount, unless there is a second one.
    QString SecondaryAmount() const { return secondaryAmount.isEmpty() ? Amount : secondaryAmount; }
    QString AmountWithName() const { return amountWithName.isEmpty() ? Amount + " " + RewardName : amountWithName; }
};

// One way of paying for a product.
struct ProductTransactionPrice : Asset {
    virtual ProductTransactionType TransactionType() const = 0;
    // What the price button shows.
    virtual QString PrettyPrice() const = 0;
    // What the analytics report as the cost.
    virtual QString AnalyticsCostValue() const = 0;
    // How many of the product one payment buys.
    virtual int RewardQuantity() const { return 1; }

    // Prices and rewards are marked with the remote record when they are fetched through the product.
    void SetOverrideValuesFromRemoteData(const ProductData& data) const { remoteOverrideProductData = data; }
    bool HasRemoteOverrideData() const { return remoteOverrideProductData.has_value(); }

protected:
    mutable std::optional<ProductData> remoteOverrideProductData;
};

// Real money, through the purchase service.
struct ProductIapPrice : ProductTransactionPrice {
    IAPType iapType = IAPType::NoAds;
    RECORD(ProductIapPrice, iapType)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::Iap; }
    QString PrettyPrice() const override;
    QString AnalyticsCostValue() const override;
    IAPType IapType() const { return iapType; }
    bool HasDiscount() const;
    // A fraction: 0.25 for a quarter off.
    Decimal DiscountPercentage() const;
};

struct ProductHcPrice : ProductTransactionPrice {
    int hcPrice = 0;
    RECORD(ProductHcPrice, hcPrice)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::Hc; }
    QString PrettyPrice() const override;
    QString AnalyticsCostValue() const override;
    // The remote record's price when the product has one.
    int HcPrice() const;
};

struct ProductSCPrice : ProductTransactionPrice {
    int scPrice = 0;
    RECORD(ProductSCPrice, scPrice)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::Sc; }
    QString PrettyPrice() const override;
    QString AnalyticsCostValue() const override;
    int ScPrice() const { return scPrice; }
};

struct MultiOfferData {
    int quantity = 1;
    int price = 0;
    RECORD(MultiOfferData, quantity, price)
};

// Gems for several of the product at once, as a banner offers them.
struct MultiOfferProductHcPrice : ProductTransactionPrice {
    MultiOfferData multiOffer;
    RECORD(MultiOfferProductHcPrice, multiOffer)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::MultiOfferHc; }
    QString PrettyPrice() const override;
    QString AnalyticsCostValue() const override;
    int RewardQuantity() const override { return multiOffer.quantity; }
    int MultiOfferPrice() const { return multiOffer.price; }
};

struct ProductChestKeyPrice : ProductTransactionPrice {
    vellmoor::ChestKeyType chestKeyType = ChestKeyType::Common;
    int price = 1;
    RECORD(ProductChestKeyPrice, chestKeyType, price)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::ChestKey; }
    // The keys owned, a slash and the price: "3/1".
    QString PrettyPrice() const override;
    QString AnalyticsCostValue() const override;
    vellmoor::ChestKeyType ChestKeyType() const { return chestKeyType; }
    int Price() const { return price; }
};

// The two free kinds: a claim by ad, or by the Trinket of Opening for whoever has it.
struct ProductAdPriceBase : ProductTransactionPrice {
    static constexpr auto watchAdLocale = "screen_store_free_reward_button";
    static constexpr auto claimWithTrinketLocale = "product_trinket_of_opening_use_button";

    QString PrettyPrice() const override;
    QString AnalyticsCostValue() const override { return "0"; }
};

struct ProductTimedRewardPrice : ProductAdPriceBase {
    vellmoor::TimedReward timedReward = TimedReward::None;
    RECORD(ProductTimedRewardPrice, timedReward)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::TimedReward; }
    vellmoor::TimedReward TimedReward() const { return timedReward; }
};

struct ProductAdPrice : ProductAdPriceBase {
    AdsConstants::AdPlacementSerialized adPlacement = AdsConstants::AdPlacementSerialized::None;
    RECORD(ProductAdPrice, adPlacement)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::Ad; }
    QString AdPlacementID() const;
};

// What a product grants. The kind in use is the one that the product's `rewardType` names.
struct ProductRewardData {
    virtual ~ProductRewardData() = default;

    virtual PrettyRewardAmountValues PrettyRewardAmount() const { return {}; }

    void SetOverrideValuesFromRemoteData(const ProductData& data) const { remoteOverrideProductData = data; }

protected:
    mutable std::optional<ProductData> remoteOverrideProductData;
};

struct ProductCurrencyRewardData : ProductRewardData {
    Credits currencyCredit = Credits::None;
    int amount = 0;
    QString currencyNameLocale;
    PictureRef icon;
    RECORD(ProductCurrencyRewardData, currencyCredit, amount, currencyNameLocale, icon)

    Credits CurrencyCredit() const { return currencyCredit; }
    // With a real-money price, what the purchase item grants of its first currency; else the remote reward, else
    // the asset's amount.
    int Amount() const;
    const PictureRef& Icon() const { return icon; }
    PrettyRewardAmountValues PrettyRewardAmount() const override;
    void SetProductIapPrice(Ref<ProductIapPrice> price) const { productIapPrice_ = std::move(price); }

private:
    mutable Ref<ProductIapPrice> productIapPrice_;
};

struct ProductChestRewardData : ProductRewardData {
    GachaBoxRarity gachaRarity = GachaBoxRarity::Common;
    vellmoor::ChestRewardSource chestRewardSource = ChestRewardSource::Manual;
    Ref<GachaBoxConfig> manualGachaConfig;
    Ref<ChestProvider> chestProvider;
    RECORD(ProductChestRewardData, gachaRarity, chestRewardSource, manualGachaConfig, chestProvider)

    // The box, null when the provider has none for the player's progress.
    Task<ProvidedChest> GetChestSetup() const;
};

struct ProductTrinketRewardData : ProductRewardData {
    RECORD(ProductTrinketRewardData)
};

struct ProductChestKeyRewardData : ProductRewardData {
    int amount = 1;
    ChestKeyType keyType = ChestKeyType::Common;
    QString keyNameLocale;
    RECORD(ProductChestKeyRewardData, amount, keyType, keyNameLocale)

    int Amount() const { return amount; }
    ChestKeyType KeyType() const { return keyType; }
    PrettyRewardAmountValues PrettyRewardAmount() const override;
};

struct ProductEquipRewardData : ProductRewardData {
    Ref<vellmoor::EquipmentGachaEntry> equipmentGachaEntry;
    int tier = 0;
    RECORD(ProductEquipRewardData, equipmentGachaEntry, tier)

    const Ref<vellmoor::EquipmentGachaEntry>& EquipmentGachaEntry() const { return equipmentGachaEntry; }
    int Tier() const { return tier; }
};

struct ProductEquipTokenRewardData : ProductRewardData {
    Character owner = Character::Swordsman;
    vellmoor::AttributeType attributeType = AttributeType::Attack;
    int amount = 1;
    QString tokenNameLocale;
    RECORD(ProductEquipTokenRewardData, owner, attributeType, amount, tokenNameLocale)

    int Amount() const { return amount; }
    Character Owner() const { return owner; }
    vellmoor::AttributeType AttributeType() const { return attributeType; }
    PrettyRewardAmountValues PrettyRewardAmount() const override;
};

// Minutes of patrol, paid out in the patrol's reward.
struct ProductPatrolRewardData : ProductRewardData {
    int amount = 0;
    RewardIdEnum rewardId = RewardIdEnum::SC;
    QString patrolTimeNameLocale;
    QString currencyNameLocale;
    RECORD(ProductPatrolRewardData, amount, rewardId, patrolTimeNameLocale, currencyNameLocale)

    int AmountMinutes() const;
    // Whole hours, rounded down.
    int AmountHours() const { return AmountMinutes() / 60; }
    // What the patrol pays for those minutes.
    int Amount() const;
    RewardIdEnum RewardId() const { return rewardId; }
    PrettyRewardAmountValues PrettyRewardAmount() const override;
};

struct ProductConfig : RemoteOverridableConfigAsset<ProductData> {
    static constexpr auto EmptyInfoString = " ";

    QString id;
    QString titleLocale;
    QString descriptionLocale;
    QString infoLocale;
    PictureRef icon;
    PictureRef alternativeIcon;
    bool showLimitedOfferLabel = false;
    QString analyticsIdPrefix = Application::Identifier() + ".";
    QString analyticsIdType = "hc.";
    std::vector<Ref<ProductTransactionPrice>> transactionPrices;
    ProductRewardType rewardType = ProductRewardType::Currency;
    ProductCurrencyRewardData currencyRewardData;
    ProductChestRewardData chestRewardData;
    ProductTrinketRewardData trinketRewardData;
    ProductChestKeyRewardData chestKeyRewardData;
    ProductEquipRewardData equipRewardData;
    ProductEquipTokenRewardData equipTokenRewardData;
    ProductPatrolRewardData patrolRewardData;
    bool hasGenericIndex = false;
    int genericIndex = 0;
    bool hasDiscount = false;
    int discount = 0;
    bool shouldOverrideOfferLocation = false;
    RECORD(ProductConfig, id, titleLocale, descriptionLocale, infoLocale, icon, alternativeIcon, showLimitedOfferLabel,
           analyticsIdPrefix, analyticsIdType, transactionPrices, rewardType, currencyRewardData, chestRewardData,
           trinketRewardData, chestKeyRewardData, equipRewardData, equipTokenRewardData, patrolRewardData,
           hasGenericIndex, genericIndex, hasDiscount, discount, shouldOverrideOfferLocation)

    const QString& Id() const { return id; }
    const PictureRef& Icon() const { return icon; }
    const PictureRef& AlternativeIcon() const { return alternativeIcon; }
    ProductRewardType RewardType() const { return rewardType; }
    bool HasGenericIndex() const { return hasGenericIndex; }
    bool HasDiscount() const { return hasDiscount; }
    int Discount() const { return discount; }
    bool ShouldOverrideOfferLocation() const { return shouldOverrideOfferLocation; }

    // Localized; an empty key gives EmptyInfoString.
    QString Title() const;
    QString Description() const;
    QString Info() const;
    bool ShowLimitedOfferLabel() const;
    QString AnalyticsId() const;
    // Logs an error and gives 0 for a product without one. World chests hold their world, counted from 1.
    int GenericIndex() const;

    bool HasPrice(ProductTransactionType type) const { return FindPrice(type) != nullptr; }
    // The first price of that kind, marked with the product's remote record; null when there is none.
    Ref<ProductTransactionPrice> TryGetPrice(ProductTransactionType type) const;
    template <class T>
    Ref<T> TryGetPrice(ProductTransactionType type) const {
        return std::dynamic_pointer_cast<T>(TryGetPrice(type));
    }

    // The reward data that `rewardType` names, marked with the product's remote record. Throws for an unknown kind.
    const ProductRewardData& GetRewardData() const;
    // Null, with an error logged, when the product grants another kind.
    template <class T>
    const T* GetRewardData() const {
        const T* data = dynamic_cast<const T*>(&GetRewardData());
        if (!data) LogWrongRewardDataType(T::kRecordName);
        return data;
    }

    void LogMissingPriceError(ProductTransactionType type) const;

protected:
    std::optional<ProductData> TryGetRemoteData() const override;

private:
    Ref<ProductTransactionPrice> FindPrice(ProductTransactionType type) const;
    void LogWrongRewardDataType(const char* typeName) const;
};

// The store's log lines, in cyan under the tag "Store".
namespace ProductLogger {
void Log(const QString& message);
void LogError(const QString& message);
}  // namespace ProductLogger

}  // namespace vellmoor
