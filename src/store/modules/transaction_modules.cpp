/*
 * Carries out the paying side of a store card and reports a ProductTransactionResult through a
 * callback. Currency, key and timed-reward modules do not take their payment on the spot: they
 * leave a function in pendingPayment_, to be run in the same save transaction as the grant. Where
 * a balance is involved, that function checks it again and answers false if it has fallen.
 * Real-money purchases and plain ads leave no such function, as the purchase service or the
 * watched ad settles them. Popups are awaited before the result is reported, and ShouldBeAvailable
 * answers separately whether the card can be used now.
 */
#include "store/modules/transaction_modules.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/async/task_tools.h"
#include "core/constants/ads_constants.h"
#include "core/constants/game_constants.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/verbose_log.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "idle/i_timed_reward_service.h"
#include "offers/ads/i_ads_service.h"
#include "offers/i_iap_service.h"
#include "platform/system/error.h"
#include "platform/text/format.h"
#include "quests/i_quest_service_wrapper.h"
#include "store/products/store_events.h"
#include "store/ui/product_info_popups.h"
#include "store/ui/store_graphics.h"
#include "store/ui/use_currency_confirmation_popup_graphics.h"
#include "ui/popups/generic_dialogs.h"

namespace vellmoor {
namespace {

// An empty address gives null, which NotEnoughPopupInfo turns into a popup with only its button
// text.
Ref<ProductConfig> LoadProduct(const QString& address) {
    if (address.isEmpty()) return nullptr;
    // The archive's own name may hold slashes: "store/products/HcPack1".
    return BundleResources::LoadAsset<ProductConfig>(address.section('/', 0, -2), address.section('/', -1));
}

}  // namespace

namespace CurrencyTransactionUtils {

bool HasEnoughCurrency(Credits credit, int price) {
    // Compared in 64 bits, so a large balance is not cut to int first. A balance equal to the
    // price is enough: 50 covers 50.
    return static_cast<qint64>(Get<ICredits>()->GetCreditValue(EnumName(credit))) >= price;
}

// Builds the payment without taking it. An unsupported credit throws here, while the payment is
// being agreed, and not later during the grant. Credit, price and analytics are copied, so the
// function does not depend on the module that asked for it.
ProductPayment PaymentOf(Credits credit, int price, SubtractCurrencyAnalyticsData analytics) {
    if (credit != Credits::SoftCurrency && credit != Credits::HardCurrency) {
        throw Error("credit is out of range: " + EnumName(credit));
    }
    return [credit, price, analytics] {
        // The balance may have fallen since the player confirmed.
        if (!HasEnoughCurrency(credit, price)) return false;
        Get<ICurrencyTracker>()->SubtractCurrency(price, credit, analytics);
        return true;
    };
}

// Starts from "no", so a popup that ends without calling either function counts as a refusal.
Task<bool> ConfirmTransaction(bool askConfirmation, ProductConfirmPopupInfo info) {
    if (!askConfirmation) co_return true;
    // Shared with both callbacks, so the flag stays valid for as long as the popup keeps them,
    // even past the end of this coroutine.
    const auto confirmed = std::make_shared<bool>(false);
    co_await UseCurrencyConfirmationPopupGraphics::OpenAndWaitForAnswer(
        std::move(info), [confirmed] { *confirmed = true; }, [confirmed] { *confirmed = false; });
    co_return *confirmed;
}

// The store opens from the popup's action, not when the popup closes, so the player can stay where
// they are.
Task<> RedirectToStore(ProductConfirmPopupInfo info, StoreAnchor anchor) {
    co_await ProductInfoWithActionPopupGraphics::Open(
        std::move(info), [anchor] { StoreGraphics::Open(anchor, PurchaseOfferLocation::None); });
}

}  // namespace CurrencyTransactionUtils

namespace CurrencyTransactionPopupInfoCreator {

// The transaction type is None because the popup leads to another product and takes no price
// itself.
ProductConfirmPopupInfo NotEnoughPopupInfo(const Ref<ProductConfig>& product, const QString& ctaLocale) {
    if (!product) return {.Cta = Localize(ctaLocale)};
    return {.PopupTitle = product->Title(),
            .ProductDescription = product->Description(),
            .Details = product->Info(),
            .Cta = Localize(ctaLocale),
            .Icon = product->Icon(),
            .TransactionType = ProductTransactionType::None,
            .ProductConfig = product};
}

// The product must not be null. With a pretty reward, the title is the reward's name and the
// description its amount with name; otherwise both come from the product's own texts.
ProductConfirmPopupInfo ConfirmationPopupInfo(const Ref<ProductConfig>& product, const ProductTransactionPrice& price) {
    const PrettyRewardAmountValues reward = product->GetRewardData().PrettyRewardAmount();
    return {.PopupTitle = reward.HasPretty ? reward.RewardName : product->Title(),
            .ProductDescription = reward.HasPretty ? reward.AmountWithName() : product->Description(),
            .Cta = price.PrettyPrice(),
            .Icon = product->Icon(),
            .TransactionType = price.TransactionType(),
            .ProductConfig = product};
}

}  // namespace CurrencyTransactionPopupInfoCreator

// Leaves pendingPayment_ alone, since the charge and the grant belong to the purchase service.
// Each path calls back once, with Success or Fail.
Task<> IapTransactionModule::StartTransaction(TransactionCallback callback) {
    const Ref<ProductConfig> product = productConfig_;
    const auto* price = TypedPrice();
    if (!price) {
        product->LogMissingPriceError(ProductTransactionType::Iap);
        co_return callback(ProductTransactionResult::Fail);
    }
    // The purchase service answers once, on a later frame, and grants what it sells by itself. Only its callback
    // holds the answer's source, so a service that let go of it unanswered ends the wait.
    Task<std::pair<bool, PurchaseFailureReason>> answered;
    {
        TaskSource<std::pair<bool, PurchaseFailureReason>> answer;
        // Taken inside the block, because the local source is gone at its closing brace and the
        // task is what the wait below holds on to.
        answered = answer.AsTask();
        Get<IIAPService>()->PurchaseIap(
            price->IapType(),
            [answer](bool succeeded, PurchaseFailureReason reason) { answer.SetResult(succeeded, reason); },
            IAPTransactionData{.OfferLocation = analyticsInfo_.OfferLocation});
    }
    co_await UntilEnded(answered);
    // A wait that ended without a proper answer has no result to read, so this check must come
    // before Result(). It reports Fail without a popup, as there is no failure reason to show.
    if (!answered.IsCompleted() || answered.IsStopped() || answered.IsFailed()) {
        co_return callback(ProductTransactionResult::Fail);
    }
    const auto [succeeded, reason] = answered.Result();
    if (succeeded) co_return callback(ProductTransactionResult::Success);

    // The card's own word, or the reason's where the card's would promise that nothing was charged; the transaction
    // stays open until the player has read it.
    const QString textKey = PurchaseFailureTextKey(reason, failureMessageKey);
    Task<> closed;
    {
        // The same arrangement as for the purchase: the popup's callback holds the remaining
        // source, so a popup dropped without calling it still ends the wait and the card gets its
        // Fail.
        TaskSource<> whenClosed;
        closed = whenClosed.AsTask();
        co_await GenericInfoPopupGraphics::Open(Localize(textKey), [whenClosed] { whenClosed.SetResult(); });
    }
    co_await UntilEnded(closed);
    callback(ProductTransactionResult::Fail);
}

// Hides products that are kept once owned. With NoAds at 1, isKept is true and 1 <= 0 is false, so
// the card is unavailable; a currency pack is not kept and stays available at any balance. Only
// the item's first currency is looked at.
Task<bool> IapTransactionModule::ShouldBeAvailable() {
    const auto* price = TypedPrice();
    if (!price) return Task<bool>::Completed(false);
    const auto item = Get<IIAPService>()->GetIapData(price->IapType());
    // With no item data or no currencies, ownership cannot be judged, so the card stays available.
    if (!item || item->ItemCurrencies().empty()) return Task<bool>::Completed(true);
    const Credits credit = item->ItemCurrencies().front().CurrencyId;
    const bool isKept = IapConstants::IsGift(credit) || credit == Credits::NoAds;
    return Task<bool>::Completed(!isKept || Get<ICredits>()->GetCreditValue(credit) <= 0);
}

SubtractCurrencyAnalyticsData CurrencyPaymentTransactionModule::Analytics() const {
    return {AnalyticsCurrencySink::StoreItem, productConfig_->Id()};
}

ProductConfirmPopupInfo CurrencyPaymentTransactionModule::NotEnoughPopupInfo() const {
    return CurrencyTransactionPopupInfoCreator::NotEnoughPopupInfo(LoadProduct(notEnoughProduct), notEnoughCtaLocale);
}

// Agrees on a payment but does not take it. Credit, price and analytics come from this module,
// while the confirmation and redirect choices come from settings, so one module can borrow
// another's popup behaviour.
Task<ProductTransactionResult> CurrencyPaymentTransactionModule::Pay(
    QPointer<CurrencyPaymentTransactionModule> settings, ProductConfirmPopupInfo info) {
    // A QPointer is null when it was never set or its module has been destroyed; this module's own
    // settings apply then.
    if (!settings) settings = this;
    const Credits credit = Credit();
    // Read once, before any popup, so the later check and the payment use the same price even if
    // the module is set up again meanwhile.
    const int price = PriceValue();
    if (!CurrencyTransactionUtils::HasEnoughCurrency(credit, price)) {
        // InsufficientResource tells the caller the balance is short. After the redirect popup the
        // player has already been told, so the result is a plain Fail.
        if (!settings->CanRedirectToStore()) co_return ProductTransactionResult::InsufficientResource;
        co_await CurrencyTransactionUtils::RedirectToStore(settings->NotEnoughPopupInfo(), Anchor());
        co_return ProductTransactionResult::Fail;
    }
    if (!co_await CurrencyTransactionUtils::ConfirmTransaction(settings->AskConfirmation(), std::move(info))) {
        co_return ProductTransactionResult::OptOut;
    }
    // The balance may have changed while the confirmation was open.
    if (!CurrencyTransactionUtils::HasEnoughCurrency(credit, price))
        co_return ProductTransactionResult::InsufficientResource;
    // Reached only after both balance checks. With a price of 100, a balance of 120 at the tap and
    // 90 after confirming ends above with InsufficientResource and leaves no new payment here.
    pendingPayment_ = CurrencyTransactionUtils::PaymentOf(credit, price, Analytics());
    co_return ProductTransactionResult::Success;
}

Task<> CurrencyPaymentTransactionModule::StartTransaction(TransactionCallback callback) {
    // Must come before the popup info is built, which dereferences the price.
    if (!transactionPrice_) co_return callback(ProductTransactionResult::Fail);
    const ProductConfirmPopupInfo info =
        CurrencyTransactionPopupInfoCreator::ConfirmationPopupInfo(productConfig_, *transactionPrice_);
    callback(co_await Pay(this, info));
}

int HardCurrencyPaymentTransactionModule::PriceValue() const {
    const auto* price = dynamic_cast<const ProductHcPrice*>(transactionPrice_.get());
    return price ? price->HcPrice() : 0;
}

// A purchase from the NoScRunPopup offer is filed under that popup without a product id.
// SoftCurrencyRewardModule::Analytics names the same popup as the source, so both sides of the
// exchange match.
SubtractCurrencyAnalyticsData HardCurrencyPaymentTransactionModule::Analytics() const {
    if (analyticsInfo_.OfferLocation == PurchaseOfferLocation::NoScRunPopup)
        return {AnalyticsCurrencySink::NoScRunPopup};
    return CurrencyPaymentTransactionModule::Analytics();
}

int SoftCurrencyPaymentTransactionModule::PriceValue() const {
    const auto* price = dynamic_cast<const ProductSCPrice*>(transactionPrice_.get());
    return price ? price->ScPrice() : 0;
}

int MultiOfferHardCurrencyTransactionModule::PriceValue() const {
    const auto* price = dynamic_cast<const MultiOfferProductHcPrice*>(transactionPrice_.get());
    return price ? price->MultiOfferPrice() : 0;
}

Task<> MultiOfferHardCurrencyTransactionModule::StartTransaction(TransactionCallback callback) {
    const Ref<ProductConfig> product = productConfig_;
    if (!transactionPrice_) co_return callback(ProductTransactionResult::Fail);
    // Put in front of both popup texts: 10 of a product titled "Chest" reads "10x 'Chest'".
    const int quantity = transactionPrice_->RewardQuantity();
    const PrettyRewardAmountValues reward = product->GetRewardData().PrettyRewardAmount();
    const ProductConfirmPopupInfo info{
        .PopupTitle = QString("%1x '%2'").arg(quantity).arg(product->Title()),
        .ProductDescription =
            QString("%1x '%2'").arg(quantity).arg(reward.HasPretty ? reward.AmountWithName() : product->Description()),
        .Cta = transactionPrice_->PrettyPrice(),
        .Icon = product->Icon(),
        .TransactionType = ProductTransactionType::Hc,
        .ProductConfig = product};
    // The linked module supplies only the popup settings; the price is still this module's
    // multi-offer price. Without a linked module, Pay falls back to this one.
    const ProductTransactionResult result = co_await Pay(hcTransactionModule, info);
    // Sent once the payment is agreed, before the callback runs.
    if (result == ProductTransactionResult::Success) SendAnalytics<AnalyticsEventBannerPurchased>(product);
    callback(result);
}

// Without a typed price the key type is unknown, and the count is 0.
int ChestKeyTransactionModule::OwnedKeys() const {
    const auto* price = TypedPrice();
    if (!price) return 0;
    return static_cast<int>(Get<ICredits>()->GetCreditValue(GetChestKeyCredit(price->ChestKeyType())));
}

// Setup can run again for another product. The handler reads the typed price when the event
// arrives, so a single subscription follows whichever product is current.
void ChestKeyTransactionModule::Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) {
    ProductTransactionModuleOf::Setup(std::move(config), analytics);
    // exchange returns the old flag: false on the first call, which goes on to subscribe, and true
    // afterwards, which returns. Without it, every further Setup would add another handler.
    if (std::exchange(hasRegisteredToCreditChange_, true)) return;
    Get<ICredits>()->CreditChangedEvent.Subscribe(this, [this](const QString& creditName) {
        const auto* price = TypedPrice();
        // The event covers all credits; only the one this price is paid in affects the label and
        // availability.
        if (!price || creditName != EnumName(GetChestKeyCredit(price->ChestKeyType()))) return;
        UpdatePriceLabel();
        UpdateAvailability();
    });
}

Task<bool> ChestKeyTransactionModule::ShouldBeAvailable() {
    const auto* price = TypedPrice();
    // The comparison binds tighter than &&, so a null price ends the expression before it is
    // dereferenced.
    co_return price&& OwnedKeys() >= price -> Price();
}

// Asks for no confirmation: with enough keys it succeeds at once, leaving the subtraction for the
// grant.
Task<> ChestKeyTransactionModule::StartTransaction(TransactionCallback callback) {
    const auto* price = TypedPrice();
    if (!price || OwnedKeys() < price->Price()) co_return callback(ProductTransactionResult::InsufficientResource);
    // Copied out of the price, so the pending payment stays valid if the module later gets another
    // product.
    const ChestKeyType keyType = price->ChestKeyType();
    const int keys = price->Price();
    const SubtractCurrencyAnalyticsData analytics{AnalyticsCurrencySink::StoreItem, productConfig_->Id()};
    pendingPayment_ = [keyType, keys, analytics] {
        // Keys may have been spent since the transaction started, so they are counted again right
        // before the subtraction.
        if (static_cast<int>(Get<ICredits>()->GetCreditValue(GetChestKeyCredit(keyType))) < keys) return false;
        Get<ICurrencyTracker>()->SubtractChestKey(keyType, keys, analytics);
        return true;
    };
    callback(ProductTransactionResult::Success);
}

bool AdTransactionModuleBase::HasTrinket() {
    return CreditAuthentication::HasTrinketOfOpening();
}

// Shows the trinket icon or the ad icon, never both. Either may be missing from the card, hence
// the null checks.
void AdTransactionModuleBase::Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) {
    ProductTransactionModule::Setup(std::move(config), analytics);
    const bool trinket = HasTrinket();
    if (trinketIcon) trinketIcon->setVisible(trinket);
    if (adIcon) adIcon->setVisible(!trinket);
    TryLoadAd();
}

// A trinket owner claims without an ad, so none is asked for. The question runs on its own and
// Setup does not wait for it.
void AdTransactionModuleBase::TryLoadAd() {
    if (HasTrinket()) return;
    AskForAds();
}

Task<> AdTransactionModuleBase::AskForAds() {
    const auto ads = Get<IAdsService>();
    // Holds the answer from before the load. A load started here does not change it; the next call
    // to AskForAds does.
    hasAds_ = co_await ads->HasRewardedVideo();
    if (!hasAds_) ads->LoadRewardedVideo();
}

// Both StartTransaction methods built on this run it before the trinket is looked at, so a trinket
// owner needs a connection too.
Task<bool> AdTransactionModuleBase::CanStartTransaction() {
    if (co_await TaskTools::CheckInternetConnection()) co_return true;
    co_await OpenNoConnection();
    co_return false;
}

Task<ProductTransactionResult> AdTransactionModuleBase::TryClaimWithTrinketOrAd() {
    if (HasTrinket()) co_return ProductTransactionResult::Success;
    co_return co_await TryClaimWithAd();
}

Task<ProductTransactionResult> AdTransactionModuleBase::TryClaimWithAd() {
    // Whether an ad was there is asked when the card is set up; the load asked for then is not waited on here.
    if (!hasAds_) {
        co_await OpenNoAds();
        co_return ProductTransactionResult::Fail;
    }
    // An ad that has gone since is the ads service's own quick refusal.
    const bool watched = co_await Get<IAdsService>()->ShowRewardedVideo(AdPlacement());
    if (watched) co_return ProductTransactionResult::Success;
    // A false answer gets the same popup as a missing ad, whatever its cause.
    co_await OpenNoAds();
    co_return ProductTransactionResult::Fail;
}

Task<> AdTransactionModuleBase::OpenNoConnection() {
    co_await GenericInfoPopupGraphics::Open(Localize(noConnectionKey));
}

Task<> AdTransactionModuleBase::OpenNoAds() {
    co_await GenericInfoPopupGraphics::Open(Localize(GameConstants::Localization::noAdsLoadedKey));
}

QString AdTransactionModule::AdPlacement() const {
    const auto* price = dynamic_cast<const ProductAdPrice*>(transactionPrice_.get());
    return price ? price->AdPlacementID() : QString();
}

// Leaves no pending payment: the watched ad, or the trinket, is the whole price.
Task<> AdTransactionModule::StartTransaction(TransactionCallback callback) {
    if (!co_await CanStartTransaction()) co_return callback(ProductTransactionResult::Fail);
    callback(co_await TryClaimWithTrinketOrAd());
}

TimedReward TimedRewardAdTransactionModule::Reward() const {
    const auto* price = dynamic_cast<const ProductTimedRewardPrice*>(transactionPrice_.get());
    return price ? price->TimedReward() : TimedReward::None;
}

// Asked for only when an ad is about to be shown, so a trinket owner never reaches the throw. A
// new timed reward claimed by ad needs its own case here.
QString TimedRewardAdTransactionModule::AdPlacement() const {
    switch (Reward()) {
        case TimedReward::UncommonChest:
            return AdsConstants::PlacementIDs::DailyChest;
        case TimedReward::RareChest:
            return AdsConstants::PlacementIDs::TimedRewardRareChest;
        case TimedReward::Gold:
            return AdsConstants::PlacementIDs::TimedRewardGold;
        default:
            throw Error("Reward " + EnumName(Reward()) + " does not have a PlacementId defined");
    }
}

Task<bool> TimedRewardAdTransactionModule::ShouldBeAvailable() {
    const TimedReward reward = Reward();
    const auto timed = Get<ITimedRewardService>();
    // A reward that may not be shown is turned down without asking for its availability.
    if (!co_await timed->CanShow(reward)) co_return false;
    co_return (co_await timed->GetAvailability(reward)).CanClaim;
}

void TimedRewardAdTransactionModule::OnUpdateButtonVisibility(bool available) {
    // Stopped in both cases, so a countdown from an earlier state cannot fire after this update.
    countdown_.Stop();
    if (!available) ScheduleReturn();
}

Task<> TimedRewardAdTransactionModule::ScheduleReturn() {
    const TimedRewardAvailability availability = co_await Get<ITimedRewardService>()->GetAvailability(Reward());
    // The module may have been destroyed during the await, so this is checked before countdown_ is
    // touched.
    if (availability.CanClaim || IsDestroyed()) co_return;
    // A zero or past wait still waits a second, so that an interval that has not turned yet asks again calmly.
    countdown_.Stop();
    // A wait of 90 runs for 91 seconds, while 0 or -5 both run for 1.
    countdown_ = Start(WaitThenUpdate(static_cast<double>(std::max<qint64>(availability.EpochTimeToNextClaim, 0)) + 1));
}

Routine TimedRewardAdTransactionModule::WaitThenUpdate(double seconds) {
    co_await Seconds(seconds);
    UpdateAvailability();
}

// The connection comes first, then the reward's environment. Any state other than Valid is logged
// as an error, but not all of them stop the claim.
Task<bool> TimedRewardAdTransactionModule::CanStartTransaction() {
    if (!co_await AdTransactionModuleBase::CanStartTransaction()) co_return false;
    const TimedRewardEnvironmentState state = co_await Get<ITimedRewardService>()->CheckEnvironment(Reward());
    if (state == TimedRewardEnvironmentState::Valid) co_return true;
    LogError(LoggerTags::TimedReward, "Timed Reward Environment Invalid. Status: " + EnumName(state));
    switch (state) {
        // Logged but let through; the availability check in StartTransaction still decides whether
        // the reward can be claimed.
        case TimedRewardEnvironmentState::TimeTravel:
            TryLog("Time travel", false);
            co_return true;
        case TimedRewardEnvironmentState::InCooldown:
            TryLog("In Cooldown", false);
            co_await OpenSomeProblem(inCooldownErrorId);
            co_return false;
        default:
            co_return false;
    }
}

Task<> TimedRewardAdTransactionModule::StartTransaction(TransactionCallback callback) {
    if (!co_await CanStartTransaction()) co_return callback(ProductTransactionResult::Fail);
    const TimedReward reward = Reward();
    const auto timed = Get<ITimedRewardService>();
    // Asked again at the tap, because the card's state dates from its last update. Coming before
    // the ad, it spares the player from watching one for a reward that cannot be claimed.
    const TimedRewardAvailability availability = co_await timed->GetAvailability(reward);
    if (!availability.CanClaim) {
        TryLog(Format("Cannot Claim. Span To Next: {0}", std::chrono::seconds(availability.EpochTimeToNextClaim)),
               false);
        co_await OpenSomeProblem(cannotClaimErrorId);
        co_return callback(ProductTransactionResult::Fail);
    }
    const ProductTransactionResult result = co_await TryClaimWithTrinketOrAd();
    if (result == ProductTransactionResult::Success) {
        // The claim is counted in the same save transaction as what it pays.
        std::function<void()> countClaim = co_await timed->ReadyClaim(reward);
        pendingPayment_ = [countClaim] {
            countClaim();
            // There is no balance to fall short of, so this payment does not refuse.
            return true;
        };
        co_await SuccessfulTransactionProcedure();
    }
    callback(result);
}

Task<> TimedRewardAdTransactionModule::SuccessfulTransactionProcedure() {
    // The quest service is optional here: without one, the event is skipped and the claim goes on.
    if (const auto quests = GameServices::GetService<IQuestServiceWrapper>()) {
        quests->RaiseEvent(QuestObjectiveEnum::EarnTimedReward, 1, false);
    }
    // The next ad is prepared only while some store reward is still available; TryLoadAd then
    // skips it for trinket owners.
    if (co_await Get<ITimedRewardService>()->HasAnyAvailableReward(TimedRewardCategory::Store)) {
        TryLog("Available reward. Try Loading Ad", true);
        TryLoadAd();
    }
}

// The flag affects only the colour of the log line.
void TimedRewardAdTransactionModule::TryLog(const QString& message, bool succeeded) const {
    VerboseLog::TryLog(VerboseLoggingGroup::TimedRewards, LoggerTags::TimedReward, message,
                       succeeded ? successLogColor : failLogColor);
}

// The error id goes into the localized text, so the cooldown and cannot-claim cases share one
// message but can be told apart.
Task<> TimedRewardAdTransactionModule::OpenSomeProblem(int errorId) {
    co_await GenericInfoPopupGraphics::Open(Localize(someProblemKey, errorId));
}

REGISTER_QML_TYPES(IapTransactionModule, HardCurrencyPaymentTransactionModule, SoftCurrencyPaymentTransactionModule,
                   MultiOfferHardCurrencyTransactionModule, ChestKeyTransactionModule, AdTransactionModule,
                   TimedRewardAdTransactionModule);

}  // namespace vellmoor
