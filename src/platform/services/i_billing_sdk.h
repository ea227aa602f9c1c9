#pragma once

#include <QString>
#include <vector>

#include "platform/async/lifetime.h"
#include "platform/async/task.h"
#include "platform/records/decimal.h"
#include "platform/records/enum_names.h"
#include "platform/system/error.h"

namespace vellmoor {

// Why the store's billing service refused or ended a purchase. The values are the service's own.
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

NAMED_ENUM(BillingInitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

NAMED_ENUM(BillingProductType, Consumable, NonConsumable, Subscription);

// What the game answers to a delivered purchase.
NAMED_ENUM(PurchaseProcessingResult, Complete, Pending);

// One product that the game asks the billing service about.
struct BillingCatalogueItem {
    QString id;
    BillingProductType type = BillingProductType::Consumable;
    // Pairs of a store's name and the product's id in that store; empty when it has the same id everywhere.
    std::vector<std::pair<QString, QString>> storeIds;
};

struct BillingProduct {
    QString id;
    // The id in the store the game runs against; equal to `id` unless the catalogue item names one.
    QString storeSpecificId;
    BillingProductType type = BillingProductType::Consumable;

    // What the store says of it; empty until the service has answered.
    bool hasMetadata = false;
    // "4,99 €", "$0.99", as the store prints it for the player.
    QString localizedPriceString;
    QString localizedTitle;
    QString localizedDescription;
    // ISO 4217: "EUR", "USD".
    QString isoCurrencyCode;
    Decimal localizedPrice;

    bool availableToPurchase = false;
    // The receipt of its latest purchase; empty without one. It names the purchase's state after "purchaseState" and
    // the purchase itself under "TransactionID".
    QString receipt;
    QString transactionId;
    bool HasReceipt() const { return !receipt.isEmpty(); }
};

// The purchase that a receipt stands for; empty for a text that is no receipt.
QString TransactionIdOfReceipt(const QString& receipt);

// What the game answers a purchase whose receipt it cannot read: the service keeps the purchase open.
class InvalidReceiptError : public Error {
    using Error::Error;
};

// How the billing service speaks to the game. Each call comes on a later frame than the request that causes it.
class IBillingListener {
public:
    virtual ~IBillingListener() = default;

    virtual void OnInitializeFailed(BillingInitializationFailureReason reason, const QString& message) = 0;
    // A purchase that was paid, or is waiting for its payment (see the receipt's state). Pending: the service delivers
    // it again once the payment has settled. Complete: the game has taken it, and finishes it with FinishTransaction
    // once it is recorded; until then each initialisation delivers it again. Throws an InvalidReceiptError when the
    // receipt cannot be read.
    virtual PurchaseProcessingResult ProcessPurchase(const BillingProduct& product) = 0;
    virtual void OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
};

// The store's billing service: products with their prices, purchases with receipts, and the non-consumables that the
// player owns. It keeps the listener only as long as the listener lives.
class IBillingSdk : public Service {
public:
    // Starts the cloud services that the billing service stands on, for an environment ("dev" or "prod"). Fails when
    // they cannot be reached; the billing service itself may still start.
    virtual Task<> InitializeServicesCore(QString environment) = 0;
    // Answers OnInitialized or OnInitializeFailed; then delivers the purchases that were paid and not yet completed.
    virtual void Initialize(std::weak_ptr<IBillingListener> listener, std::vector<BillingCatalogueItem> catalogue) = 0;
    // The catalogue's products in its order, with what the store said of them. Empty before OnInitialized.
    virtual std::vector<BillingProduct> Products() const = 0;
    // Answers ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const QString& productId) = 0;
    // The purchase is recorded by the game and is not to be delivered again. Unknown ids are ignored.
    virtual void FinishTransaction(const QString& transactionId) = 0;
};

}  // namespace vellmoor
