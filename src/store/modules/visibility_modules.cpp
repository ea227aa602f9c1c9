/*
 * Decides what the decorations of a store card show, and whether two kinds of card are hidden,
 * from the product's config and prices, the save and the game's services. Most modules do their
 * work in UpdateVisibility, which can be called repeatedly and sets the items afresh; two leave
 * the final choice to OnControllerStateChanged. The countdown and the timed reward also call their
 * own UpdateVisibility when their time runs out, so they go on without a new set-up. The hiders
 * only answer ShouldHide.
 */
#include "store/modules/visibility_modules.h"

#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "economy/gacha/i_gacha_service.h"
#include "economy/i_credits.h"
#include "offers/i_iap_service.h"
#include "platform/text/format.h"
#include "run/i_progression_manager.h"
#include "storage/i_persistent_data.h"
#include "ui/time/countdown_label_graphics.h"
#include "ui/time/time_span_formatter.h"

namespace vellmoor {

// The check starts hidden on each refresh; only a state of CompletedAndUnavailable brings it up.
Task<> CompletedCheckVisibilityModule::UpdateVisibility() {
    checkToShow->setVisible(false);
    return {};
}

void CompletedCheckVisibilityModule::OnControllerStateChanged(ProductControllerState state) {
    const bool completed = state == ProductControllerState::CompletedAndUnavailable;
    checkToShow->setVisible(completed);
    // Both the flag and the reference must be set for the button to be touched. Any state other
    // than CompletedAndUnavailable makes it interactable again.
    if (hasButtonToLock && buttonToLockIfUnavailable) buttonToLockIfUnavailable->SetInteractable(!completed);
}

Task<> ControllerAvailableAlertVisibilityModule::UpdateVisibility() {
    alert->setVisible(false);
    return {};
}

void ControllerAvailableAlertVisibilityModule::OnControllerStateChanged(ProductControllerState state) {
    alert->setVisible(state == ProductControllerState::Available);
}

// The first entry with the id wins, so a duplicate further down has no effect. No match gives
// nullopt, which the caller treats like an empty or malformed length.
std::optional<QString> CountdownTimerVisibilityModule::GetTimerDurationFromRemoteConfig(const QString& timerId) {
    const auto& remote = RemoteConfigGetter::GetOrDefault<StoreItemCountdownRemoteConfig>();
    for (const auto& entry : remote.StoreItemCountdownRemoteData) {
        if (entry.TimerId == timerId) return entry.DayHourMinutes;
    }
    return std::nullopt;
}

qint64 CountdownTimerVisibilityModule::GetRemoteOrDefaultTimerDuration() const {
    const std::optional<QString> remote = GetTimerDurationFromRemoteConfig(timerId);
    // Validation comes before parsing, so a bad remote value falls through to the authored length
    // instead of reaching the parser.
    if (remote && !remote->isEmpty() && Epoch::ValidateDayHourMinute(*remote)) {
        return Epoch::ParseDayHourMinute(*remote, true);
    }
    // A remote length that is missing or malformed gives way to the authored one, without a word.
    try {
        return Epoch::ParseDayHourMinute(countdownDuration);
    } catch (const Error&) {
        // Logged by the parser; a period of no length shows no countdown.
        return 0;
    }
}

qint64 CountdownTimerVisibilityModule::GetRemainingTime() const {
    const qint64 period = GetRemoteOrDefaultTimerDuration();
    // A timer with nothing saved reads as 0. The period is passed along as the bound for the
    // stored end, so a remote length that has become shorter also counts for a countdown already
    // under way.
    const qint64 end = Epoch::EndNoLaterThan(Get<IPersistentData>()->GetValue<qint64>(PersistenceKey(), 0), period,
                                             LoggerTags::Store, "the countdown " + PersistenceKey());
    // With the end at 1600 and the time at 1000, 600 seconds are left. At 1600 or later the whole
    // period is returned: a new one counts from now, however many periods passed while the game
    // was closed.
    const qint64 now = Epoch::Now();
    if (now < end) return end - now;
    return period;
}

Task<> CountdownTimerVisibilityModule::UpdateVisibility() {
    const qint64 seconds = GetRemainingTime();
    if (seconds <= 0) {
        // A period of no length would start the next at once, without end.
        countdown->StartCountDown(0);
        return {};
    }
    // In a running period this writes the same end again: 600 seconds left at 1000 is still 1600.
    // Once the period is over it stores the new end, which must happen for the next refresh to
    // resume this countdown rather than start another.
    Get<IPersistentData>()->SetValue(PersistenceKey(), Epoch::Now() + seconds);
    countdown->StartCountDown(seconds, [this] { UpdateVisibility(); });
    return {};
}

void DiscountLabelVisibilityModuleBase::SetupDiscount(bool hasDiscount, double fraction) {
    rootObject->setVisible(hasDiscount);
    // The fraction becomes a whole number first and then fills the label's own format: 0.3 gives
    // 30, and "{0}% OFF" gives "30% OFF".
    discountLabel->SetText(StringFormatter::TryFormat(format, Format("{0:F0}", fraction * 100)));
}

Task<> IapDiscountLabelVisibilityModule::UpdateVisibility() {
    if (const auto price = productConfig_->TryGetPrice<ProductIapPrice>(ProductTransactionType::Iap)) {
        SetupDiscount(price->HasDiscount(), price->DiscountPercentage().ToDouble());
    }
    return {};
}

Task<> ProductConfigDiscountLabelVisibilityModule::UpdateVisibility() {
    // The config holds whole percents, while SetupDiscount takes a fraction: 30 becomes 0.3.
    // Dividing by 100.0 keeps the decimals.
    SetupDiscount(productConfig_->HasDiscount(), productConfig_->Discount() / 100.0);
    return {};
}

Task<> LimitedOfferLabelVisibilityModule::UpdateVisibility() {
    if (!holder) return {};
    // Hidden first, so that a card set up again with a product without the offer doesn't keep the
    // label of the one before.
    holder->setVisible(false);
    if (productConfig_->ShowLimitedOfferLabel()) {
        holder->setVisible(true);
        if (label) label->SetText(Localize(overrideLocale));
    }
    return {};
}

void PityCountersVisibilityModule::Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) {
    ProductVisibilityModule::Setup(std::move(config), analytics);
    const auto gacha = Get<IGachaService>();
    for (PitySystemDisplay* display : pityCounterDisplays) {
        // The localized format is kept on the display because OnPityCounterChange reuses it for
        // each later change of the counter.
        display->cachedRemainingOpeningsLocalized = Localize(display->remainingOpeningsLocale);
        display->counterLabel->SetText(GetFormattedCountdown(gacha->GetPityCounterState(display->pityCounterId),
                                                             display->cachedRemainingOpeningsLocalized));
    }
    // Setup can run again for the same module; exchange returns the old flag, so the subscription
    // is made on the first run only.
    if (std::exchange(isSubscribed_, true)) return;
    gacha->OnPityCounterChange.Subscribe(this, &PityCountersVisibilityModule::OnPityCounterChange);
}

QString PityCountersVisibilityModule::GetFormattedCountdown(const PityCounterState& state, const QString& format) {
    // With a threshold of 10 and a counter of 7 the label says 3. A counter at or past the
    // threshold still says 1.
    return StringFormatter::TryFormat(format, std::max(state.ForceDropThreshold - state.Counter, 1));
}

void PityCountersVisibilityModule::OnPityCounterChange(const QString& pityCounterId, const PityCounterState& state) {
    // The search goes on after a match, so several displays of the same counter all change; an id
    // that no display has is ignored.
    for (PitySystemDisplay* display : pityCounterDisplays) {
        if (display->pityCounterId == pityCounterId) {
            display->counterLabel->SetText(GetFormattedCountdown(state, display->cachedRemainingOpeningsLocalized));
        }
    }
}

Task<> TimedRewardVisibilityModule::UpdateVisibility() {
    const Ref<ProductConfig> product = productConfig_;
    // The added space keeps the stored prefix from being empty even if its translation is, so the
    // lookup happens once.
    if (usePrefix && timerPrefixLocalized_.isEmpty()) timerPrefixLocalized_ = Localize(timerPrefixLocaleKey) + " ";
    const auto price = product->TryGetPrice<ProductTimedRewardPrice>(ProductTransactionType::TimedReward);
    if (!price) {
        product->LogMissingPriceError(ProductTransactionType::TimedReward);
        co_return SetCantShow();
    }
    const auto timed = Get<ITimedRewardService>();
    // Whether the reward may show is asked before its claims; a refusal clears the timer, the
    // notification and the count together.
    if (!co_await timed->CanShow(price->TimedReward())) co_return SetCantShow();
    const TimedRewardAvailability availability = co_await timed->GetAvailability(price->TimedReward());
    if (availability.CanClaim) {
        SetAvailable(availability);
    } else {
        SetUnavailable(availability);
    }
}

void TimedRewardVisibilityModule::SetCantShow() {
    // A loop left running would go on writing the label and call UpdateVisibility at its end.
    timerLoop_.Stop();
    if (timerLabelObj) timerLabelObj->setVisible(false);
    if (notification) notification->setVisible(false);
    if (availableClaimsObj) availableClaimsObj->setVisible(false);
}

void TimedRewardVisibilityModule::SetAvailable(const TimedRewardAvailability& availability) {
    timerLoop_.Stop();
    if (timerLabelObj) timerLabelObj->setVisible(false);
    if (notification) notification->setVisible(true);
    // The count appears from two claims up; with a single claim left the notification stands
    // alone.
    if (availableClaimsObj) availableClaimsObj->setVisible(availability.AvailableClaims > 1);
    if (availableClaimsLabel) availableClaimsLabel->SetText(QString::number(availability.AvailableClaims));
}

void TimedRewardVisibilityModule::SetUnavailable(const TimedRewardAvailability& availability) {
    if (timerLabelObj) timerLabelObj->setVisible(true);
    if (notification) notification->setVisible(false);
    if (availableClaimsObj) availableClaimsObj->setVisible(false);
    // A set-up after each purchase replaces the running loop rather than adding one.
    timerLoop_.Stop();
    // The value is used as a number of seconds to wait, not as a point in time. The handle is kept
    // so that the other two states can stop the loop.
    timerLoop_ = Start(UpdateTimerLoop(availability.EpochTimeToNextClaim));
}

// Starting at 3, the label shows 3, 2 and 1 a second apart, and the refresh comes one second after
// the count reaches 0, about four seconds in all. A start of 0 or less writes no label and
// refreshes after one second.
Routine TimedRewardVisibilityModule::UpdateTimerLoop(qint64 seconds) {
    const Ref<TimeSpanFormatter> formatter = TimeSpanFormatter::Named(timeFormatter);
    while (seconds >= 1) {
        if (timerLabel) {
            // An unknown formatter name falls back to the bare number of seconds.
            const QString time = formatter ? formatter->GetDisplayTime(seconds) : QString::number(seconds);
            timerLabel->SetText(usePrefix ? timerPrefixLocalized_ + time : time);
        }
        co_await Seconds(1);
        --seconds;
    }
    co_await Seconds(1);
    UpdateVisibility();
}

// Ownership is read from the player's balance of the first currency that the item grants: anything
// above 0 counts as owned. A product without a real-money price leaves the items as they are.
Task<> TrinketCheckVisibilityModule::UpdateVisibility() {
    const auto price = productConfig_->TryGetPrice<ProductIapPrice>(ProductTransactionType::Iap);
    if (!price) return {};
    const auto item = Get<IIAPService>()->GetIapData(price->IapType());
    // An item without a known grant counts as not owned.
    const double owned = item && !item->ItemCurrencies().empty()
                             ? Get<ICredits>()->GetCreditValue(item->ItemCurrencies().front().CurrencyId)
                             : 0;
    if (owned <= 0) {
        if (buttonToHide) buttonToHide->setVisible(true);
        if (checkToShow) checkToShow->setVisible(false);
    } else {
        if (buttonToHide) buttonToHide->setVisible(false);
        if (checkToShow) checkToShow->setVisible(true);
        if (purchaseButtonToInactivate) purchaseButtonToInactivate->SetInteractable(false);
    }
    return {};
}

Task<bool> ChestByWorldHiderModule::ShouldHide() {
    // The local reference keeps the same product on both sides of the wait below, even if
    // productConfig_ is set anew meanwhile.
    const Ref<ProductConfig> product = productConfig_;
    if (!product->HasGenericIndex()) co_return false;
    const RunHighscore highscore = co_await Get<IProgressionManager>()->GetGlobalRunHighscore();
    // A chest with index 3 is hidden while the highest world reached is 2 and shows from 3 on. A
    // product without an index is not hidden.
    co_return highscore.ReachedWorld < product->GenericIndex();
}

Task<bool> TimedRewardHiderModule::ShouldHide() {
    const auto price = productConfig_->TryGetPrice<ProductTimedRewardPrice>(ProductTransactionType::TimedReward);
    // Without a timed reward price there is nothing to ask the service about, so the card stays.
    if (!price) co_return false;
    co_return !co_await Get<ITimedRewardService>()->CanShow(price->TimedReward());
}

// The shared discount base is left out, as only its two derived modules are registered.
// PitySystemDisplay is listed although it is no module, because the pity module's list is made of
// them.
REGISTER_QML_TYPES(CompletedCheckVisibilityModule, ControllerAvailableAlertVisibilityModule,
                   CountdownTimerVisibilityModule, IapDiscountLabelVisibilityModule,
                   ProductConfigDiscountLabelVisibilityModule, LimitedOfferLabelVisibilityModule, PitySystemDisplay,
                   PityCountersVisibilityModule, TimedRewardVisibilityModule, TrinketCheckVisibilityModule,
                   ChestByWorldHiderModule, TimedRewardHiderModule);

}  // namespace vellmoor
