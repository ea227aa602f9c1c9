/*
 * Produces vault units from elapsed time and keeps the stored amounts in the database.
 * OnlineMonitor saves the time every few seconds; after an absence AppResumeNotifier raises its
 * callback and OfflineIncomeGatherer turns the gap since that saved time into units, while
 * OnlineIncomeGatherer works on a timer. Both hand out their units through OnGather, so a listener
 * must subscribe before Start. A gap has to be gathered before the saved time moves on.
 */
#include "idle/vault/income_vault.h"

#include <cmath>

#include "core/time/epoch.h"
#include "platform/system/application.h"

namespace vellmoor {

Routine EveryRealPeriod(double periodSeconds, std::function<void()> tick) {
    double next = Time::RealNow() + periodSeconds;
    while (true) {
        co_await Until([&] { return Time::RealNow() >= next; });
        // Advances from the planned moment, not from now, so delays do not add up. With a period
        // of 5 started at 100, a frame that ends at 112 brings the calls due at 105 and 110, and
        // the next is due at 115.
        next += periodSeconds;
        tick();
    }
}

void AppResumeNotifier::Start() {
    if (std::exchange(isStarted_, true)) return;
    // Without this first reading the lead would be compared with 0, and the whole epoch time would
    // look like a leap.
    lastClockLead_ = ClockLead();
    Application::OnPause.Subscribe(this, [this](bool isPaused) {
        if (!isPaused) UnpausedCallback();
    });
    routines_.Start(WatchForLeaps(std::static_pointer_cast<AppResumeNotifier>(shared_from_this())));
}

double AppResumeNotifier::ClockLead() const {
    return static_cast<double>(PackageEpoch::Now()) - Time::RealNow();
}

void AppResumeNotifier::CheckForLeap() {
    const double lead = ClockLead();
    // The baseline moves at each look, so slow drift does not add up to a leap, and a clock set
    // back raises nothing. It is stored before the callback, so the same leap is not reported
    // twice. A lead going from 1000 to 1600 is a leap of 600 seconds.
    const bool hasLeapt = lead - lastClockLead_ > kLeapSeconds;
    lastClockLead_ = lead;
    if (hasLeapt) UnpausedCallback();
}

// Holds the notifier weakly, as the loop ends only when it is gone; a strong reference would keep
// it alive for good.
Routine AppResumeNotifier::WatchForLeaps(std::weak_ptr<AppResumeNotifier> notifier) {
    while (!notifier.expired()) {
        Guarded([&] { notifier.lock()->CheckForLeap(); });
        co_await NextFrame();
    }
}

Task<Ref<OnlineMonitor>> OnlineMonitor::Create(Ref<IDatabase> database, Ref<AppResumeNotifier> notifier) {
    const auto rows = co_await database->GetTable<OnlineMonitorDao>();
    const auto monitor = std::make_shared<OnlineMonitor>();
    monitor->database_ = database;
    monitor->notifier_ = std::move(notifier);
    if (rows.empty()) {
        monitor->UpdateLastOnlineTimeToNow();
    } else {
        monitor->row_ = rows.front();
    }
    std::weak_ptr<OnlineMonitor> weak = monitor;
    monitor->routines_.Start(EveryRealPeriod(kSaveIntervalSeconds, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // A leap since the last save is an absence still to be gathered for, against the time saved before it.
        self->notifier_->CheckForLeap();
        self->UpdateLastOnlineTimeToNow();
    }));
    co_return monitor;
}

void OnlineMonitor::UpdateLastOnlineTimeToNow() {
    row_.LastOnlineTime = PackageEpoch::Now();
    database_->InsertData(row_);
}

Task<IncomeVaultSave> IncomeVaultSave::Create(Ref<IDatabase> database) {
    IncomeVaultSave save;
    for (const IncomeVaultDao& row : co_await database->GetTable<IncomeVaultDao>()) save.rows_[row.VaultId] = row;
    save.database_ = std::move(database);
    co_return save;
}

int IncomeVaultSave::GetAmountInVault(const QString& vaultId) {
    if (!rows_.contains(vaultId)) database_->InsertData(rows_[vaultId] = {vaultId, 0});
    return rows_.at(vaultId).StoredAmount;
}

void IncomeVaultSave::StoreInVault(const QString& vaultId, int amount) {
    IncomeVaultDao& row = rows_.try_emplace(vaultId, IncomeVaultDao{vaultId, 0}).first->second;
    row.StoredAmount += amount;
    database_->InsertData(row);
}

bool IncomeVaultSave::TryClearAmountInVault(const QString& vaultId) {
    const auto row = rows_.find(vaultId);
    if (row == rows_.end()) return false;
    row->second.StoredAmount = 0;
    database_->InsertData(row->second);
    return true;
}

OfflineIncomeGatherer::OfflineIncomeGatherer(int amountPerMinute, Ref<AppResumeNotifier> notifier,
                                             Ref<OnlineMonitor> monitor)
    : amountPerMinute_(amountPerMinute), notifier_(std::move(notifier)), monitor_(std::move(monitor)) {}

void OfflineIncomeGatherer::Start() {
    notifier_->UnpausedCallback.Subscribe(this, &OfflineIncomeGatherer::TryGather);
    TryGather();
}

// A clock that has gone back gives a negative gap, which the minimum also turns away. At one unit
// a minute, 125 seconds give 2 units, and the 5 seconds left over are not carried on.
void OfflineIncomeGatherer::TryGather() {
    const qint64 last = monitor_->GetLastOnlineTime();
    if (last == 0) return;
    const qint64 elapsed = PackageEpoch::Now() - last;
    if (elapsed <= kMinimumAbsenceSeconds) return;
    const auto amount = static_cast<int>(std::floor(static_cast<float>(elapsed * amountPerMinute_) / 60));
    // Noted at once, so that the same absence is never counted twice.
    monitor_->UpdateLastOnlineTimeToNow();
    OnGather(amount);
}

OnlineIncomeGatherer::OnlineIncomeGatherer(int gatherIntervalSeconds, int amountPerMinute)
    : gatherIntervalSeconds_(gatherIntervalSeconds), amountPerMinute_(amountPerMinute) {}

void OnlineIncomeGatherer::Start() {
    std::weak_ptr<OnlineIncomeGatherer> weak = std::static_pointer_cast<OnlineIncomeGatherer>(shared_from_this());
    routines_.Start(EveryRealPeriod(gatherIntervalSeconds_, [weak] {
        if (const auto self = weak.lock()) self->GatherTimerTick();
    }));
}

// At 9 units a minute and a tick of 10 seconds, perTick is 1.5. The first two ticks give 1 each
// while the remainder reaches 0.5 and then 1.0; the third brings it to 1.5, gives 2 and leaves
// 0.5. A remainder of exactly 1 waits for the next tick.
void OnlineIncomeGatherer::GatherTimerTick() {
    const float perTick = static_cast<float>(amountPerMinute_ * gatherIntervalSeconds_) / 60;
    decimalRemainder_ += std::fmod(perTick, 1.0f);
    int whole = static_cast<int>(std::floor(perTick));
    if (decimalRemainder_ > 1.0f) {
        const float extra = std::floor(decimalRemainder_);
        decimalRemainder_ -= extra;
        whole += static_cast<int>(extra);
    }
    if (whole >= 1) OnGather(whole);
}

IncomeService::IncomeService(const std::vector<Ref<IIncomeVault>>& vaults) {
    for (const auto& vault : vaults) vaults_[vault->VaultId()] = vault;
}

Ref<IIncomeVault> IncomeService::TryGetVault(const QString& vaultId) const {
    const auto vault = vaults_.find(vaultId);
    return vault == vaults_.end() ? nullptr : vault->second;
}

}  // namespace vellmoor
