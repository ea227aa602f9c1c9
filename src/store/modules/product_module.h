#pragma once

#include <functional>

#include "platform/scene/view.h"
#include "platform/text/label.h"
#include "store/products/product_config.h"
#include "store/store_types.h"
#include "ui/kit/button.h"

// The pieces of a product card. A card (ProductController) sets up its modules in a fixed order and runs one
// transaction at a time through them: a transaction module takes the payment, the reward module grants the product,
// the quest-raise module tells the quests. Hider, visibility and information modules only change what the card shows.
// Each module is a view declared inside the card's QML file.
namespace vellmoor {

class ProductTransactionModule;

class ProductModule : public View {
    Q_OBJECT

public:
    virtual void Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics);
    virtual void OnControllerStateChanged(ProductControllerState) {}

    const Ref<ProductConfig>& Config() const { return productConfig_; }
    const ModuleAnalyticsData& AnalyticsInfo() const { return analyticsInfo_; }

protected:
    Ref<ProductConfig> productConfig_;
    ModuleAnalyticsData analyticsInfo_;
};

// Decides whether the card shows at all.
class ProductHiderModule : public ProductModule {
    Q_OBJECT

public:
    // Deactivated when the product is not to be shown.
    VIEW_REF(QQuickItem, entireProductHolder)

    Task<bool> TryHide();

protected:
    virtual Task<bool> ShouldHide() = 0;
};

// Labels, checks, timers and counters of a card.
class ProductVisibilityModule : public ProductModule {
    Q_OBJECT

public:
    virtual Task<> UpdateVisibility() = 0;
};

// Opens a popup that tells more of the product; some offer the purchase there.
class ProductInformationModule : public ProductModule {
    Q_OBJECT

public:
    VIEW_REF(Button, button)
    // The first of them that is available buys from the popup.
    VIEW_LIST(ProductTransactionModule, prioritizedTransactions)

    void Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) override;
    // Does nothing while any card runs a transaction.
    void TryShowInformation();
    // Null when none is available now, as after the day's free claim: an ordinary state, which the card shows.
    ProductTransactionModule* GetFirstAvailableTransactionModule() const;

protected:
    virtual void ShowInformation() = 0;

private:
    bool isButtonConnected_ = false;
};

// Takes what was agreed for the product: currency, keys or a claim. It writes at once, and answers false when it could
// not be taken after all (the balance fell meanwhile).
using ProductPayment = std::function<bool()>;

// Grants the product once its payment has been agreed.
class ProductRewardModule : public ProductModule {
    Q_OBJECT

public:
    // Calls `onRewardGiven` once the reward is granted and shown. Its task may end before that, while a reward popup
    // is still open; a module or popup that lets go of the callback unanswered ends the transaction as failed.
    virtual Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) = 0;

    // The payment that the grant takes in the same save transaction, so that a kill keeps both or neither.
    void SetPayment(ProductPayment payment) { payment_ = std::move(payment); }
    bool HasPaymentBeenTaken() const { return !payment_; }

protected:
    void LogWrongRewardTypeError() const;
    // Runs the payment once, inside the grant's WritesTogether; true when there was nothing to take.
    bool Pay();

private:
    ProductPayment payment_;
};

// Takes the payment of one kind.
class ProductTransactionModule : public ProductModule {
    Q_OBJECT

public:
    using TransactionCallback = std::function<void(ProductTransactionResult)>;
    using StartAction = std::function<void(ProductTransactionModule*)>;

    // A product without a price of this kind hides this module for good rather than logging an error.
    VIEW_VALUE(bool, hideIfNoPriceOfType, false)
    VIEW_REF(Button, transactButton)
    VIEW_VALUE(bool, lockButtonIfUnavailable, true)
    // Shows and hides `objectToHideButton` instead of the button itself.
    VIEW_VALUE(bool, hideOtherObject, false)
    VIEW_OPTIONAL_REF(QQuickItem, objectToHideButton)
    VIEW_VALUE(bool, hasLabel, true)
    VIEW_OPTIONAL_REF(Label, priceLabel)
    // "{0}" of how many one payment buys, for the banners that sell several.
    VIEW_VALUE(bool, hasQuantityLabel, false)
    VIEW_OPTIONAL_REF(Label, quantityLabel)
    VIEW_VALUE(QString, quantityFormatLocale, "")

    void Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) override;
    void OnControllerStateChanged(ProductControllerState state) override;

    // The price as its button shows it; empty without a price of the module's kind.
    QString PriceDisplayValue() const { return transactionPrice_ ? transactionPrice_->PrettyPrice() : ""; }
    virtual ProductTransactionType TransactionType() const = 0;
    // Calls `callback` once with the outcome. A task that ends without the call counts as `Fail`.
    virtual Task<> StartTransaction(TransactionCallback callback) = 0;

    void StartTransactionFromStoredAction();
    // For a purchase started from an information popup.
    void ForceStartTransactionFromStoredAction();
    void SetTransactionAction(StartAction action) { startTransactionAction_ = std::move(action); }
    void ResetStateAfterPurchaseCompletion() { startedFromOutside_ = false; }

    void UpdatePriceLabel();
    Task<> UpdateAvailability();
    void SetAvailabilityVisuals(bool available);

    bool IsAvailable() const { return isAvailable_; }
    bool StartedFromOutside() const { return startedFromOutside_; }
    bool IsHiddenForNotHavingPrice() const { return isHiddenForNotHavingPrice_; }
    // The price of this module's kind; null when the product has none.
    const Ref<ProductTransactionPrice>& Price() const { return transactionPrice_; }
    // What a successful transaction agreed to take, handed to the reward module; empty when nothing is left to take.
    ProductPayment TakePendingPayment() { return std::exchange(pendingPayment_, {}); }

protected:
    virtual void OnUpdatePriceLabel(const QString& displayValue);
    virtual void OnUpdateButtonVisibility(bool) {}
    virtual Task<bool> ShouldBeAvailable() = 0;

    void OnCreate() override;

    Ref<ProductTransactionPrice> transactionPrice_;
    QString quantityFormatLocalized_;
    ProductPayment pendingPayment_;

private:
    StartAction startTransactionAction_;
    bool isAvailable_ = false;
    bool startedFromOutside_ = false;
    bool isHiddenForNotHavingPrice_ = false;
    // The card may stay unavailable (a daily offer bought today) whatever a new set-up says.
    ProductControllerState controllerState_ = ProductControllerState::NotSetup;
};

// A transaction module whose price is of one class.
template <class T>
class ProductTransactionModuleOf : public ProductTransactionModule {
public:
    const T* TypedPrice() const { return static_cast<const T*>(transactionPrice_.get()); }
};

// Tells the quests what was bought.
class ProductQuestRaiseModule : public ProductModule {
    Q_OBJECT

public:
    Task<> TryRaiseQuestObjectives(ProductTransactionType transactionType);
};

}  // namespace vellmoor
