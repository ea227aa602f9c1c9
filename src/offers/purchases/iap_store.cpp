/*
 * Takes purchases from the billing service and sees each one through to its grant, keeping a
 * database row so that a purchase cut short is taken up again at the next start. Init loads the
 * saved rows and the catalogue, then starts the service, whose calls arrive through Listener. A
 * delivered purchase passes through OnPurchaseDelivered, Enqueue and ProcessQueue to
 * ProcessPurchase, which awaits the handler given to Create. Queued purchases wait until
 * iapEnabled_ is set, after the leftovers have been resolved. One buy runs at a time, and
 * AnswerBuyer ends it.
 */
#include "offers/purchases/iap_store.h"

#include <QRegularExpression>

#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "platform/system/application.h"

namespace vellmoor {

REGISTER_ASSETS(IAPCatalogue);

namespace {

// Receipt states that OnPurchaseDelivered treats as not settled: 2 and 4 are answered with Pending
// and queue nothing, while any other number goes on to be granted.
constexpr int kPendingStates[] = {2, 4};

// The purchase's state, as the store writes it into the receipt; nullopt when the receipt has none.
std::optional<int> PurchaseStateOf(const QString& receipt) {
    // Takes the ten characters after the key, then the first run of digits among them. From
    // purchaseState":4,"quantity":1 it keeps purchaseState":4,"quant and reads 4. The short window
    // keeps the digits of later fields from being taken for the state. With fewer than ten
    // characters after the key, or no digit in them, there is no state.
    static const QRegularExpression kAround("purchaseState(.{10})");
    static const QRegularExpression kNumber(R"(\d+)");
    const auto around = kAround.match(receipt);
    if (!around.hasMatch()) return std::nullopt;
    const auto number = kNumber.match(around.captured(0));
    if (!number.hasMatch()) return std::nullopt;
    return number.captured(0).toInt();
}

}  // namespace

// Passes the billing service's calls to the store, for as long as the store lives.
class IAPStore::Listener : public IBillingListener {
public:
    explicit Listener(std::weak_ptr<IAPStore> store) : store_(std::move(store)) {}

    void OnInitializeFailed(BillingInitializationFailureReason reason, const QString& message) override {
        if (const auto store = store_.lock()) store->OnInitializedError(reason, message);
    }
    PurchaseProcessingResult ProcessPurchase(const BillingProduct& product) override {
        const auto store = store_.lock();
        // With the store gone nobody can grant the purchase, so the answer is Pending and not
        // Complete.
        return store ? store->OnPurchaseDelivered(product) : PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) override {
        if (const auto store = store_.lock()) store->OnPurchaseFailed(product, reason);
    }
    void OnInitialized() override {
        if (const auto store = store_.lock()) store->OnInitializedSuccess();
    }

private:
    // Weak because the store owns its listener: a strong reference back would keep both alive for
    // good.
    std::weak_ptr<IAPStore> store_;
};

IAPStore::IAPStore(Ref<IAnalytics> analytics, OnPurchaseEnded onPurchaseEnded, Ref<IDatabaseProvider> provider,
                   Ref<IBillingSdk> billing)
    : billing_(std::move(billing)),
      iapAnalytics_(std::move(analytics)),
      provider_(std::move(provider)),
      onPurchasedEndedEvent_(std::move(onPurchaseEnded)) {}

Ref<IAPStore> IAPStore::Create(Ref<IAnalytics> analytics, OnPurchaseEnded onPurchaseEnded,
                               Ref<IDatabaseProvider> provider, Ref<IBillingSdk> billing) {
    const Ref<IAPStore> store(
        new IAPStore(std::move(analytics), std::move(onPurchaseEnded), std::move(provider), std::move(billing)));
    // The listener needs a weak reference to the store, which exists only once a shared pointer
    // owns it, so this cannot move into the constructor. Init is not awaited: the caller gets a
    // store that is still starting.
    store->listener_ = std::make_shared<Listener>(store);
    store->Init();
    return store;
}

// The order matters: the registered products and the catalogue's non-consumables must be in memory
// before billing_->Initialize, since ProcessPurchase consults both for whatever the service then
// delivers. Without a provider iapDatabase_ stays null and the store runs without saved rows.
Task<> IAPStore::Init() {
    try {
        if (provider_) {
            co_await provider_->Initialized();
            iapDatabase_ = provider_->GetDatabase();
            co_await LoadPurchasedNonConsumableProductsList();
        }
        // A failure of the services core is only logged, and the start goes on; the outer catch is
        // for what the store cannot do without, such as the catalogue.
        try {
            co_await billing_->InitializeServicesCore(Application::IsDevelopmentBuild() ? "dev" : "prod");
        } catch (const std::exception& error) {
            LogInfo(PackageLogTags::IAP, error.what());
        }
        const auto catalogue = co_await BundleResources::LoadAssetAsync<IAPCatalogue>("iap-config", "IAPCatalogue");
        if (!catalogue) throw Error("The purchase catalogue IAPCatalogue cannot be loaded");
        std::vector<BillingCatalogueItem> items;
        nonConsumableProducts_.clear();
        for (const IapCatalogueItem& product : catalogue->products) {
            items.push_back({product.id, product.type, {product.storeIds.begin(), product.storeIds.end()}});
            if (product.type == BillingProductType::NonConsumable) nonConsumableProducts_.insert(product.id);
        }
        iapAnalytics_.LogIapRestore();
        billing_->Initialize(listener_, std::move(items));
    } catch (const std::exception&) {
        // The store stays disabled until the next start.
        hasFailedToStart_ = true;
        LogException(PackageLogTags::IAP);
    }
}

Task<> IAPStore::LoadPurchasedNonConsumableProductsList() {
    purchasedNonConsumableProducts_.clear();
    for (const auto& row : co_await iapDatabase_->GetTable<PurchasedNonConsumableProductDAO>()) {
        purchasedNonConsumableProducts_.insert(row.StoreSpecificId, row);
    }
}

Task<> IAPStore::OnInitializedSuccess() {
    isInitialized_ = true;
    co_await ResolveIncompletePurchases();
    // Set only now, so that BuyProduct refuses and Enqueue merely collects while leftovers are
    // being granted. Setting it earlier would let the queue run beside ResolveIncompletePurchases
    // and change the same rows.
    iapEnabled_ = true;
    LogInfo(PackageLogTags::IAP, "<color=green>The purchase store is ready</color>");
    iapAnalytics_.LogInitialization(true, "");
    if (!queue_.empty()) ProcessQueue();
}

void IAPStore::OnInitializedError(BillingInitializationFailureReason reason, const QString& message) {
    LogError(PackageLogTags::IAP,
             "<color=red>The purchase store cannot start: " + EnumName(reason) + "</color> " + message);
    hasFailedToStart_ = true;
    iapAnalytics_.LogInitialization(false, EnumName(reason));
}

Task<> IAPStore::ResolveIncompletePurchases() {
    if (!iapDatabase_) co_return;
    for (const IncompletePurchaseDAO& row : co_await iapDatabase_->GetTable<IncompletePurchaseDAO>()) {
        const auto product = FindByStoreSpecificId(row.StoreSpecificId);
        if (!product) {
            LogWarning(PackageLogTags::IAP, "A purchase left from an earlier run is of " + row.StoreSpecificId +
                                                ", which the catalogue lacks; it is kept for a later version");
            continue;
        }
        // The service may deliver it again: that delivery is only finished.
        const QString transaction = TransactionIdOfReceipt(row.Receipt);
        if (!transaction.isEmpty()) handledTransactions_.insert(transaction);
        BillingProduct leftover = *product;
        leftover.transactionId = transaction;
        // Called directly and not through the queue, which is still held back at this point. The
        // receipt comes from the row, and WasBuying decides whether the purchase is reported to
        // analytics.
        co_await ProcessPurchase(
            {.product = leftover, .receipt = row.Receipt, .sendAnalytics = row.WasBuying, .isLeftover = true});
        // Finished whatever ProcessPurchase returned: if the handler threw, the row is still there
        // and the next start tries it again.
        if (!transaction.isEmpty()) billing_->FinishTransaction(transaction);
    }
}

void IAPStore::BuyProduct(const QString& productId, OnPurchaseResult onResult) {
    const auto refuse = [&](PurchaseFailureReason reason) {
        if (onResult) onResult(false, reason);
    };
    if (!iapEnabled_) return refuse(PurchaseFailureReason::PurchasingUnavailable);
    if (buyingProduct_) return refuse(PurchaseFailureReason::ExistingPurchasePending);
    const std::vector<BillingProduct> products = billing_->Products();
    const auto product = std::ranges::find(products, productId, &BillingProduct::id);
    if (product == products.end()) return refuse(PurchaseFailureReason::ProductUnavailable);
    if (IsProductPurchaseRegistered(*product)) return refuse(PurchaseFailureReason::Unknown);

    // The buy's state must be complete before InitiatePurchase, because the service's answer is
    // matched against buyingProductId_ and would not be recognised as the buyer's if it came
    // during that call.
    buyingProduct_ = true;
    buyingProductId_ = productId;
    onBuyProductEnded_ = std::move(onResult);
    billing_->InitiatePurchase(productId);
    iapAnalytics_.LogIapRequest(productId, product->localizedPrice.ToDouble(), product->isoCurrencyCode);
}

PurchaseProcessingResult IAPStore::OnPurchaseDelivered(const BillingProduct& product) {
    const auto state = PurchaseStateOf(product.receipt);
    const bool isBuyers = buyingProduct_ && product.id == buyingProductId_;
    if (!state) {
        // The buy ends here, so that the store takes the next one; the purchase stays with the billing service, which
        // delivers it again at the next start, so the buyer hears that it could not be confirmed, never that it failed.
        if (isBuyers) AnswerBuyer(false, PurchaseFailureReason::SignatureInvalid);
        throw InvalidReceiptError("Receipt Invalid! could not get purchaseState from json.");
    }
    if (std::ranges::find(kPendingStates, *state) != std::end(kPendingStates)) {
        LogInfo(PackageLogTags::IAP, "Purchase PENDING: " + product.id);
        waitingPayments_.insert(product.id);
        // The buyer is told once; the purchase is granted when the payment settles, whoever waits for it then.
        if (isBuyers && onBuyProductEnded_) {
            // The callback is taken out before it runs, so AnswerBuyer finds it empty when the
            // payment settles and the buyer is not called twice.
            std::exchange(onBuyProductEnded_, {})(false, PurchaseFailureReason::ExistingPurchasePending);
        }
        return PurchaseProcessingResult::Pending;
    }
    LogInfo(PackageLogTags::IAP, "Purchase OK: " + product.id);
    waitingPayments_.remove(product.id);
    Enqueue({.product = product, .receipt = product.receipt, .sendAnalytics = isBuyers, .isBuyersPurchase = isBuyers});
    // Returned while the purchase is only queued; ProcessQueue calls FinishTransaction itself,
    // after the row is written.
    return PurchaseProcessingResult::Complete;
}

void IAPStore::OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) {
    waitingPayments_.remove(product.id);
    // Only the product being bought ends the buy; any other failure is an old purchase's.
    if (buyingProduct_ && product.id == buyingProductId_) AnswerBuyer(false, reason);
    iapAnalytics_.LogIapPurchaseFail(product, EnumName(reason));
    const QString line = "Purchase Failed for product " + product.id + " with failure reason: " + EnumName(reason);
    if (reason == PurchaseFailureReason::UserCancelled) {
        LogWarning(PackageLogTags::IAP, line);
    } else {
        LogError(PackageLogTags::IAP, line);
    }
}

void IAPStore::AnswerBuyer(bool succeeded, PurchaseFailureReason reason) {
    // The callback is moved out and the state cleared before it runs, so it may start another buy
    // from within: BuyProduct no longer sees one in progress, and the new callback is not
    // overwritten.
    const OnPurchaseResult callback = std::exchange(onBuyProductEnded_, {});
    buyingProduct_ = false;
    buyingProductId_.clear();
    if (callback) callback(succeeded, reason);
}

void IAPStore::Enqueue(Job job) {
    queue_.push_back(std::move(job));
    if (iapEnabled_ && !isProcessing_) ProcessQueue();
}

Task<> IAPStore::ProcessQueue() {
    // A second call returns at once while the first is suspended in an await; the running loop
    // picks up whatever was queued meanwhile. The guard below clears the flag even when an
    // exception leaves the loop.
    if (std::exchange(isProcessing_, true)) co_return;
    const auto done = qScopeGuard([this] { isProcessing_ = false; });
    // One purchase after another, so that no two rewrite the same rows at once.
    while (!queue_.empty()) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // A restored product is no new transaction, so it gets neither an incomplete row nor a
        // FinishTransaction.
        if (job.isRestore) {
            co_await ProcessPurchase(std::move(job));
            continue;
        }
        const QString transaction = job.product.transactionId;
        // A transaction is granted at most once a run. If T1 is delivered twice, the first job
        // records and grants it, and the second only finishes it with the service and tells a
        // waiting buyer that it succeeded.
        if (handledTransactions_.contains(transaction)) {
            billing_->FinishTransaction(transaction);
            if (job.isBuyersPurchase) AnswerBuyer(true, PurchaseFailureReason::Unknown);
            continue;
        }
        handledTransactions_.insert(transaction);
        // Recorded before the service forgets it, and finished with the service before it is granted: whatever frame
        // the game ends on, either the service or the row still holds it, and the grant deletes the row.
        if (iapDatabase_) {
            iapDatabase_->InsertData(
                IncompletePurchaseDAO{job.product.storeSpecificId, job.receipt, job.isBuyersPurchase});
            co_await WaitUntilWritten();
        }
        billing_->FinishTransaction(transaction);
        // Copied first, because the next line moves the job away.
        const bool isBuyers = job.isBuyersPurchase;
        const bool succeeded = co_await ProcessPurchase(std::move(job));
        if (isBuyers) AnswerBuyer(succeeded, PurchaseFailureReason::Unknown);
    }
}

Task<bool> IAPStore::ProcessPurchase(Job job) {
    BillingProduct product = std::move(job.product);
    if (!job.receipt.isEmpty()) product.receipt = job.receipt;
    if (job.sendAnalytics) iapAnalytics_.LogIapPurchase(product);

    const QString storeSpecificId = product.storeSpecificId;
    const bool isRestore = job.isRestore;
    const bool registers = iapDatabase_ && nonConsumableProducts_.contains(product.id);
    bool isWritten = false;
    // Registers a non-consumable and removes the incomplete row. The handler may call it inside
    // its own group of writes; the call after the handler covers one that did not, and isWritten
    // makes the second call do nothing. It refers to a local of this coroutine, so it must not be
    // kept or called after the handler's task has ended.
    const auto writeAlong = [this, storeSpecificId, isRestore, registers, &isWritten] {
        if (std::exchange(isWritten, true)) return;
        if (registers) {
            const PurchasedNonConsumableProductDAO row{storeSpecificId};
            purchasedNonConsumableProducts_.insert(storeSpecificId, row);
            iapDatabase_->InsertData(row);
        }
        if (!isRestore && iapDatabase_) iapDatabase_->DeleteData(IncompletePurchaseDAO{storeSpecificId});
    };

    // Consumables are not registered, so they can be granted again and again. A restore gets past
    // this only for products missing from the map, as on a new save or after
    // ResetPurchasedNonConsumableProducts.
    if (IsProductPurchaseRegistered(product)) {
        // Granted before: only the record of this delivery goes.
        if (!isRestore && iapDatabase_) iapDatabase_->DeleteData(IncompletePurchaseDAO{storeSpecificId});
        co_return true;
    }
    try {
        if (onPurchasedEndedEvent_) co_await onPurchasedEndedEvent_(product, writeAlong);
    } catch (const std::exception&) {
        // The row stays, so the next start tries again.
        LogException(PackageLogTags::IAP);
        co_return false;
    }
    writeAlong();
    LogInfo(PackageLogTags::IAP, "Purchase registered: " + storeSpecificId);
    co_return true;
}

Task<> IAPStore::WaitUntilWritten() {
    // Reads run after the writes before them.
    co_await iapDatabase_->GetTable<IncompletePurchaseDAO>();
}

Task<> IAPStore::Settled() {
    // Both conditions are needed: the last job leaves the queue before it is granted, so an empty
    // queue alone does not mean that the work is done.
    co_await Until([this] { return queue_.empty() && !isProcessing_; });
}

std::vector<BillingProduct> IAPStore::GetAllAvailableProducts() const {
    if (!iapEnabled_) {
        LogError(PackageLogTags::IAP, "Trying to call GetAllAvailableProducts before Initialization is complete.");
        return {};
    }
    std::vector<BillingProduct> available;
    for (const BillingProduct& product : billing_->Products()) {
        if (product.availableToPurchase) available.push_back(product);
    }
    return available;
}

std::vector<BillingProduct> IAPStore::GetAllBoughtProducts() const {
    if (!iapEnabled_) {
        LogError(PackageLogTags::IAP, "Trying to call GetAllBoughtProducts before Initialization is complete.");
        return {};
    }
    std::vector<BillingProduct> bought;
    for (const BillingProduct& product : billing_->Products()) {
        if (product.HasReceipt() && product.type == BillingProductType::NonConsumable) bought.push_back(product);
    }
    return bought;
}

// Answers as soon as the products are queued, so true says that something was found, not that it
// has been granted. Before the store is enabled the list is empty and the answer is false.
void IAPStore::RestorePurchases(OnPurchaseResult onResult) {
    LogInfo(PackageLogTags::IAP, "Restoring Purchases");
    bool found = false;
    for (const BillingProduct& product : GetAllBoughtProducts()) {
        if (!nonConsumableProducts_.contains(product.id)) continue;
        found = true;
        Enqueue({.product = product, .isRestore = true});
    }
    iapAnalytics_.LogIapRestore();
    if (onResult) onResult(found, PurchaseFailureReason::Unknown);
}

// The map and the table are emptied together, since rows left behind would fill the map again at
// the next start.
void IAPStore::ResetPurchasedNonConsumableProducts() {
    purchasedNonConsumableProducts_.clear();
    if (iapDatabase_) iapDatabase_->ClearTable<PurchasedNonConsumableProductDAO>();
}

bool IAPStore::IsProductPurchaseRegistered(const BillingProduct& product) const {
    // The rows hold the store-specific id, and so does the map.
    return purchasedNonConsumableProducts_.contains(product.storeSpecificId);
}

// An id that the service does not list comes back unchanged.
QString IAPStore::StoreSpecificIdOf(const QString& productId) const {
    const std::vector<BillingProduct> products = billing_->Products();
    const auto product = std::ranges::find(products, productId, &BillingProduct::id);
    return product == products.end() ? productId : product->storeSpecificId;
}

std::optional<BillingProduct> IAPStore::FindByStoreSpecificId(const QString& storeSpecificId) const {
    for (const BillingProduct& product : billing_->Products()) {
        if (product.storeSpecificId == storeSpecificId) return product;
    }
    return std::nullopt;
}

}  // namespace vellmoor
