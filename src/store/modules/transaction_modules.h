#pragma once

#include "economy/currency_analytics_data.h"
#include "offers/purchases/iap_types.h"
#include "store/modules/product_module.h"
#include "store/products/product_confirm_popup_info.h"

// The ways a card takes payment, one module a kind. A module asks, confirms and agrees the payment; the card's reward
// module takes it in the same save transaction as the grant. Real money is paid to the purchase service, which grants
// what it sells by itself.
namespace vellmoor {

namespace CurrencyTransactionUtils {

// The wallet's balance of the credit, cut to a whole number, is at least the price.
bool HasEnoughCurrency(Credits credit, int price);
// Soft or hard currency only; anything else is an Error.
ProductPayment PaymentOf(Credits credit, int price, SubtractCurrencyAnalyticsData analytics);
// Answers true at once without asking.
Task<bool> ConfirmTransaction(bool askConfirmation, ProductConfirmPopupInfo info);
// Offers the product that the player lacks the currency for; its action opens the store at the anchor.
Task<> RedirectToStore(ProductConfirmPopupInfo info, StoreAnchor anchor);

}  // namespace CurrencyTransactionUtils

namespace CurrencyTransactionPopupInfoCreator {

ProductConfirmPopupInfo NotEnoughPopupInfo(const Ref<ProductConfig>& product, const QString& ctaLocale);
ProductConfirmPopupInfo ConfirmationPopupInfo(const Ref<ProductConfig>& product, const ProductTransactionPrice& price);

}  // namespace CurrencyTransactionPopupInfoCreator

class IapTransactionModule : public ProductTransactionModuleOf<ProductIapPrice> {
    Q_OBJECT

public:
    VIEW_VALUE(QString, failureMessageKey, "popup_trinket_failure")

    ProductTransactionType TransactionType() const override { return ProductTransactionType::Iap; }
    // Ends when the purchase service has answered, and after a failure once its message has been closed.
    Task<> StartTransaction(TransactionCallback callback) override;

protected:
    // A one-time purchase that the player owns is not sold again.
    Task<bool> ShouldBeAvailable() override;
};

// Soft or hard currency, after the player confirms; a shortage offers the currency's pack instead.
class CurrencyPaymentTransactionModule : public ProductTransactionModule {
    Q_OBJECT

public:
    VIEW_VALUE(bool, canRedirectToStore, true)
    VIEW_VALUE(bool, askConfirmation, true)
    // "archive/name" of the pack offered when the player lacks the currency.
    VIEW_VALUE(QString, notEnoughProduct, "")
    VIEW_VALUE(QString, notEnoughCtaLocale, "store.go_to_store")

    Task<> StartTransaction(TransactionCallback callback) override;
    ProductConfirmPopupInfo NotEnoughPopupInfo() const;
    bool CanRedirectToStore() const { return canRedirectToStore; }
    bool AskConfirmation() const { return askConfirmation; }

protected:
    Task<bool> ShouldBeAvailable() override { return Task<bool>::Completed(true); }
    virtual Credits Credit() const = 0;
    virtual int PriceValue() const = 0;
    virtual StoreAnchor Anchor() const = 0;
    virtual SubtractCurrencyAnalyticsData Analytics() const;
    // The shared steps: the shortage, the confirmation, the payment.
    // The flags and the shortage pack are those of `settings`, this module when null.
    Task<ProductTransactionResult> Pay(QPointer<CurrencyPaymentTransactionModule> settings,
                                       ProductConfirmPopupInfo info);
};

class HardCurrencyPaymentTransactionModule : public CurrencyPaymentTransactionModule {
    Q_OBJECT

public:
    ProductTransactionType TransactionType() const override { return ProductTransactionType::Hc; }

protected:
    Credits Credit() const override { return Credits::HardCurrency; }
    int PriceValue() const override;
    StoreAnchor Anchor() const override { return StoreAnchor::HardCurrencySection; }
    SubtractCurrencyAnalyticsData Analytics() const override;
};

class SoftCurrencyPaymentTransactionModule : public CurrencyPaymentTransactionModule {
    Q_OBJECT

public:
    ProductTransactionType TransactionType() const override { return ProductTransactionType::Sc; }

protected:
    Credits Credit() const override { return Credits::SoftCurrency; }
    int PriceValue() const override;
    StoreAnchor Anchor() const override { return StoreAnchor::SoftCurrencySection; }
};

// Several of the product for one price in gems, as a banner offers them. The shortage and confirmation settings are
// those of the card's plain gem module.
class MultiOfferHardCurrencyTransactionModule : public CurrencyPaymentTransactionModule {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(HardCurrencyPaymentTransactionModule, hcTransactionModule)

    ProductTransactionType TransactionType() const override { return ProductTransactionType::MultiOfferHc; }
    Task<> StartTransaction(TransactionCallback callback) override;

protected:
    Credits Credit() const override { return Credits::HardCurrency; }
    int PriceValue() const override;
    StoreAnchor Anchor() const override { return StoreAnchor::HardCurrencySection; }
};

class ChestKeyTransactionModule : public ProductTransactionModuleOf<ProductChestKeyPrice> {
    Q_OBJECT

public:
    ProductTransactionType TransactionType() const override { return ProductTransactionType::ChestKey; }
    void Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) override;
    Task<> StartTransaction(TransactionCallback callback) override;

protected:
    Task<bool> ShouldBeAvailable() override;

private:
    int OwnedKeys() const;

    bool hasRegisteredToCreditChange_ = false;
};

// A claim paid by watching a rewarded ad, or free for whoever owns the Trinket of Opening.
class AdTransactionModuleBase : public ProductTransactionModule {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(QQuickItem, trinketIcon)
    VIEW_OPTIONAL_REF(QQuickItem, adIcon)
    VIEW_VALUE(QString, noConnectionKey, "disconnected_popup")

    void Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) override;
    static bool HasTrinket();
    void TryLoadAd();

protected:
    virtual QString AdPlacement() const = 0;
    // Online; offline it says so and answers false.
    virtual Task<bool> CanStartTransaction();
    Task<ProductTransactionResult> TryClaimWithTrinketOrAd();
    Task<ProductTransactionResult> TryClaimWithAd();
    Task<> OpenNoConnection();
    Task<> OpenNoAds();

private:
    Task<> AskForAds();

    // Whether an ad was loaded when the card was last set up; an ad that loads later waits for the next set-up.
    bool hasAds_ = false;
};

class AdTransactionModule : public AdTransactionModuleBase {
    Q_OBJECT

public:
    ProductTransactionType TransactionType() const override { return ProductTransactionType::Ad; }
    Task<> StartTransaction(TransactionCallback callback) override;

protected:
    Task<bool> ShouldBeAvailable() override { return Task<bool>::Completed(true); }
    QString AdPlacement() const override;
};

// A timed reward of the store: a few claims an interval, each for an ad or free with the trinket. The button hides
// while no claim is left and comes back by itself when the interval has run out.
class TimedRewardAdTransactionModule : public AdTransactionModuleBase {
    Q_OBJECT

public:
    static constexpr int cannotClaimErrorId = 1;
    static constexpr int inCooldownErrorId = 2;

    VIEW_VALUE(QString, someProblemKey, "timed_reward_some_problem")
    VIEW_VALUE(QColor, successLogColor, QColor(0, 255, 255))
    VIEW_VALUE(QColor, failLogColor, QColor(255, 0, 0))

    ProductTransactionType TransactionType() const override { return ProductTransactionType::TimedReward; }
    Task<> StartTransaction(TransactionCallback callback) override;

protected:
    Task<bool> ShouldBeAvailable() override;
    void OnUpdateButtonVisibility(bool available) override;
    QString AdPlacement() const override;
    Task<bool> CanStartTransaction() override;

private:
    TimedReward Reward() const;
    Task<> SuccessfulTransactionProcedure();
    Task<> OpenSomeProblem(int errorId);
    void TryLog(const QString& message, bool succeeded) const;
    Task<> ScheduleReturn();
    Routine WaitThenUpdate(double seconds);

    RoutineHandle countdown_;
};

}  // namespace vellmoor
