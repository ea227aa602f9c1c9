/*
 * Builds the one patrol vault and passes calls on to it. Gatherers offer minutes;
 * GenericIncomeVault takes what fits under its capacity, writes it and tells its subscribers. The
 * vault becomes reachable in the last step of Build, so StartVaults has to finish before a
 * subscription or a withdrawal has an effect.
 */
#include "idle/vault/vault_service.h"

#include "core/time/epoch.h"
#include "storage/i_database_service.h"

namespace vellmoor {

void FullDayVaultUpgrade::TryUpgrade(int) {
    throw NotImplementedError("This upgrade method is for a single capacity level.");
}

// Any level is answered alike; only the current level's value counts.
bool FullDayVaultUpgrade::TryGetValueAtLevel(int, int& value) const {
    value = 9999;
    return true;
}

bool FullDayVaultUpgrade::TryGetUpgradeCost(int&) const {
    throw NotImplementedError("");
}

void FullDayVaultUpgrade::Reset() {
    throw NotImplementedError("");
}

Ref<GenericIncomeVault> GenericIncomeVault::Create(Ref<IVaultUpgrade> capacity,
                                                   std::vector<Ref<IncomeGatherer>> gatherers, IncomeVaultSave save) {
    const auto vault = std::make_shared<GenericIncomeVault>();
    vault->capacity_ = std::move(capacity);
    vault->save_ = std::move(save);
    // Set before the gatherers start, since the room for new minutes is worked out from it. A
    // saved 2000 counts as 1440.
    vault->amount_ = std::clamp(vault->save_.GetAmountInVault(kVaultId), 0, vault->capacity_->GetValueAtCurrentLevel());
    vault->gatherers_ = std::move(gatherers);
    for (const auto& gatherer : vault->gatherers_) {
        // Subscribed before Start, because the offline gatherer may offer its minutes from inside
        // that call. The raw pointer avoids a cycle: the vault owns the gatherers, and a shared
        // one would make them own the vault.
        gatherer->OnGather.Subscribe(vault, [vault = vault.get()](int amount) { vault->IncreaseAmount(amount); });
        gatherer->Start();
    }
    return vault;
}

// Minutes that do not fit are lost: with 1435 stored, an offer of 10 adds 5. An offer dropped for
// coming too soon does not move lastAmountIncreaseCall_, so a quick run of offers cannot shut the
// vault for good.
void GenericIncomeVault::IncreaseAmount(int offered) {
    const qint64 now = Epoch::Now();
    if (now - lastAmountIncreaseCall_ <= kAmountIncreaseMinimumInterval) return;
    lastAmountIncreaseCall_ = now;

    const int room = capacity_->GetValueAtCurrentLevel() - amount_;
    if (room <= 0) return;
    const int taken = std::min(room, offered);
    amount_ += taken;
    // Only the increase is passed, as StoreInVault adds it to the row.
    save_.StoreInVault(kVaultId, taken);
    OnStoredAmountUpdate();
}

void GenericIncomeVault::WithdrawAll(int) {
    save_.TryClearAmountInVault(kVaultId);
    amount_ = 0;
    OnStoredAmountUpdate();
}

Task<> VaultService::StartVaults() {
    // Later callers get the same task, so they wait for the first build instead of starting a
    // second set of timers.
    if (!started_) started_ = Build();
    return *started_;
}

Task<> VaultService::Build() {
    const auto database = GameDatabase();
    monitor_ = co_await OnlineMonitor::Create(database, notifier_);
    notifier_->Start();

    const auto online = std::make_shared<OnlineIncomeGatherer>(kOnlineGatherIntervalSeconds, kAmountPerMinute);
    std::vector<Ref<IncomeGatherer>> gatherers = {
        std::make_shared<OfflineIncomeGatherer>(kAmountPerMinute, notifier_, monitor_), online};
    auto save = co_await IncomeVaultSave::Create(database);
    const auto capacity = std::make_shared<FullDayVaultUpgrade>();
    incomeService_.emplace(
        std::vector<Ref<IIncomeVault>>{GenericIncomeVault::Create(capacity, gatherers, std::move(save))});
}

Ref<IIncomeVault> VaultService::Vault() const {
    return incomeService_ ? incomeService_->TryGetVault(GenericIncomeVault::kVaultId) : nullptr;
}

void VaultService::SubscribeToIncomeChanges(Owner owner, std::function<void()> callback) {
    if (const auto vault = Vault()) vault->OnStoredAmountUpdate.Subscribe(std::move(owner), std::move(callback));
}

void VaultService::UnsubscribeToIncomeChanges(const Owner& owner) {
    if (const auto vault = Vault()) vault->OnStoredAmountUpdate.Unsubscribe(owner);
}

int VaultService::GetCurrentVaultPoints() const {
    const auto vault = Vault();
    return vault ? vault->Amount() : 0;
}

void VaultService::WithdrawVaultPoints(int multiplier) {
    if (const auto vault = Vault()) vault->WithdrawAll(multiplier);
}

}  // namespace vellmoor
