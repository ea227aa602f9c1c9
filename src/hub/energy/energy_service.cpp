/*
 * Refills the player's energy as time passes, takes it when spent and sells a refill for hard
 * currency. The balance itself lives in the credits; the row kept here holds the moment from which
 * the running interval counts. No timer runs: SyncRefill works out what is owed from that moment
 * whenever it is asked, pays it through the currency tracker and then tells its listeners.
 */
#include "hub/energy/energy_service.h"

#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "run/training_card_event_config.h"
#include "storage/i_database_service.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

double Balance(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

}  // namespace

Task<Ref<EnergyService>> EnergyService::Create() {
    return Create(RemoteConfigGetter::GetOrDefault<EnergyRemoteConfig>(),
                  RemoteConfigGetter::GetOrDefault<TrainingCardEventRemoteConfig>().CardPackEnergyCost);
}

Task<Ref<EnergyService>> EnergyService::Create(EnergyRemoteConfig config, int cardPackEnergyCost) {
    const auto service = std::make_shared<EnergyService>();
    service->config_ = config;
    service->cardPackEnergyCost_ = cardPackEnergyCost;
    if (const auto row = co_await GameDatabase()->GetObjectOrDefault<EnergyDao>("Id", service->row_.Id)) {
        service->row_ = *row;
        service->KeepRefillTimeNoLaterThanNow();
    } else {
        // Without a stored row the first interval starts now. Left at 0, the start would count all
        // the time since the epoch as waiting time.
        service->SetRefillTime(0);
    }
    co_return service;
}

bool EnergyService::IsWaitingForRefill() const {
    return Balance(Credits::Energy) < config_.MaxEnergy;
}

Task<> EnergyService::SyncRefill() {
    if (!IsWaitingForRefill() || isSyncing_) co_return;
    // Stays set through OnRefillSync too, so a listener that asks for the current energy gets the
    // balance instead of a nested sync. The rollback clears it on every way out, an exception
    // included.
    const QScopedValueRollback syncing(isSyncing_, true);

    KeepRefillTimeNoLaterThanNow();
    const qint64 elapsed = Epoch::Now() - row_.LastRefillEpochTime;
    if (elapsed > config_.RefillIntervalInSeconds) RefillBasedOnTimespan(elapsed);
    OnRefillSync();
}

void EnergyService::RefillBasedOnTimespan(qint64 elapsed) {
    // An interval of 0, the config's default, would divide by zero below.
    const qint64 interval = std::max(config_.RefillIntervalInSeconds, 1);
    // Only whole intervals pay. With an interval of 600, an amount of 1 and 1500 seconds elapsed,
    // 2 are earned; at a balance of 19 out of 20 there is room for 1, so 1 is added.
    const qint64 earned = elapsed / interval * config_.RefillAmountByInterval;
    // A bought refill may have lifted the balance past the cap, which leaves no room rather than a debt.
    const auto room = std::max<qint64>(static_cast<qint64>(config_.MaxEnergy - Balance(Credits::Energy)), 0);
    // The unfinished part of an interval is carried over: in the same example the new start lies
    // 300 seconds back, so the next point is due in 300 seconds and not in 600.
    SetRefillTime(elapsed % interval);
    Get<ICurrencyTracker>()->AddEnergy(static_cast<int>(std::min(earned, room)), AnalyticsSourceType::EnergyRefill);
}

void EnergyService::SetRefillTime(qint64 secondsAgo) {
    row_.LastRefillEpochTime = Epoch::Now() - secondsAgo;
    GameDatabase()->InsertData(row_);
}

void EnergyService::KeepRefillTimeNoLaterThanNow() {
    const qint64 start = row_.LastRefillEpochTime;
    // A start in the future, as after the clock is set back, would make the elapsed time negative
    // and hold up the refill until the clock caught up. The interval then starts again from now.
    if (Epoch::StartNoLaterThanNow(start, LoggerTags::Energy, "the energy's refill") != start) SetRefillTime(0);
}

Task<> EnergyService::UnlockEnergyWallet() {
    row_.EnergyEnabled = true;
    return GameDatabase()->InsertData(row_);
}

Task<double> EnergyService::GetCurrentEnergy() {
    co_await SyncRefill();
    co_return Balance(Credits::Energy);
}

Task<qint64> EnergyService::GetRefillRemainingTime() {
    KeepRefillTimeNoLaterThanNow();
    // Goes below zero when the interval has run out and no sync has paid it yet: a start of 1000
    // and an interval of 600 give -100 at 1700.
    co_return row_.LastRefillEpochTime + config_.RefillIntervalInSeconds - Epoch::Now();
}

void EnergyService::SubtractEnergy(int amount, AnalyticsCurrencySink sinkPlacement) {
    // A fresh interval starts before the balance drops: a listener of the wallet may sync at once, and would otherwise
    // be paid for all the time that the wallet stood full.
    // A spend that the wallet refuses changes nothing, the interval included.
    const double balance = Balance(Credits::Energy);
    // With a cap of 20, spending 5 from 20 leaves 15 and starts an interval. From 30 it leaves 25,
    // still full, so none starts; from 15 one is already running and must keep its progress.
    const bool leavesTheCap = !IsWaitingForRefill() && amount <= balance && balance - amount < config_.MaxEnergy;
    if (leavesTheCap) SetRefillTime(0);
    Get<ICurrencyTracker>()->SubtractEnergy(amount, sinkPlacement);
}

void EnergyService::BuyEnergyRefill(AnalyticsCurrencySink sinkPlacement, std::function<void(bool)> onBuyEnergyRefill) {
    if (const double shortfall = GetRefillCost() - Balance(Credits::HardCurrency); shortfall > 0) {
        // The lambda holds a reference to the service, which therefore outlives the visit to the
        // store. After a purchase the whole method runs again, so the balance is checked afresh
        // before anything is taken.
        const auto onPurchase = [=, self = RefTo(this)](ProductTransactionResult result) {
            if (result == ProductTransactionResult::Success) self->BuyEnergyRefill(sinkPlacement, onBuyEnergyRefill);
        };
        StoreScreens::OpenHardCurrency(static_cast<int>(shortfall), onPurchase, {},
                                       PurchaseOfferLocation::CardBoosterScreen);
        return;
    }

    const auto tracker = Get<ICurrencyTracker>();
    tracker->SubtractHardCurrency(GetRefillCost(), sinkPlacement);
    tracker->AddEnergy(config_.RefillmentHardCurrencyAmount, AnalyticsSourceType::EnergyRefill);
    if (onBuyEnergyRefill) onBuyEnergyRefill(true);
}

}  // namespace vellmoor
