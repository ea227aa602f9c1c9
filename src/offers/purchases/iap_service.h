#pragma once

#include "offers/i_iap_service.h"
#include "offers/purchases/iap_store.h"
#include "storage/i_database_service.h"

namespace vellmoor {

// One item that the game sells for real money.
struct IAPItem : IIapItemProvider {
    IAPType ItemType = IAPType::NoAds;
    // The first is sold unless the remote "IapItems" names another of them.
    std::vector<QString> possibleIds;
    PictureRef ItemIcon;
    std::vector<IAPItemCurrency> itemCurrencies;
    RECORD(IAPItem, ItemType, possibleIds, ItemIcon, itemCurrencies)

    // The entry of the remote "IapItems" for the type, if any.
    static std::optional<IapItemRemoteConfigEntry> GetRemoteConfigForIap(IAPType type);

    const std::vector<IAPItemCurrency>& ItemCurrencies() const override { return itemCurrencies; }
    bool HasActiveDiscount() const override;
    bool ContainsId(const QString& productId) const override;
    QString GetFullPriceItemId() const override;
    // A remote id that is none of the possible ids is not sold: it would grant nothing. It is logged, and the first
    // possible id is sold.
    QString GetItemId() const override;
};

// Asset "IAPConfig" of "hv-config".
struct IAPConfig : Asset {
    std::vector<Ref<IAPItem>> iapItems;
    RECORD(IAPConfig, iapItems)

    // The first item of the type.
    Ref<const IAPItem> ItemOf(IAPType type) const;
};

// Buys the game's items through the purchase store and grants what each one gives, or counts a bundle's or a piggy
// bank's purchase for its own feature to deliver.
class IAPService : public IIAPService {
public:
    static constexpr auto kSuccessfulMessageLog = "Purchase was successful: {0}. Fail reason: {1}. UTC Date {2}";
    // The typographic quotes are no quotes to the pattern: they are written around the separators.
    static constexpr auto kLogTimeFormat = "yyyy’-‘MM’-‘dd’T’HH’:’mm’:’ss";
    static constexpr auto kPopupRestoreSuccessLocaleKey = "popup_trinkets_restore_success";
    static constexpr int kCurrencySymbolSizePercentage = 70;

    // Loads the items and creates the store, which goes on starting by itself.
    Task<Ref<IAPStore>> InitAndGetHvShop(Ref<IAnalytics> analytics, Ref<IDatabaseProvider> provider,
                                         Ref<IDatabaseService> databaseService, Ref<IBillingSdk> billing);

    void PurchaseIap(IAPType type, PurchaseCallback callback, IAPTransactionData transactionData) override;
    Ref<const IIapItemProvider> GetIapData(IAPType type) const override;
    QString GetLocalizedPriceForIap(IAPType type) const override;
    QString GetLocalizedPriceForIapSmallCurrencySymbol(IAPType type) const override;
    bool HasActiveDiscount(IAPType type) const override;
    Decimal GetActiveDiscountPercentage(IAPType type) const override;
    PictureRef GetIapImage(IAPType type) const override;
    void ResetRestorePurchaseCache() override;
    void RestorePurchases(bool openConfirmationPopup, std::function<void(bool succeeded)> callback) override;
    void SetPreRegisterBonusClaimed() override;
    Task<bool> HasClaimPreRegister() override;

    // Whether a product is a bundle's or a piggy bank level's, whose purchases are only counted here.
    static bool IsBundleProduct(const QString& productId);
    static bool IsPiggyBankProduct(const QString& productId);

private:
    Task<> ProcessPurchase(BillingProduct product, std::function<void()> writeAlong);
    void GiveIapItemCredits(const IAPItem& item);
    void IncrementIAPPurchase();
    void IncrementPendingPurchase(const QString& productId);
    Task<> LoadIapData();
    Task<> ShowRestoreConfirmation();
    Task<> StorePreRegisterBonusClaimed();
    std::optional<BillingProduct> GetIapProduct(IAPType type) const;
    std::optional<BillingProduct> AvailableProduct(const QString& productId) const;

    Ref<IAPStore> hvShop_;
    Ref<IAPConfig> iapConfig_;
    Ref<IDatabase> iapDatabase_;
    IAPTransactionData lastIapTransactionData_;
    // The one row, read once: every change goes to this copy and is written whole, so that none is lost.
    std::optional<IAPDAO> iapData_;
    Task<> iapDataLoad_;
};

// The row as the save has it, or a fresh one (not written).
Task<IAPDAO> GetIAPData();

}  // namespace vellmoor
