#include "offers/piggybank/piggy_bank_service.h"

#include <QScopeGuard>
#include <cmath>

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "offers/piggybank/i_piggy_bank_popups.h"
#include "offers/piggybank/piggy_bank_analytics.h"
#include "offers/purchases/iap_store.h"
#include "platform/system/error.h"
#include "quests/i_feature_unlock_service.h"
#include "storage/i_cloud_save_service.h"
#include "storage/i_persistent_data.h"
#include "storage/writes_together.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

namespace {

constexpr auto kLogTag = "PiggyBank";
// After a payout the cloud copy follows a little later, so that what comes next goes with it.
constexpr int kUploadDelaySeconds = 4;

int PendingPurchases(const PiggyBankLevelEntry& level) {
    return Get<IPersistentData>()->GetValue<int>(level.GetProductId(), 0);
}

}  // namespace

float PiggyBankService::Bank::Fill() const {
    return level.FillAt(row.CurrentPiggyPoints);
}

Task<Ref<PiggyBankService>> PiggyBankService::Create(Ref<IDatabaseProvider> provider) {
    const auto service = std::make_shared<PiggyBankService>();
    co_await service->Setup(std::move(provider));
    co_return service;
}

Task<> PiggyBankService::Setup(Ref<IDatabaseProvider> provider) {
    database_ = provider->GetDatabase();
    co_await PiggyBankSystemDao::InitializeDatabase(database_);
    config_ = co_await PiggyBankSystemConfig::Load();
    if (!config_ || config_->PiggyBankLevels().empty()) throw Error("The piggy bank has no levels");
    co_await ReadBank();
}

Task<PiggyBankService::Bank> PiggyBankService::ReadBank() {
    Bank bank{.row = co_await PiggyBankSystemDao::GetPiggyBankData(database_)};
    // A full bank's day that ends more than a day from now began while the clock was ahead: it runs a day from now.
    if (const qint64 expiration = bank.row.CurrentBankExpirationEpochTime; expiration != NoActiveExpirationTimer) {
        bank.row.CurrentBankExpirationEpochTime =
            Epoch::EndNoLaterThan(expiration, Epoch::Day, kLogTag, "the piggy bank's offer");
        if (bank.row.CurrentBankExpirationEpochTime != expiration) {
            PiggyBankSystemDao::SetCurrentBankExpirationEpochTimestamp(*database_,
                                                                       bank.row.CurrentBankExpirationEpochTime);
        }
    }
    const auto& levels = config_->PiggyBankLevels();
    for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
        if (levels[index].PiggyBankLevelName == bank.row.CurrentlyActivePiggyBank) {
            bank.level = levels[index];
            bank.levelIndex = index;
            co_return bank;
        }
    }
    bank.level = levels.front();
    PiggyBankSystemDao::SetCurrentlyActiveBank(*database_, bank.level.PiggyBankLevelName);
    bank.row.CurrentlyActivePiggyBank = bank.level.PiggyBankLevelName;
    co_return bank;
}

Task<int> PiggyBankService::GetCurrentPiggyPoints() {
    return PiggyBankSystemDao::GetCurrentPiggyPoints(database_);
}

Task<int> PiggyBankService::GetAccumulatedPiggyPoints() {
    return PiggyBankSystemDao::GetAccumulatedPiggyPoints(database_);
}

bool PiggyBankService::IsPiggyBankUnlocked(int currentlyReachedWorld) const {
    return currentlyReachedWorld >= config_->TargetWorldForUnlockTrigger();
}

Task<bool> PiggyBankService::IsPiggyBankFull() {
    co_return (co_await ReadBank()).IsFull();
}

Task<PiggyBankLevelEntry> PiggyBankService::GetCurrentlyActivePiggyBank() {
    co_return (co_await ReadBank()).level;
}

Task<float> PiggyBankService::GetCurrentPiggyBankFillPercentage() {
    co_return (co_await ReadBank()).Fill();
}

float PiggyBankService::GetHcValueComparisonBase() const {
    return config_->HcValueComparisonBase();
}

bool PiggyBankService::HasSeenOfferPopup() const {
    return Get<IPersistentData>()->GetValue<bool>(HasSeenOfferPopupKey, false);
}

Task<> PiggyBankService::AddPiggyPointsBasedOnCurrentlyActiveBankLevel() {
    (co_await ReadPiggyPointsOfAWonBattle())();
}

Task<std::function<void()>> PiggyBankService::ReadPiggyPointsOfAWonBattle() {
    const Bank bank = co_await ReadBank();
    if (bank.IsFull()) co_return [] {};
    // In single precision, as the tuning was made: 0.7 of 25 is 17, not a widened 17.5 rounded some other way.
    const float points = config_->FillRateModifier() * static_cast<float>(bank.level.PiggyPointsPerBattle);
    co_return [self = RefTo(this), bank, added = static_cast<int>(std::floor(points))] {
        self->AddPiggyPoints(bank, added, true);
    };
}

void PiggyBankService::AddPiggyPoints(const Bank& bank, int pointsToAdd, bool trackPointsAdded) {
    const qint64 current = bank.row.CurrentPiggyPoints;
    const qint64 maximum = bank.level.MaxHcValue;
    qint64 added = pointsToAdd;
    if (current + added >= maximum) {
        added = maximum - current;
        PiggyBankAnalytics::SendPiggyBankCompletedEvent(bank.level.PiggyBankLevelName);
        Get<IPersistentData>()->SetValue(HasSeenOfferPopupKey, false);
    }
    if (current + added <= 0) added = -current;
    if (trackPointsAdded) {
        PiggyBankSystemDao::IncrementAndTrackPiggyPoints(*database_, static_cast<int>(added));
    } else {
        PiggyBankSystemDao::IncrementPiggyPoints(*database_, static_cast<int>(added));
    }
}

Task<> PiggyBankService::ResetPiggyPoints(int startingPoints) {
    const WritesTogether together;
    PiggyBankSystemDao::SetCurrentBankExpirationEpochTimestamp(*database_, NoActiveExpirationTimer);
    PiggyBankSystemDao::SetPiggyPoints(*database_, startingPoints);
    return {};
}

Task<> PiggyBankService::ResetAccumulatedRunPiggyPoints() {
    PiggyBankSystemDao::ResetAccumulatedRunPiggyPoints(*database_);
    return {};
}

void PiggyBankService::ActivateNextPiggyBankLevel(int currentLevelIndex) {
    const auto& levels = config_->PiggyBankLevels();
    const int next = currentLevelIndex + 1 < static_cast<int>(levels.size()) ? currentLevelIndex + 1 : 0;
    const PiggyBankLevelEntry& level = levels[next];
    const WritesTogether together;
    ResetPiggyPoints(level.MinHcValue);
    Get<IPersistentData>()->SetValue(HasSeenOfferPopupKey, false);
    PiggyBankSystemDao::SetCurrentlyActiveBank(*database_, level.PiggyBankLevelName);
}

Task<qint64> PiggyBankService::GetSecondsToExpireCurrentOffer() {
    co_await CheckAndUpdatePiggyBankExpiration();
    const Bank bank = co_await ReadBank();
    if (!bank.IsFull()) co_return 0;
    const qint64 expiration = bank.row.CurrentBankExpirationEpochTime;
    const qint64 now = Epoch::Now();
    if (expiration == NoActiveExpirationTimer) {
        // The first ask while full starts the day.
        PiggyBankSystemDao::SetCurrentBankExpirationEpochTimestamp(*database_, now + Epoch::Day);
        co_return Epoch::Day;
    }
    // A day that has gone while a purchase of the bank runs or waits is held, not renewed: no time is left to show,
    // and the offer ends at the first check after the purchase.
    co_return std::max<qint64>(expiration - now, 0);
}

Task<> PiggyBankService::CheckAndUpdatePiggyBankExpiration() {
    if (std::exchange(isCalculatingExpiration_, true)) co_return;
    const auto done = qScopeGuard([this] { isCalculatingExpiration_ = false; });
    Bank bank = co_await ReadBank();
    if (!bank.IsFull()) co_return;
    // The offer comes by itself only onto a screen that stays: a screen that is leaving takes no popup, and the
    // offer waits for the next ask.
    if (!HasSeenOfferPopup() && !Get<IScreenFlowController>()->IsInTransition()) {
        co_await Get<IPiggyBankPopups>()->OpenViewPopupAndWaitUntilClosed({});
    }
    if (co_await IsPurchaseUnderway()) co_return;
    // Read again after the popup: the player may have bought the bank there.
    bank = co_await ReadBank();
    const qint64 expiration = bank.row.CurrentBankExpirationEpochTime;
    if (!bank.IsFull() || expiration == NoActiveExpirationTimer || Epoch::Now() < expiration) co_return;
    // Nothing is awaited from here on, so no purchase can begin between this check and the expiry.
    if (IsPurchaseHeldOrCounted()) co_return;
    ActivateNextPiggyBankLevel(bank.levelIndex);
    PiggyBankAnalytics::SendPiggyBankExpiredEvent(bank.level.PiggyBankLevelName);
}

// Every level's count: a level renamed in the configuration leaves its paid purchase under a level that is not the
// active one, and the payout empties the active bank all the same. Until the purchase store is up it may still hand
// over a payment from an ended run; a store that failed to start hands over nothing until the next start. A payment
// that waits at the billing service is the player's purchase of this bank too, paid out once it settles.
bool PiggyBankService::IsPurchaseHeldOrCounted() const {
    const auto store = GameServices::GetService<IAPStore>();
    if (purchaseHolds_ > 0 || FindCountedLevel().has_value() || !store || store->IsStarting()) return true;
    return std::ranges::any_of(config_->PiggyBankLevels(), [&](const PiggyBankLevelEntry& level) {
        return store->IsPaymentWaiting(level.GetProductId());
    });
}

Task<bool> PiggyBankService::IsPurchaseUnderway() {
    if (IsPurchaseHeldOrCounted()) co_return true;
    // Paid at the store but not yet counted, as after a kill right after the payment. The row holds the product's id
    // at the store, which may differ from the game's.
    const auto store = GameServices::GetService<IAPStore>();
    QSet<QString> ids;
    for (const PiggyBankLevelEntry& level : config_->PiggyBankLevels()) {
        ids.insert(level.GetProductId());
        if (store) ids.insert(store->StoreSpecificIdOf(level.GetProductId()));
    }
    const auto rows = co_await database_->GetTable<IncompletePurchaseDAO>();
    co_return std::ranges::any_of(rows,
                                  [&](const IncompletePurchaseDAO& row) { return ids.contains(row.StoreSpecificId); });
}

std::optional<PiggyBankLevelEntry> PiggyBankService::FindCountedLevel(int firstIndex) const {
    const auto& levels = config_->PiggyBankLevels();
    const int count = static_cast<int>(levels.size());
    for (int step = 0; step < count; ++step) {
        const PiggyBankLevelEntry& level = levels[(firstIndex + step) % count];
        if (PendingPurchases(level) > 0) return level;
    }
    return std::nullopt;
}

Ref<void> PiggyBankService::HoldOfferWhilePurchasing() {
    class Hold {
    public:
        explicit Hold(const Ref<PiggyBankService>& service) : service_(service) { ++service->purchaseHolds_; }
        Hold(const Hold&) = delete;
        ~Hold() {
            if (const auto service = service_.lock()) --service->purchaseHolds_;
        }

    private:
        std::weak_ptr<PiggyBankService> service_;
    };
    return std::make_shared<Hold>(RefTo(this));
}

Task<bool> PiggyBankService::TryShowUnlockPopupIfNotSeenYet(int currentlyReachedWorld) {
    const auto data = Get<IPersistentData>();
    if (!IsPiggyBankUnlocked(currentlyReachedWorld) || data->GetValue<bool>(HasSeenUnlockPopupKey, false))
        co_return false;
    co_await Get<IPiggyBankPopups>()->OpenUnlockPopupAndWaitUntilClosed();
    data->SetValue(HasSeenUnlockPopupKey, true);
    co_return true;
}

Task<> PiggyBankService::OpenPiggyBankPopup(std::function<void()> onCloseCallback) {
    const Bank bank = co_await ReadBank();
    // A tap that started a screen change while the bank was read has taken the player elsewhere: a screen that is
    // leaving takes no popup.
    if (Get<IScreenFlowController>()->IsInTransition()) co_return;
    PiggyBankAnalytics::SendPiggyBankOpenedEvent(bank.level.PiggyBankLevelName, bank.Fill());
    co_await Get<IPiggyBankPopups>()->OpenViewPopupAndWaitUntilClosed(std::move(onCloseCallback));
}

Task<bool> PiggyBankService::PurchasePiggyBank(PiggyBankLevelEntry piggyBankLevel) {
    // One payout after another: the count that the first lowers is the one that the next reads.
    co_await Until([this] { return !isPayingOut_; });
    isPayingOut_ = true;
    const auto done = qScopeGuard([this] { isPayingOut_ = false; });
    const Bank bank = co_await ReadBank();
    const QString productId = piggyBankLevel.GetProductId();
    const auto data = Get<IPersistentData>();
    // The purchase service counts a paid purchase before it answers the buyer, so a payout without a count would be
    // one that nobody paid for: a second tap, or a popup opened again.
    if (data->GetValue<int>(productId, 0) <= 0) {
        LogError(kLogTag, "No paid purchase of " + productId + " waits to be paid out; nothing is given");
        co_return false;
    }
    const int payout = bank.row.CurrentPiggyPoints;
    const float fill = bank.Fill();
    std::vector<RewardEnumAmount> crystals;
    if (payout > 0) crystals.push_back({RewardIdEnum::HC, payout});
    // The crystals, the next level and the lowered count in one transaction; the popup shows the grant itself.
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(
        std::move(crystals), piggyBankLevel.GetSourceType(),
        [this, data, productId, levelIndex = bank.levelIndex] {
            ActivateNextPiggyBankLevel(levelIndex);
            data->SetValue(productId, data->GetValue<int>(productId, 0) - 1);
        },
        false);
    OnPiggyBankPurchased();
    PiggyBankAnalytics::SendPiggyBankPurchasedEvent(bank.level.PiggyBankLevelName, fill);
    if (const auto cloud = GameServices::GetService<ICloudSaveService>()) cloud->UploadLocalSave(kUploadDelaySeconds);
    co_return true;
}

Task<> PiggyBankService::CheckForPendingPurchases() {
    if (std::exchange(isCheckingPendingPurchases_, true)) co_return;
    const auto done = qScopeGuard([this] { isCheckingPendingPurchases_ = false; });
    const Bank bank = co_await ReadBank();
    for (const PiggyBankLevelEntry& level : config_->PiggyBankLevels()) {
        if (PendingPurchases(level) < 0) Get<IPersistentData>()->SetValue(level.GetProductId(), 0);
    }
    // The active level's first. Another level's count is a purchase made before that level was renamed or taken out
    // of the list: it is paid out of the active bank, as it was bought.
    if (const auto counted = FindCountedLevel(bank.levelIndex)) {
        co_await Get<IPiggyBankPopups>()->OpenViewPopupAndPurchase(*counted);
    }
}

// The announcements test at each run's end whether the piggy bank has unlocked.
[[maybe_unused]] const bool kUnlockTested = FeatureUnlockRegisterer::RegisterUnlockTest(
    FeatureUnlockName::PiggyBank, [](int swordsmanReachedWorld) -> IFeatureUnlockService::UnlockTest {
        return [swordsmanReachedWorld] {
            return Task<bool>::Completed(Get<IPiggyBankService>()->IsPiggyBankUnlocked(swordsmanReachedWorld));
        };
    });

}  // namespace vellmoor
