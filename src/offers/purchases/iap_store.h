#pragma once

#include <QHash>
#include <QSet>
#include <deque>

#include "offers/purchases/iap_analytics.h"
#include "offers/purchases/purchase_rows.h"
#include "platform/assets/asset.h"
#include "platform/records/record.h"
#include "storage/i_database_provider.h"

namespace vellmoor {

// Every product that the game may sell through the billing service. Asset "IAPCatalogue" of "iap-config".
struct IapCatalogueItem {
    QString id;
    BillingProductType type = BillingProductType::Consumable;
    // Pairs of a store's name and the product's id there; none when the id is the same in every store.
    std::map<QString, QString> storeIds;
    RECORD(IapCatalogueItem, id, type, storeIds)
};

struct IAPCatalogue : Asset {
    std::vector<IapCatalogueItem> products;
    RECORD(IAPCatalogue, products)
};

// Between the game and the billing service: one purchase at a time, each paid purchase recorded before it is granted
// and granted once, leftovers of an ended run granted at the next start, and the non-consumables kept and restored.
// It knows nothing of what a product gives: it hands each purchase to the callback given at creation.
class IAPStore : public Service {
public:
    // Grants the product. `writeAlong` makes the store's own writes for it: the caller runs it inside the
    // WritesTogether of its grant, so that a kill keeps the grant and the store's record of it together or neither.
    using OnPurchaseEnded = std::function<Task<>(BillingProduct product, std::function<void()> writeAlong)>;
    using OnPurchaseResult = std::function<void(bool succeeded, PurchaseFailureReason reason)>;

    // Starts the initialisation, which nobody awaits. Without a provider nothing is read or written.
    static Ref<IAPStore> Create(Ref<IAnalytics> analytics, OnPurchaseEnded onPurchaseEnded,
                                Ref<IDatabaseProvider> provider, Ref<IBillingSdk> billing);

    // The products that can be bought; empty, with an error, before the initialisation is complete.
    std::vector<BillingProduct> GetAllAvailableProducts() const;
    bool IsEnabled() const { return iapEnabled_; }
    // Until it is enabled or has failed to start. A store that failed stays closed until the next start.
    bool IsStarting() const { return !iapEnabled_ && !hasFailedToStart_; }
    // The product's id at this store, as the rows of incomplete purchases hold it; the id itself when the billing
    // service does not know the product (yet).
    QString StoreSpecificIdOf(const QString& productId) const;
    // A purchase of the product that the billing service holds until its payment settles.
    bool IsPaymentWaiting(const QString& productId) const { return waitingPayments_.contains(productId); }
    bool IsNonConsumable(const QString& productId) const { return nonConsumableProducts_.contains(productId); }
    // The result callback runs once, on a later frame than the call or at once for a refusal.
    void BuyProduct(const QString& productId, OnPurchaseResult onResult);
    // True when some non-consumable that the store says is owned was found; each one not registered is granted.
    void RestorePurchases(OnPurchaseResult onResult);
    void ResetPurchasedNonConsumableProducts();

    // Ends when every purchase received so far has been granted. For tests and the playtest program.
    Task<> Settled();

private:
    class Listener;
    // One purchase for the callback: delivered by the service, a leftover row, or a restored non-consumable.
    struct Job {
        BillingProduct product;
        QString receipt;
        bool sendAnalytics = false;
        bool isBuyersPurchase = false;
        bool isRestore = false;
        // A leftover row is processed without the billing service's delivery, which may come again.
        bool isLeftover = false;
    };

    IAPStore(Ref<IAnalytics> analytics, OnPurchaseEnded onPurchaseEnded, Ref<IDatabaseProvider> provider,
             Ref<IBillingSdk> billing);

    Task<> Init();
    Task<> LoadPurchasedNonConsumableProductsList();
    Task<> OnInitializedSuccess();
    void OnInitializedError(BillingInitializationFailureReason reason, const QString& message);
    Task<> ResolveIncompletePurchases();
    PurchaseProcessingResult OnPurchaseDelivered(const BillingProduct& product);
    void OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason);
    void AnswerBuyer(bool succeeded, PurchaseFailureReason reason);

    void Enqueue(Job job);
    Task<> ProcessQueue();
    Task<bool> ProcessPurchase(Job job);
    Task<> WaitUntilWritten();

    bool IsProductPurchaseRegistered(const BillingProduct& product) const;
    std::vector<BillingProduct> GetAllBoughtProducts() const;
    std::optional<BillingProduct> FindByStoreSpecificId(const QString& storeSpecificId) const;

    Ref<IBillingSdk> billing_;
    std::shared_ptr<Listener> listener_;
    IAPAnalytics iapAnalytics_;
    Ref<IDatabase> iapDatabase_;
    Ref<IDatabaseProvider> provider_;
    OnPurchaseEnded onPurchasedEndedEvent_;
    bool isInitialized_ = false;
    bool iapEnabled_ = false;
    bool hasFailedToStart_ = false;

    OnPurchaseResult onBuyProductEnded_;
    bool buyingProduct_ = false;
    QString buyingProductId_;

    // By store-specific id.
    QHash<QString, PurchasedNonConsumableProductDAO> purchasedNonConsumableProducts_;
    QSet<QString> nonConsumableProducts_;

    std::deque<Job> queue_;
    bool isProcessing_ = false;
    // Purchases already granted or being granted in this run, by transaction: a delivery of one again is only
    // finished with the billing service.
    QSet<QString> handledTransactions_;
    QSet<QString> waitingPayments_;
};

}  // namespace vellmoor
