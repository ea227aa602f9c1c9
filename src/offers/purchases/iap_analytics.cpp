/*
 * Turns store requests, purchases, failures, restores and initialization into analytics events,
 * with the same product parameters wherever a product is involved. A purchase also raises a count
 * and a price total in Preferences and copies both to user properties before its events go out.
 */
#include "offers/purchases/iap_analytics.h"

#include <QLocale>

#include "analytics/analytics_event.h"
#include "platform/services/preferences.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

using IapRequestEvent = NamedEvent<"hv_iap_request">;
using IapPurchaseEvent = NamedEvent<"hv_iap_purchase">;
using IapPurchaseFailEvent = NamedEvent<"hv_iap_purchase_fail">;
using RestorePurchasesEvent = NamedEvent<"hv_restore_purchases">;
using InitializationEvent = NamedEvent<"hv_initialization">;

AnalyticsParameters ParametersOf(const IAPAnalytics::ProductInfo& info) {
    return {{"hiap_id", info.id}, {"hprice", info.price}, {"hcurrency_code", info.currencyCode}};
}

}  // namespace

IAPAnalytics::IAPAnalytics(Ref<IAnalytics> analytics) : analytics_(std::move(analytics)) {
    // Refused at construction, because LogIapPurchase uses the reference without checking it.
    if (!analytics_) throw Error("[IAPAnalytics] analytics reference is null");
}

IAPAnalytics::ProductInfo IAPAnalytics::GetProductInfo(const BillingProduct& product) {
    return {product.id, product.localizedPrice.ToDouble(), product.isoCurrencyCode};
}

void IAPAnalytics::LogIapRequest(const QString& productId, double price, const QString& currencyCode) const {
    SendAnalytics<IapRequestEvent>(ParametersOf({productId, price, currencyCode}));
}

void IAPAnalytics::LogIapPurchase(const BillingProduct& product) const {
    const ProductInfo info = GetProductInfo(product);
    // With 4 stored, this purchase writes 5 to the preference and the user property. Nothing here
    // compares transaction ids, so a caller must report each purchase once.
    const int count = Preferences::GetInt(kCumulativePurchases) + 1;
    Preferences::SetInt(kCumulativePurchases, count);
    analytics_->SetUserProperty(kCumulativePurchases, QString::number(count));
    // Each price in its own currency, as the counters have always been kept.
    const float sum = Preferences::GetFloat(kCumulativePurchasesCurrency) + static_cast<float>(info.price);
    Preferences::SetFloat(kCumulativePurchasesCurrency, sum);
    // In the number format of the player's own language settings.
    QLocale culture;
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    // Six significant digits: 1234.567 is sent as 1234.57, with a comma in a German locale. The
    // preference keeps the unrounded float.
    analytics_->SetUserProperty(kCumulativePurchasesCurrency, culture.toString(sum, 'g', 6));
    // Names the latest purchase's currency only, though the sum may mix several.
    analytics_->SetUserProperty(kCumulativePurchasesCurrencyCode, info.currencyCode);
    SendAnalytics<IapPurchaseEvent>(ParametersOf(info));
    // The transaction id goes out only with this call; the event above carries just id, price and
    // currency.
    analytics_->LogPurchase("hv_iap_purchase", {info.id, product.transactionId, info.price, info.currencyCode}, true);
}

void IAPAnalytics::LogIapPurchaseFail(const BillingProduct& product, const QString& reason) const {
    AnalyticsParameters parameters = ParametersOf(GetProductInfo(product));
    parameters.push_back({"hpurchase_fail_reason", reason});
    SendAnalytics<IapPurchaseFailEvent>(std::move(parameters));
}

void IAPAnalytics::LogIapRestore() const {
    SendAnalytics<RestorePurchasesEvent>();
}

void IAPAnalytics::LogInitialization(bool status, const QString& error) const {
    // A null error is replaced by a non-null string, so the parameter is present after a success
    // too.
    SendAnalytics<InitializationEvent>(AnalyticsParameters{{"hinitialization_status", status},
                                                           {"herror_string", error.isNull() ? QString("") : error}});
}

}  // namespace vellmoor
