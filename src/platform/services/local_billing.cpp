/*
 * Plays the store's billing service on the player's own machine: prices come from a products file,
 * and purchases and ownership are kept in one JSON file. Start reads that file, pairs the
 * catalogue with the prices and then delivers what is still open; Buy adds a transaction, writes
 * it and delivers it. A transaction stays in transactions_ until the game calls FinishTransaction,
 * whereas owned_ keeps a non-consumable after that. Transactions, prices and ownership go by the
 * store's product id and the listener hears the game's id, so Deliver and ProductWith translate
 * between them. Buying is refused until Start has set isInitialized_.
 */
#include "platform/services/local_billing.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "platform/services/currency.h"
#include "platform/services/device.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

QString FilePath() {
    return Application::DataFolder() + "/" + LocalBilling::kFileName;
}

// Any text but "true", in whatever case, counts as off: "TRUE" is on, "1" and "yes" are off.
bool IsOn(const QString& setting) {
    return Settings::Text("billing/" + setting).compare("true", Qt::CaseInsensitive) == 0;
}

// A receipt in the form that the game reads: the purchase's state follows "purchaseState" inside the payload.
QString ReceiptOf(const QString& transactionId, const QString& productId, bool isPending) {
    // This form leaves out the transaction's id, so TransactionIdOfReceipt answers an empty text
    // for it, and it says 0 even for a pending purchase.
    if (IsOn("short_receipt")) return R"({"purchaseState":0})";
    const QJsonObject payload{{"orderId", transactionId},
                              {"productId", productId},
                              {"purchaseState", isPending ? 2 : 0},
                              {"testPurchase", true}};
    const QJsonObject receipt{
        {"Store", LocalBilling::kStoreName}, {"TransactionID", transactionId}, {"Payload", payload}};
    return QString::fromUtf8(QJsonDocument(receipt).toJson(QJsonDocument::Compact));
}

// A text, or texts by language: the device's, or else English.
QString InLanguage(const QJsonValue& value) {
    // A plain text serves every language. From {"en": "Coins", "de": "Münzen"} a device set to
    // "de" gets "Münzen" and one set to "fr" gets "Coins"; without an "en" entry the latter gets
    // an empty text.
    if (!value.isObject()) return value.toString();
    const QJsonObject texts = value.toObject();
    return texts.value(Device::Language()).toString(texts.value("en").toString());
}

}  // namespace

QString TransactionIdOfReceipt(const QString& receipt) {
    // Text that is not JSON parses to a null document, whose object is empty, so the lookup ends
    // in an empty text rather than an error.
    return QJsonDocument::fromJson(receipt.toUtf8()).object().value("TransactionID").toString();
}

LocalBilling::LocalBilling() {
    QString path = Application::DataFolder() + "/" + kProductsFileName;
    // A products file in the data folder replaces the shipped one as a whole; the two are not
    // merged.
    if (!QFile::exists(path)) path = Application::ShippedFolder() + "/" + kProductsFileName;
    const QJsonObject file = QJsonDocument::fromJson(ReadWholeFile(path)).object();
    const QString currency = file.value("currency").toString();
    for (const QJsonValue& value : file.value("products").toArray()) {
        const QJsonObject entry = value.toObject();
        // The price has to be a quoted text: toString gives an empty text for a JSON number, so
        // 4.99 without quotes is not read as a price.
        const auto price = Decimal::Parse(entry.value("price").toString());
        if (!price) {
            Log::Warning(path + ": " + entry.value("id").toString() + " has no price such as \"4.99\"; it is not sold");
            continue;
        }
        // The key is the id in this store, which Start looks up through storeSpecificId. An id
        // listed twice keeps its last entry. Titles are chosen by language here, once, and not
        // again when the device's language changes.
        prices_.insert(entry.value("id").toString(),
                       {*price, entry.value("currency").toString(currency), InLanguage(entry.value("title")),
                        InLanguage(entry.value("description"))});
    }
}

// The test store's cloud services are the network's: reached as the billing service is, then started.
Task<> LocalBilling::InitializeServicesCore(QString environment) {
    // When the service cannot be reached this throws to the caller, and servicesEnvironment_ keeps
    // its former value.
    co_await OutsideServices::Reach(OutsideService::Billing);
    servicesEnvironment_ = std::move(environment);
}

// Returns without waiting for Start, so success and failure alike reach the caller through the
// listener.
void LocalBilling::Initialize(std::weak_ptr<IBillingListener> listener, std::vector<BillingCatalogueItem> catalogue) {
    listener_ = std::move(listener);
    Start(std::move(catalogue));
}

Task<> LocalBilling::Start(std::vector<BillingCatalogueItem> catalogue) {
    try {
        co_await OutsideServices::Reach(OutsideService::Billing);
    } catch (const OutsideServiceError& error) {
        if (const auto listener = listener_.lock()) {
            listener->OnInitializeFailed(BillingInitializationFailureReason::PurchasingUnavailable, error.what());
        }
        co_return;
    }
    Load();
    products_.clear();
    for (const BillingCatalogueItem& item : catalogue) {
        BillingProduct product{.id = item.id, .storeSpecificId = item.id, .type = item.type};
        // A catalogue item "coins" that pairs kStoreName with "coins_100" is priced, owned and
        // recorded as "coins_100", while the game goes on calling it "coins". Pairs for other
        // stores are passed over.
        for (const auto& [store, id] : item.storeIds) {
            if (store == kStoreName) product.storeSpecificId = id;
        }
        // A product without a price stays in the list, without metadata and not for sale, and Buy
        // answers it with ProductUnavailable.
        if (const auto price = prices_.constFind(product.storeSpecificId); price != prices_.constEnd()) {
            product.hasMetadata = true;
            product.localizedPrice = price->price;
            product.isoCurrencyCode = price->currency;
            product.localizedPriceString = Currency::PriceText(price->price, price->currency);
            product.localizedTitle = price->title;
            product.localizedDescription = price->description;
            product.availableToPurchase = true;
        }
        products_.push_back(std::move(product));
    }
    const auto listener = listener_.lock();
    if (!listener) co_return;
    // An empty catalogue ends here too, since none_of holds for an empty list.
    if (std::ranges::none_of(products_, &BillingProduct::availableToPurchase)) {
        listener->OnInitializeFailed(BillingInitializationFailureReason::NoProductsAvailable,
                                     "No product of the catalogue is on sale");
        co_return;
    }
    // Set before the listener is told, so that a purchase begun from within OnInitialized is not
    // refused as PurchasingUnavailable.
    isInitialized_ = true;
    listener->OnInitialized();

    // What an earlier run paid, or what settled since, is delivered now.
    co_await NextFrame();
    bool hasSettled = false;
    // Payments still pending from the file settle at once here, whatever the "pending" setting
    // says now. One write after the loop covers them all.
    for (Transaction& transaction : transactions_) {
        if (transaction.isPending) Settle(transaction), hasSettled = true;
    }
    if (hasSettled) Store();
    // The ids are copied first because the game may call FinishTransaction while it is handed a
    // purchase, which erases from transactions_ and would break a loop over it. Each id is then
    // looked up again, and skipped if it has gone.
    QStringList open;
    for (const Transaction& transaction : transactions_) open.append(transaction.id);
    for (const QString& id : open) {
        if (const Transaction* transaction = FindTransaction(id); transaction && !delivered_.contains(id)) {
            Deliver(*transaction);
        }
    }
}

std::vector<BillingProduct> LocalBilling::Products() const {
    std::vector<BillingProduct> products;
    for (const BillingProduct& product : products_) products.push_back(ProductWith(product.id, nullptr));
    return products;
}

void LocalBilling::InitiatePurchase(const QString& productId) {
    Buy(productId);
}

Task<> LocalBilling::Buy(QString productId) {
    const BillingProduct* product = Find(productId);
    if (!isInitialized_ || !product || !product->availableToPurchase) {
        // Waits a frame so that this refusal, too, comes later than the request that caused it.
        co_await NextFrame();
        co_return Fail(productId, isInitialized_ ? PurchaseFailureReason::ProductUnavailable
                                                 : PurchaseFailureReason::PurchasingUnavailable);
    }
    if (const auto refusal = co_await Refusal()) co_return Fail(productId, *refusal);
    if (isBuying_ || std::ranges::any_of(transactions_, [&](const Transaction& open) {
            return open.productId == productId && open.isPending;
        })) {
        co_return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    }
    // Found anew after the wait: Start rebuilds products_, and a pointer taken before a co_await
    // may lead into the old list.
    product = Find(productId);
    if (product->type != BillingProductType::Consumable && owned_.contains(product->storeSpecificId)) {
        co_return Fail(productId, PurchaseFailureReason::DuplicateTransaction);
    }

    // Held while the player decides and the service is asked again. A second purchase of whatever
    // product that gets this far meanwhile is answered with ExistingPurchasePending.
    isBuying_ = true;
    // Where ConfirmTestPurchase is not set nothing can be bought: it counts as the player's
    // refusal.
    const bool accepted = ConfirmTestPurchase && co_await ConfirmTestPurchase(ProductWith(productId, nullptr));
    if (!accepted) {
        isBuying_ = false;
        co_return Fail(productId, PurchaseFailureReason::UserCancelled);
    }
    // The connection may have gone while the player decided.
    const auto refusal = co_await Refusal();
    isBuying_ = false;
    if (refusal) co_return Fail(productId, *refusal);

    product = Find(productId);
    // The number is padded to six digits: 7 gives "LOCAL.000007" and leaves 8 for the next
    // purchase. Store writes the counter as well, so that a later start does not give the same id
    // again.
    Transaction transaction{.id = QString("LOCAL.%1").arg(nextTransaction_++, 6, 10, QChar('0')),
                            .productId = product->storeSpecificId,
                            .isPending = IsOn("pending")};
    // A pending purchase is not owned yet; Settle adds it once it is paid.
    if (!transaction.isPending && product->type != BillingProductType::Consumable) owned_.append(transaction.productId);
    transactions_.push_back(transaction);
    // Written before the game hears of it, so that a purchase is still there for the next start if
    // the game ends during the delivery.
    Store();
    Log::Info("Local billing: " + QString(transaction.isPending ? "payment pending for " : "paid for ") + productId +
              " (" + transaction.id + ")");
    // As if the game had ended before the store could answer: the next start delivers it.
    if (IsOn("deliver_after_restart")) co_return;
    Deliver(transaction);
    if (transaction.isPending) SettleLater(transaction.id);
}

// Answers nullopt when the service can be reached. Offline gives PurchasingUnavailable; other
// failures give the reason named in "billing/failure_reason", or Unknown when that names none. Buy
// asks twice, before and after the player's decision.
Task<std::optional<PurchaseFailureReason>> LocalBilling::Refusal() {
    try {
        co_await OutsideServices::Reach(OutsideService::Billing);
    } catch (const OutsideServiceError&) {
        if (OutsideServices::Mode(OutsideService::Billing) == ServiceMode::Offline) {
            co_return PurchaseFailureReason::PurchasingUnavailable;
        }
        co_return ParseEnum<PurchaseFailureReason>(Settings::Text("billing/failure_reason"))
            .value_or(PurchaseFailureReason::Unknown);
    }
    co_return std::nullopt;
}

Task<> LocalBilling::SettleLater(QString transactionId) {
    // Both waits must pass. With 5 seconds set, switching "pending" off after 2 settles the
    // purchase at 5, and switching it off after 9 settles it at 9.
    co_await Seconds(Settings::Text("billing/pending_seconds").toDouble());
    co_await Until([] { return !IsOn("pending"); });
    // Looked up by id after the waits, as the purchase may have been finished, or settled by
    // another Start, in the meantime.
    Transaction* transaction = FindTransaction(transactionId);
    if (!transaction || !transaction->isPending) co_return;
    Settle(*transaction);
    Store();
    Deliver(*transaction);
}

// Changes memory alone; the caller must call Store afterwards. A product outside the present
// catalogue is marked as paid but not added to owned_, because its type is unknown here.
void LocalBilling::Settle(Transaction& transaction) {
    transaction.isPending = false;
    const BillingProduct* product = nullptr;
    for (const BillingProduct& candidate : products_) {
        if (candidate.storeSpecificId == transaction.productId) product = &candidate;
    }
    if (product && product->type != BillingProductType::Consumable && !owned_.contains(transaction.productId)) {
        owned_.append(transaction.productId);
    }
}

// Takes a copy, because ProcessPurchase may lead the game to call FinishTransaction, which erases
// the stored transaction while this still reads it.
void LocalBilling::Deliver(Transaction transaction) {
    const auto listener = listener_.lock();
    QString productId = transaction.productId;
    for (const BillingProduct& product : products_) {
        if (product.storeSpecificId == transaction.productId) productId = product.id;
    }
    // With no listener, or a product that the catalogue lacks, the transaction stays open and a
    // later Start tries it again.
    if (!listener || !Find(productId)) return;
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    try {
        result = listener->ProcessPurchase(ProductWith(productId, &transaction));
    } catch (const InvalidReceiptError& error) {
        // As a store does with a purchase that the game refused: it stays open, and comes again at the next start.
        Log::Error("Local billing: the game refused the purchase " + transaction.id + ": " + error.what());
        return;
    }
    // Unless the game has finished it already.
    if (result == PurchaseProcessingResult::Complete && !transaction.isPending && FindTransaction(transaction.id)) {
        delivered_.insert(transaction.id);
    }
}

void LocalBilling::Fail(const QString& productId, PurchaseFailureReason reason) {
    Log::Info("Local billing: " + productId + " not bought: " + EnumName(reason));
    if (const auto listener = listener_.lock()) {
        // ProductWith needs a product that Find knows, so an unknown id is reported as a bare
        // product that carries just that id.
        listener->OnPurchaseFailed(Find(productId) ? ProductWith(productId, nullptr) : BillingProduct{.id = productId},
                                   reason);
    }
}

void LocalBilling::FinishTransaction(const QString& transactionId) {
    // An unknown id returns before the write. Ownership is untouched: a finished non-consumable
    // stays in owned_.
    if (std::erase_if(transactions_, [&](const Transaction& open) { return open.id == transactionId; }) == 0) return;
    delivered_.remove(transactionId);
    Store();
}

QStringList LocalBilling::OwnedProducts() const {
    return owned_;
}

void LocalBilling::Load() {
    owned_.clear();
    transactions_.clear();
    QFile file(FilePath());
    if (!file.exists()) return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : "", &error);
    if (!document.isObject()) {
        // The next write would lose what the player owns; the file is kept for whoever can mend it.
        const QString keptAside = Application::DataFolder() + "/billing.damaged.json";
        // QFile::rename does not replace an existing file, so an older copy has to go first; the
        // latest damaged file is the one kept.
        QFile::remove(keptAside);
        file.close();
        const bool isKept = file.rename(keptAside);
        Log::Warning(FilePath() + " cannot be read; the test store starts with no purchases" +
                     (isKept ? ", and keeps the file as " + keptAside : QString()));
        return;
    }
    const QJsonObject root = document.object();
    for (const QJsonValue& id : root.value("owned").toArray()) owned_.append(id.toString());
    for (const QJsonValue& value : root.value("transactions").toArray()) {
        const QJsonObject entry = value.toObject();
        transactions_.push_back(
            {entry.value("id").toString(), entry.value("product").toString(), entry.value("pending").toBool()});
    }
    // A missing or non-integer "next", or one below 1, becomes 1, so numbering starts at
    // "LOCAL.000001".
    nextTransaction_ = std::max<qint64>(1, root.value("next").toInteger(1));
}

// Load reads these same keys, so the two must change together. delivered_ is not written: a
// purchase that the game took but did not finish is delivered again after a restart.
void LocalBilling::Store() const {
    QJsonArray transactions;
    for (const Transaction& transaction : transactions_) {
        transactions.append(QJsonObject{
            {"id", transaction.id}, {"product", transaction.productId}, {"pending", transaction.isPending}});
    }
    const QJsonObject root{
        {"owned", QJsonArray::fromStringList(owned_)}, {"transactions", transactions}, {"next", nextTransaction_}};
    KeepWholeFile(FilePath(), QJsonDocument(root).toJson());
}

// The product must be in products_, as the result of Find is used unchecked. With a transaction
// the receipt is that purchase's own.
BillingProduct LocalBilling::ProductWith(const QString& productId, const Transaction* transaction) const {
    BillingProduct product = *Find(productId);
    if (transaction) {
        product.transactionId = transaction->id;
        product.receipt = ReceiptOf(transaction->id, product.storeSpecificId, transaction->isPending);
    } else if (owned_.contains(product.storeSpecificId)) {
        // The purchase itself may be finished and gone, so an owned product gets an id made from
        // its store id, the same each time: "no_ads" gives "LOCAL.OWNED.no_ads".
        product.transactionId = "LOCAL.OWNED." + product.storeSpecificId;
        product.receipt = ReceiptOf(product.transactionId, product.storeSpecificId, false);
    }
    return product;
}

// The pointer leads into products_ and holds until Start next rebuilds the list; null for an
// unknown id.
const BillingProduct* LocalBilling::Find(const QString& productId) const {
    for (const BillingProduct& product : products_) {
        if (product.id == productId) return &product;
    }
    return nullptr;
}

// The pointer is for use at once: adding, finishing or loading transactions may invalidate it.
LocalBilling::Transaction* LocalBilling::FindTransaction(const QString& id) {
    for (Transaction& transaction : transactions_) {
        if (transaction.id == id) return &transaction;
    }
    return nullptr;
}

}  // namespace vellmoor
