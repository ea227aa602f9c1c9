/*
 * Holds the behaviour that the modules of a product card share, from set-up to quest progress.
 * Setup gives a module its product, and a transaction module also looks up its price, on which
 * label and availability depend; it must therefore run before either is updated. A tap on the card
 * and a purchase from an information popup both end in the one action stored through
 * SetTransactionAction. The controller's state is kept beside the computed availability and
 * overrules it once the product is completed.
 */
#include "store/modules/product_module.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "core/logging/verbose_log.h"
#include "quests/i_quest_service_wrapper.h"
#include "store/products/product_controller.h"

namespace vellmoor {

void ProductModule::Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) {
    productConfig_ = std::move(config);
    analyticsInfo_ = analytics;
}

Task<bool> ProductHiderModule::TryHide() {
    const bool hide = co_await ShouldHide();
    // This only ever hides: a false answer leaves the holder as it is and does not show it again.
    if (hide) entireProductHolder->setVisible(false);
    co_return hide;
}

void ProductInformationModule::Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) {
    // Comes before the early return, so a repeated set-up still replaces the product although the
    // button is already connected.
    ProductModule::Setup(std::move(config), analytics);
    // A card is set up again after every purchase; one tap opens one popup.
    if (std::exchange(isButtonConnected_, true)) return;
    button->OnClick.Subscribe(this, &ProductInformationModule::TryShowInformation);
}

void ProductInformationModule::TryShowInformation() {
    if (ProductController::AreProductControllersBusy()) {
        VerboseLog::TryLog(VerboseLoggingGroup::Store, LoggerTags::Store,
                           "Not opening information. ProductController Busy");
        return;
    }
    if (!productConfig_) return;
    ShowInformation();
}

ProductTransactionModule* ProductInformationModule::GetFirstAvailableTransactionModule() const {
    // List order is the priority. IsAvailable gives the last stored result, so a module whose
    // first UpdateAvailability has not finished still counts as unavailable.
    for (ProductTransactionModule* module : prioritizedTransactions) {
        if (module->IsAvailable()) return module;
    }
    ProductLogger::LogError("No Available transactions. Product: " + productConfig_->AssetName());
    return nullptr;
}

void ProductRewardModule::LogWrongRewardTypeError() const {
    LogError(LoggerTags::Store,
             QString("%1 is trying to process %2, which has %3 as Reward Type")
                 .arg(metaObject()->className(), productConfig_->AssetName(), EnumName(productConfig_->RewardType())));
}

bool ProductRewardModule::Pay() {
    // The payment is moved out before it runs, so a second call finds nothing to take and answers
    // true instead of charging twice.
    const ProductPayment payment = std::exchange(payment_, {});
    return !payment || payment();
}

void ProductTransactionModule::OnCreate() {
    // Connected at creation and not in Setup, which runs repeatedly; each further connection would
    // start the action once more per tap.
    transactButton->OnClick.Subscribe(this, &ProductTransactionModule::StartTransactionFromStoredAction);
}

void ProductTransactionModule::Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) {
    ProductModule::Setup(std::move(config), analytics);
    // Worked out anew at each set-up, so that a card given another product (a daily slot) follows it.
    isHiddenForNotHavingPrice_ = hideIfNoPriceOfType && !productConfig_->HasPrice(TransactionType());
    // Cleared first, so that a product without this kind of price cannot keep the previous
    // product's price.
    transactionPrice_ = nullptr;
    if (!isHiddenForNotHavingPrice_) {
        transactionPrice_ = productConfig_->TryGetPrice(TransactionType());
        if (!transactionPrice_) {
            ProductLogger::LogError(QString("%1 has no Price for %2 setup. Can't get Price")
                                        .arg(productConfig_->AssetName(), EnumName(TransactionType())));
        }
    }
    // Without a locale key the label shows the bare number: a quantity of 5 reads "5".
    quantityFormatLocalized_ = quantityFormatLocale.isEmpty() ? QString("{0}") : Localize(quantityFormatLocale);
}

void ProductTransactionModule::OnControllerStateChanged(ProductControllerState state) {
    controllerState_ = state;
    // Completion takes effect at once, with no check to wait for. Available starts the
    // asynchronous check, and any other state is only remembered.
    if (state == ProductControllerState::CompletedAndUnavailable) {
        isAvailable_ = false;
        SetAvailabilityVisuals(false);
    } else if (state == ProductControllerState::Available) {
        UpdateAvailability();
    }
}

void ProductTransactionModule::StartTransactionFromStoredAction() {
    if (isHiddenForNotHavingPrice_ || !productConfig_) return;
    // A product bought for the day stays bought, whatever its button shows.
    if (controllerState_ == ProductControllerState::CompletedAndUnavailable) return;
    if (!startTransactionAction_) {
        LogError(LoggerTags::Store, "No StartTransaction Action to use");
        return;
    }
    startTransactionAction_(this);
}

void ProductTransactionModule::ForceStartTransactionFromStoredAction() {
    // Set before the action runs, so that the action can already read it; it stays set until
    // ResetStateAfterPurchaseCompletion.
    startedFromOutside_ = true;
    StartTransactionFromStoredAction();
}

void ProductTransactionModule::UpdatePriceLabel() {
    if (isHiddenForNotHavingPrice_) return;
    const QString display = PriceDisplayValue();
    if (hasLabel && priceLabel) priceLabel->SetText(display);
    // The hook runs even when the module has no price label, so overrides can still update labels
    // of their own.
    OnUpdatePriceLabel(display);
}

void ProductTransactionModule::OnUpdatePriceLabel(const QString&) {
    // With a format of "x{0}" and a reward quantity of 3, the label reads "x3". Without a price
    // the old text stays.
    if (hasQuantityLabel && quantityLabel && transactionPrice_) {
        quantityLabel->SetText(
            StringFormatter::TryFormat(quantityFormatLocalized_, transactionPrice_->RewardQuantity()));
    }
}

Task<> ProductTransactionModule::UpdateAvailability() {
    bool available = false;
    // ShouldBeAvailable is asked only once a price is set, so overrides may rely on
    // transactionPrice_ when they start.
    if (!isHiddenForNotHavingPrice_ && transactionPrice_) available = co_await ShouldBeAvailable();
    // Tested after the wait because the state can change while the check is suspended; a late
    // "yes" would otherwise bring back the button of a completed product.
    if (controllerState_ == ProductControllerState::CompletedAndUnavailable) available = false;
    isAvailable_ = available;
    SetAvailabilityVisuals(available);
    OnUpdateButtonVisibility(available);
}

void ProductTransactionModule::SetAvailabilityVisuals(bool available) {
    // Falls back to the button itself when no other object is given. The lock below acts on the
    // button in either case.
    QQuickItem* target = hideOtherObject && objectToHideButton ? objectToHideButton : transactButton;
    target->setVisible(available);
    if (lockButtonIfUnavailable) transactButton->SetInteractable(available);
}

Task<> ProductQuestRaiseModule::TryRaiseQuestObjectives(ProductTransactionType transactionType) {
    // The local reference keeps this product alive and unchanged across the wait below, even if
    // the card is given another one meanwhile.
    const Ref<ProductConfig> config = productConfig_;
    if (!config) co_return;
    std::vector<QuestObjectiveEnum> objectives;
    if (transactionType == ProductTransactionType::TimedReward) {
        if (const auto price = config->TryGetPrice<ProductTimedRewardPrice>(transactionType)) {
            switch (price->TimedReward()) {
                case TimedReward::UncommonChest:
                    objectives.push_back(QuestObjectiveEnum::DailyChest);
                    break;
                case TimedReward::RareChest:
                    objectives.push_back(QuestObjectiveEnum::WeeklyChest);
                    break;
                case TimedReward::Gold:
                    objectives.push_back(QuestObjectiveEnum::DailyGold);
                    break;
                default:
                    LogWarning(LoggerTags::TimedReward,
                               QString("Timed Reward %1 is not set to a quest. Is this the correct behaviour?")
                                   .arg(EnumName(price->TimedReward())));
            }
        }
    }
    // Timed rewards are left out because the switch above has already chosen their objective; a
    // free chest would otherwise count twice.
    const bool boughtChest = transactionType == ProductTransactionType::Hc ||
                             transactionType == ProductTransactionType::ChestKey ||
                             transactionType == ProductTransactionType::MultiOfferHc;
    if (config->RewardType() == ProductRewardType::Chest && boughtChest) {
        const ProvidedChest chest = co_await config->chestRewardData.GetChestSetup();
        switch (chest.Rarity) {
            case GachaBoxRarity::Common:
            case GachaBoxRarity::Uncommon:
                objectives.push_back(QuestObjectiveEnum::DailyChest);
                break;
            case GachaBoxRarity::Rare:
            case GachaBoxRarity::Tobren:
            case GachaBoxRarity::Maelis:
                objectives.push_back(QuestObjectiveEnum::WeeklyChest);
                break;
            // Other rarities add no chest objective, but the purchase can still count as a shop
            // item below.
            default:
                break;
        }
    }
    if (transactionType == ProductTransactionType::Iap) objectives.push_back(QuestObjectiveEnum::IapBought);
    // These add to the chest objectives: an Uncommon chest paid with Hc raises DailyChest and
    // ShopItemBought, while one paid with ChestKey raises DailyChest alone.
    if (transactionType == ProductTransactionType::Hc || transactionType == ProductTransactionType::Sc ||
        transactionType == ProductTransactionType::MultiOfferHc) {
        objectives.push_back(QuestObjectiveEnum::ShopItemBought);
    }
    const auto price = config->TryGetPrice(transactionType);
    // Every collected objective is raised by the same amount: a price that grants 10 Rare chests
    // for Hc adds 10 to WeeklyChest and 10 to ShopItemBought. Without a price of this type the
    // amount is 1.
    const int quantity = price ? price->RewardQuantity() : 1;
    const auto quests = GameServices::GetService<IQuestServiceWrapper>();
    if (!quests) co_return;
    for (const QuestObjectiveEnum objective : objectives) quests->RaiseEvent(objective, quantity, false);
}

REGISTER_QML_TYPES(ProductQuestRaiseModule);

}  // namespace vellmoor
