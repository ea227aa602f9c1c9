#pragma once

#include <functional>

#include "offers/purchases/iap_types.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

// One item that the game sells for real money, as configured, with the remote "IapItems" applied.
class IIapItemProvider {
public:
    virtual ~IIapItemProvider() = default;

    // What one purchase grants.
    virtual const std::vector<IAPItemCurrency>& ItemCurrencies() const = 0;
    virtual bool HasActiveDiscount() const = 0;
    // Whether the id is one of the item's possible product ids.
    virtual bool ContainsId(const QString& productId) const = 0;
    virtual QString GetFullPriceItemId() const = 0;
    // The product id that is sold now.
    virtual QString GetItemId() const = 0;
};

// Purchases for real money, by item type. A purchase callback takes the success flag and the reason: Unknown after a
// success. Each paid purchase is granted exactly once, also when the game ended between payment and grant.
class IIAPService : public Service {
public:
    using PurchaseCallback = std::function<void(bool succeeded, PurchaseFailureReason reason)>;

    // When an item that grants NoAds has been granted.
    Event<> OnNoAdsPurchased;
    // After an item's credits were granted.
    Event<> OnPurchased;
    // After a successful restore.
    Event<> OnRestorePurchase;

    // The callback runs once: at once for a refusal (the store closed, a purchase already running, a type without an
    // item: ProductUnavailable), else when the store has answered. A purchase waiting for its payment answers false
    // and ExistingPurchasePending, and is granted when the payment settles.
    virtual void PurchaseIap(IAPType type, PurchaseCallback callback,
                             IAPTransactionData transactionData = IAPTransactionData::Default()) = 0;
    // Null for a type without an item.
    virtual Ref<const IIapItemProvider> GetIapData(IAPType type) const = 0;
    // The store's price text, "4,99 €"; "Buy" when the store does not offer the product.
    virtual QString GetLocalizedPriceForIap(IAPType type) const = 0;
    // The product's own currency symbol at 70 % size before the number: "<size=70%>€</size>4.99"; "Buy" as above.
    virtual QString GetLocalizedPriceForIapSmallCurrencySymbol(IAPType type) const = 0;
    virtual bool HasActiveDiscount(IAPType type) const = 0;
    // A fraction: 0.4 for 40 % off. 0 without an active discount or when either price is not known.
    virtual Decimal GetActiveDiscountPercentage(IAPType type) const = 0;
    // Empty for a type without an item.
    virtual PictureRef GetIapImage(IAPType type) const = 0;

    // Forgets which non-consumables were registered, so that the next restore grants them again.
    virtual void ResetRestorePurchaseCache() = 0;
    // Grants again the non-consumables that the store says the player owns. With the flag, a success closes the top
    // popup and says so. The callback (may be empty) runs once with whether anything was restored.
    virtual void RestorePurchases(bool openConfirmationPopup, std::function<void(bool succeeded)> callback) = 0;

    virtual void SetPreRegisterBonusClaimed() = 0;
    virtual Task<bool> HasClaimPreRegister() = 0;
};

}  // namespace vellmoor
