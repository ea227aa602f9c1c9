#pragma once

#include "platform/assets/picture.h"
#include "platform/async/event.h"
#include "store/modules/product_module.h"

namespace vellmoor {

// One product card, in the store, the daily offers or a shortage popup. It sets up its modules and runs a purchase
// from the button press through the payment, the quests, the reward and the card's refresh. Only one card of the
// whole game runs a transaction at a time.
//
//     ProductController {
//         productConfigAddress: "store/HcPack1"    // or Setup(config) from C++
//         productTitle: title
//         productIcon: icon
//         transactionModules: [iapModule]
//         rewardModule: reward
//         questRaiseModule: quests
//         ...
//     }
class ProductController : public View {
    Q_OBJECT

public:
    // "archive/name" of the product to set up when the card is made; empty for cards filled from C++.
    VIEW_VALUE(QString, productConfigAddress, "")
    // A PurchaseOfferLocation by name.
    VIEW_VALUE(QString, offerLocation, "StoreItem")
    VIEW_REF(Label, productTitle)
    VIEW_OPTIONAL_REF(Label, productRewardValue)
    VIEW_VALUE(QString, productRewardValuePrefix, "")
    VIEW_OPTIONAL_REF(Label, productDescription)
    VIEW_OPTIONAL_REF(Picture, productIcon)
    VIEW_OPTIONAL_REF(ProductHiderModule, hiderModule)
    VIEW_LIST(ProductVisibilityModule, visibilityModules)
    VIEW_LIST(ProductInformationModule, informationModules)
    VIEW_LIST(ProductTransactionModule, transactionModules)
    VIEW_REF(ProductRewardModule, rewardModule)
    VIEW_REF(ProductQuestRaiseModule, questRaiseModule)
    // Shown until the set-up is done.
    VIEW_OPTIONAL_REF(QQuickItem, notSetupObject)

    virtual Task<> Setup(Ref<ProductConfig> config);
    // Logs an error before the set-up, or for a hidden card, and changes nothing.
    void SetState(ProductControllerState state);
    ProductControllerState State() const { return state_; }
    const Ref<ProductConfig>& SetupProductConfig() const { return setupProductConfig_; }
    bool IsSetup() const { return state_ != ProductControllerState::NotSetup; }

    void StartTransaction(ProductTransactionModule* module);
    void SetOfferLocation(PurchaseOfferLocation location) { offerLocation_ = location; }
    PurchaseOfferLocation GetOfferLocation() const;
    bool HasAnyTransactionModule() const { return !transactionModules.empty(); }

    // After every transaction of this card, whatever its outcome.
    Event<ProductController*, ProductTransactionResult> OnPurchase;
    // When the payment is taken, inside the save transaction that grants the reward: a write made here goes with both.
    Event<ProductController*> OnPaymentTaken;

    // One transaction at a time, for every card of the game.
    static bool AreProductControllersBusy() { return areProductControllersBusy_; }
    static inline Event<> OnTrasactionStarted;
    static inline Event<> OnTrasactionFinished;
    // Set by the store screen for the products that follow it; None otherwise.
    static inline PurchaseOfferLocation OfferLocationOverride = PurchaseOfferLocation::None;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> SetupModulesAndProductInformation();
    void SetupProductInformation();
    Task<> SetupModules();
    Task<> ForceSetupModulesAndProductInformation();
    // Payment, quests, reward, analytics and the card's refresh, ended by FinishTransaction exactly once.
    Task<> RunTransaction(ProductTransactionModule* module, int serial);
    void LogTaskFailure(const Task<>& task, const char* step) const;
    void FinishTransaction(ProductTransactionResult result);

    static inline bool areProductControllersBusy_ = false;

    Ref<ProductConfig> setupProductConfig_;
    PurchaseOfferLocation offerLocation_ = PurchaseOfferLocation::StoreItem;
    ModuleAnalyticsData analyticsData_;
    ProductControllerState state_ = ProductControllerState::NotSetup;
    std::vector<ProductModule*> allProductModules_;
    QPointer<ProductTransactionModule> currentTransactionModule_;
    // Counts transactions, so that a late answer from one that was already ended changes nothing.
    int transactionSerial_ = 0;
    bool isTransactionRunning_ = false;
    bool isSubscribedToPurchases_ = false;
    bool isSettingUp_ = false;
    bool isSetupRequestedAgain_ = false;
};

}  // namespace vellmoor
