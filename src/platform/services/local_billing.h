#pragma once

#include <QHash>
#include <QSet>
#include <functional>

#include "platform/async/task.h"
#include "platform/services/i_billing_sdk.h"

namespace vellmoor {

// Stands in for the store's billing service. No money moves and no network is used: each buy asks the player to
// accept or cancel a test purchase. The prices, and the titles in the device's language, come from the shipped
// billing-products.json (a file of that name in the data folder replaces it). What the service owes and what the player
// owns stay in billing.json in the data folder, apart from the saves. See [billing] in settings.ini for its switches;
// the Billing switch takes it offline, stalls it or makes every purchase fail.
class LocalBilling : public IBillingSdk {
public:
    static constexpr auto kFileName = "billing.json";
    static constexpr auto kProductsFileName = "billing-products.json";
    static constexpr auto kStoreName = "LocalStore";

    // Shows the test-purchase confirmation; true when the player accepted. Without one, every purchase is cancelled.
    static inline std::function<Task<bool>(BillingProduct)> ConfirmTestPurchase;

    LocalBilling();

    Task<> InitializeServicesCore(QString environment) override;
    void Initialize(std::weak_ptr<IBillingListener> listener, std::vector<BillingCatalogueItem> catalogue) override;
    // The environment that the cloud services were last started for; empty until then.
    const QString& ServicesEnvironment() const { return servicesEnvironment_; }
    std::vector<BillingProduct> Products() const override;
    void InitiatePurchase(const QString& productId) override;
    void FinishTransaction(const QString& transactionId) override;

    // The product ids that the player owns for good, as the file has them.
    QStringList OwnedProducts() const;
    // Purchases paid or waiting for payment that the game has not finished.
    int OpenTransactions() const { return static_cast<int>(transactions_.size()); }

private:
    QString servicesEnvironment_;

    struct PriceEntry {
        Decimal price;
        QString currency;
        QString title;
        QString description;
    };
    struct Transaction {
        QString id;
        QString productId;
        bool isPending = false;
    };

    Task<> Start(std::vector<BillingCatalogueItem> catalogue);
    Task<> Buy(QString productId);
    Task<> SettleLater(QString transactionId);
    // Why the service cannot take a payment now, if it cannot: offline, or failing with the chosen reason.
    static Task<std::optional<PurchaseFailureReason>> Refusal();
    void Settle(Transaction& transaction);
    // By value: the game may finish the transaction, and so remove it, while it is being delivered.
    void Deliver(Transaction transaction);
    void Fail(const QString& productId, PurchaseFailureReason reason);

    void Load();
    void Store() const;
    BillingProduct ProductWith(const QString& productId, const Transaction* transaction) const;
    const BillingProduct* Find(const QString& productId) const;
    Transaction* FindTransaction(const QString& id);

    std::weak_ptr<IBillingListener> listener_;
    QHash<QString, PriceEntry> prices_;
    std::vector<BillingProduct> products_;
    bool isInitialized_ = false;
    // From the confirmation until the purchase is answered.
    bool isBuying_ = false;

    // What the file holds.
    QStringList owned_;
    std::vector<Transaction> transactions_;
    qint64 nextTransaction_ = 1;
    // Delivered in this run and waiting for FinishTransaction.
    QSet<QString> delivered_;
};

}  // namespace vellmoor
