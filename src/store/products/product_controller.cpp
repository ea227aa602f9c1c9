/*
 * Drives one product card: it fills the card's texts and modules from a ProductConfig, then runs a
 * purchase from the tap to the seen reward. Setup has to come first, as SetState is refused before
 * it. StartTransaction takes the busy flag, RunTransaction waits in turn for the payment, the
 * grant and the player, and FinishTransaction releases the flag and reports the result. Each run
 * carries a serial number; finishing raises the number, so a run that wakes up late sees that it
 * is outdated and stops. A purchase or restore elsewhere sets the card up again without resetting
 * its state.
 */
#include "store/products/product_controller.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/async/task_tools.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/verbose_log.h"
#include "offers/i_iap_service.h"
#include "storage/i_cloud_save_service.h"
#include "store/products/store_events.h"
#include "ui/hud/i_lower_hud_service.h"

namespace vellmoor {
namespace {

void Verbose(const QString& message, const Ref<ProductConfig>& config) {
    VerboseLog::TryLog(VerboseLoggingGroup::Store, LoggerTags::Store,
                       QString("<color=yellow>ProductController</color>: %1 (%2)")
                           .arg(message, config ? config->AssetName() : QString()));
}

}  // namespace

void ProductController::OnCreate() {
    // An empty or unknown name in the string counts as StoreItem.
    offerLocation_ = ParseEnum<PurchaseOfferLocation>(offerLocation).value_or(PurchaseOfferLocation::StoreItem);
    // Stays visible until Setup has run to its end, so also on a card that its hider module hides.
    if (notSetupObject) notSetupObject->setVisible(true);
    // With an empty address nothing is loaded here, and the card waits for a call to Setup.
    if (!productConfigAddress.isEmpty()) {
        // The archive's own name may hold slashes: "store/products/HcPack1".
        const QString archive = productConfigAddress.section('/', 0, -2);
        // The last slash divides the two: archive "store/products", name "HcPack1".
        const QString name = productConfigAddress.section('/', -1);
        Setup(BundleResources::LoadAsset<ProductConfig>(archive, name));
    }
}

void ProductController::OnDestroy() {
    if (const auto iap = GameServices::GetService<IIAPService>()) {
        iap->OnPurchased.Unsubscribe(this);
        iap->OnRestorePurchase.Unsubscribe(this);
    }
    // A card that goes in the middle of its transaction must not leave the store locked.
    if (currentTransactionModule_ || isTransactionRunning_) FinishTransaction(ProductTransactionResult::Fail);
}

Task<> ProductController::Setup(Ref<ProductConfig> config) {
    setupProductConfig_ = std::move(config);
    // Filled before any module is set up, because the modules receive analyticsData_ in their own
    // Setup.
    analyticsData_.OfferLocation = GetOfferLocation();
    if (hiderModule) {
        hiderModule->Setup(setupProductConfig_, analyticsData_);
        // A hidden card stops here: its other modules are not set up, it does not listen for
        // purchases, and its state stays as it was.
        if (co_await hiderModule->TryHide()) co_return;
    }
    co_await SetupModulesAndProductInformation();
    // The exchange lets only the first pass subscribe, so a repeated Setup does not double the
    // refreshes.
    if (!std::exchange(isSubscribedToPurchases_, true)) {
        if (const auto iap = GameServices::GetService<IIAPService>()) {
            const auto again = [this] { ForceSetupModulesAndProductInformation(); };
            iap->OnPurchased.Subscribe(this, again);
            iap->OnRestorePurchase.Subscribe(this, again);
        }
    }
    if (notSetupObject) notSetupObject->setVisible(false);
    // Set only after the modules are ready. Unlike ForceSetupModulesAndProductInformation, a
    // repeated Setup puts the card back to Available.
    state_ = ProductControllerState::Available;
    for (ProductModule* module : allProductModules_) module->OnControllerStateChanged(state_);
}

Task<> ProductController::SetupModulesAndProductInformation() {
    SetupProductInformation();
    co_await SetupModules();
}

void ProductController::SetupProductInformation() {
    const ProductConfig& config = *setupProductConfig_;
    const PrettyRewardAmountValues reward = config.GetRewardData().PrettyRewardAmount();
    // The title may hold a placeholder for the amount. A patrol product of 120 minutes fills in
    // its 2 hours, while a reward without a second figure fills in its Amount. The title widget is
    // required; the three below are optional.
    productTitle->SetText(StringFormatter::TryFormat(config.Title(), reward.SecondaryAmount()));
    if (productRewardValue) {
        productRewardValue->setVisible(reward.HasPretty);
        if (reward.HasPretty) productRewardValue->SetText(productRewardValuePrefix + reward.Amount);
    }
    if (productDescription) productDescription->SetText(config.Description());
    if (productIcon) productIcon->SetSource(config.Icon());
}

Task<> ProductController::SetupModules() {
    // Emptied first because every new set-up comes through here and would otherwise list each
    // module twice. The one wait is at the end, after the list is complete, so a state change
    // during it reaches all modules.
    allProductModules_.clear();
    std::vector<Task<>> updates;
    for (ProductVisibilityModule* module : visibilityModules) {
        module->Setup(setupProductConfig_, analyticsData_);
        updates.push_back(module->UpdateVisibility());
        allProductModules_.push_back(module);
    }
    for (ProductInformationModule* module : informationModules) {
        module->Setup(setupProductConfig_, analyticsData_);
        allProductModules_.push_back(module);
    }
    for (ProductTransactionModule* module : transactionModules) {
        module->Setup(setupProductConfig_, analyticsData_);
        // Comes after the module's Setup, which gives it the product whose price it shows.
        module->UpdatePriceLabel();
        updates.push_back(module->UpdateAvailability());
        // The module keeps this action and may outlive the card, hence the guarded pointer.
        module->SetTransactionAction([self = QPointer(this)](ProductTransactionModule* started) {
            if (self) self->StartTransaction(started);
        });
        allProductModules_.push_back(module);
    }
    rewardModule->Setup(setupProductConfig_, analyticsData_);
    allProductModules_.push_back(rewardModule);
    questRaiseModule->Setup(setupProductConfig_, analyticsData_);
    allProductModules_.push_back(questRaiseModule);
    co_await TaskTools::WaitBatch(std::move(updates));
}

Task<> ProductController::ForceSetupModulesAndProductInformation() {
    // A purchase anywhere sets every card up again. One set-up at a time; a request during one runs once after it.
    if (isSettingUp_) {
        isSetupRequestedAgain_ = true;
        co_return;
    }
    // Reset on every way out, an exception included, so a failed set-up does not block later ones.
    const QScopedValueRollback settingUp(isSettingUp_, true);
    do {
        // Cleared before the wait, so a request that arrives during it brings another round. Three
        // requests in one round still cause just one more.
        isSetupRequestedAgain_ = false;
        co_await SetupModulesAndProductInformation();
        // The card's state outlasts a new set-up: a daily offer bought today stays bought.
        if (state_ != ProductControllerState::NotSetup) {
            for (ProductModule* module : allProductModules_) module->OnControllerStateChanged(state_);
        }
    } while (isSetupRequestedAgain_);
}

void ProductController::SetState(ProductControllerState state) {
    if (state_ == ProductControllerState::NotSetup) {
        LogError(LoggerTags::Store, "You should not set state before calling setup first");
        return;
    }
    state_ = state;
    for (ProductModule* module : allProductModules_) module->OnControllerStateChanged(state_);
}

PurchaseOfferLocation ProductController::GetOfferLocation() const {
    // A purchase started from outside the card counts as the info popup, but only for a card whose
    // place is StoreItem. This test comes before the override and depends on
    // currentTransactionModule_, so the answer can differ during a transaction.
    if (currentTransactionModule_ && currentTransactionModule_->StartedFromOutside() &&
        offerLocation_ == PurchaseOfferLocation::StoreItem) {
        return PurchaseOfferLocation::StoreInfoPopup;
    }
    // The override needs both a value other than None and a product that allows it.
    if (OfferLocationOverride == PurchaseOfferLocation::None || !setupProductConfig_ ||
        !setupProductConfig_->ShouldOverrideOfferLocation()) {
        return offerLocation_;
    }
    return OfferLocationOverride;
}

void ProductController::StartTransaction(ProductTransactionModule* module) {
    Verbose("Starting Transaction", setupProductConfig_);
    // Tested and set in one step, so two taps in one frame start one transaction.
    if (areProductControllersBusy_) {
        Verbose("Transaction Halted: ProductControllers Busy", setupProductConfig_);
        return;
    }
    currentTransactionModule_ = module;
    isTransactionRunning_ = true;
    OnTrasactionStarted();
    areProductControllersBusy_ = true;
    // The raised serial marks this run as the current one.
    RunTransaction(module, ++transactionSerial_);
}

Task<> ProductController::RunTransaction(ProductTransactionModule* module, int serial) {
    // Held for the whole run, so that the analytics report the product that was paid for even if
    // the card is given another meanwhile.
    const Ref<ProductConfig> config = setupProductConfig_;
    const ProductTransactionType type = module->TransactionType();

    // The payment. Its module answers once; a module that fails or ends without an answer has failed.
    const auto paid = std::make_shared<std::optional<ProductTransactionResult>>();
    // The outcome is shared with the callback, so a module that answers after this run has ended
    // still writes to valid memory. The first answer counts and later ones are ignored.
    Task<> paying = module->StartTransaction([paid](ProductTransactionResult result) {
        if (!*paid) *paid = result;
    });
    co_await UntilEnded(paying);
    if (paying.IsFailed()) LogTaskFailure(paying, "payment");
    if (serial != transactionSerial_) co_return;
    if (!*paid) LogError(LoggerTags::Store, config->AssetName() + ": the payment ended without an outcome");
    // An answer given before the payment task failed still stands; only a missing one becomes
    // Fail.
    const ProductTransactionResult result = paid->value_or(ProductTransactionResult::Fail);
    Verbose(QString("Transaction Finished with status %1").arg(EnumName(result)), config);
    if (result != ProductTransactionResult::Success) co_return FinishTransaction(result);
    // Whoever records the purchase does it in the save transaction of the payment and the grant.
    rewardModule->SetPayment([self = QPointer(this), payment = module->TakePendingPayment()] {
        const bool isTaken = !payment || payment();
        if (isTaken && self) self->OnPaymentTaken(self);
        return isTaken;
    });
    questRaiseModule->TryRaiseQuestObjectives(type);
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(true);

    // The reward. Its module calls back once the player has seen it, which may be after its task has ended.
    // Only the callback holds its source: a module or popup that lets go of it unanswered stops the wait.
    Task<> rewardSeen;
    Task<> giving;
    {
        TaskSource<> given;
        rewardSeen = given.AsTask();
        giving = rewardModule->GiveReward(type, [given] { given.SetResult(); });
    }
    co_await UntilEnded(giving);
    if (giving.IsFailed()) {
        // Logged even when the transaction is already over, while only the current run may finish
        // it.
        LogTaskFailure(giving, "reward");
        if (serial == transactionSerial_) FinishTransaction(ProductTransactionResult::Fail);
        co_return;
    }
    // Uploaded once the grant has ended, without waiting for the player to look at the reward.
    if (const auto cloud = GameServices::GetService<ICloudSaveService>()) cloud->UploadLocalSave(4);
    co_await UntilEnded(rewardSeen);
    if (serial != transactionSerial_) co_return;
    // The wait also ends when the callback is dropped unanswered, so its end alone does not prove
    // that the reward was seen.
    if (!rewardSeen.IsCompleted() || rewardSeen.IsStopped()) {
        LogError(LoggerTags::Store, config->AssetName() + ": the reward ended without being given");
        co_return FinishTransaction(ProductTransactionResult::Fail);
    }

    Verbose("Reward Given", config);
    // Sent before FinishTransaction clears the current module, on which GetOfferLocation depends.
    SendAnalytics<AnalyticsEventProductPurchased>(config, type, GetOfferLocation());
    std::vector<Task<>> refreshes;
    for (ProductVisibilityModule* visibility : visibilityModules) refreshes.push_back(visibility->UpdateVisibility());
    for (ProductTransactionModule* transaction : transactionModules) {
        transaction->UpdatePriceLabel();
        refreshes.push_back(transaction->UpdateAvailability());
    }
    // The store stays busy until these refreshes end, so no new purchase starts on outdated labels
    // or availability.
    co_await TaskTools::WaitBatch(std::move(refreshes));
    if (serial == transactionSerial_) FinishTransaction(ProductTransactionResult::Success);
}

void ProductController::LogTaskFailure(const Task<>& task, const char* step) const {
    try {
        // Asking for the result rethrows the task's exception, which puts it in reach of
        // LogException in the handler.
        task.Result();
    } catch (...) {
        LogException(LoggerTags::Store);
    }
    LogError(LoggerTags::Store, QString("%1: the %2 failed").arg(setupProductConfig_->AssetName(), step));
}

void ProductController::FinishTransaction(ProductTransactionResult result) {
    // Makes a second call harmless, so each transaction reports one result.
    if (!isTransactionRunning_) return;
    isTransactionRunning_ = false;
    // A late answer of this transaction changes nothing now.
    ++transactionSerial_;
    // Released before the notifications, so listeners find the store unlocked.
    areProductControllersBusy_ = false;
    OnTrasactionFinished();
    Verbose("Transaction Finished. Busy set to false", setupProductConfig_);
    // Raised for failures too, so listeners have to look at the result. The current module is
    // cleared only afterwards, and GetOfferLocation still gives the transaction's place here.
    OnPurchase(this, result);
    if (currentTransactionModule_) currentTransactionModule_->ResetStateAfterPurchaseCompletion();
    currentTransactionModule_ = nullptr;
}

REGISTER_QML_TYPES(ProductController);

}  // namespace vellmoor
