#pragma once

#include "idle/vault/i_vault_service.h"
#include "idle/vault/income_vault.h"
#include "platform/system/error.h"

namespace vellmoor {

// An operation that a vault upgrade does not have.
class NotImplementedError : public Error {
public:
    using Error::Error;
};

// The patrol vault's capacity: one day of minutes, at its only level, which nothing can raise.
class FullDayVaultUpgrade : public IVaultUpgrade {
public:
    static constexpr int kCapacity = 1440;

    int GetValueAtCurrentLevel() const override { return kCapacity; }
    QString Id() const { return id_; }
    int GetUpgradeLevel() const { return 1; }
    [[noreturn]] void TryUpgrade(int howManyTimes);
    bool IsUpgradeAvailable() const { return false; }
    bool IsAtMaxLevel() const { return true; }
    bool TryGetValueAtLevel(int level, int& value) const;
    [[noreturn]] bool TryGetUpgradeCost(int& cost) const;
    [[noreturn]] void Reset();

private:
    QString id_;
};

// The patrol's vault: a fixed day of minutes.
class GenericIncomeVault : public IIncomeVault {
public:
    static constexpr auto kVaultId = "GenericVault";
    // Offers closer together than this on the game clock are dropped.
    static constexpr qint64 kAmountIncreaseMinimumInterval = 3;

    // Starts the gatherers in their order, so that the absence is gathered for while the vault is made.
    static Ref<GenericIncomeVault> Create(Ref<IVaultUpgrade> capacity, std::vector<Ref<IncomeGatherer>> gatherers,
                                          IncomeVaultSave save);

    QString VaultId() const override { return kVaultId; }
    int Amount() const override { return amount_; }
    void WithdrawAll(int multiplier) override;

private:
    void IncreaseAmount(int offered);

    int amount_ = 0;
    Ref<IVaultUpgrade> capacity_;
    std::vector<Ref<IncomeGatherer>> gatherers_;
    IncomeVaultSave save_;
    qint64 lastAmountIncreaseCall_ = 0;
};

class VaultService : public IVaultService {
public:
    static constexpr int kAmountPerMinute = 1;
    static constexpr int kOnlineGatherIntervalSeconds = 10;

    Task<> StartVaults() override;
    void SubscribeToIncomeChanges(Owner owner, std::function<void()> callback) override;
    void UnsubscribeToIncomeChanges(const Owner& owner) override;
    int GetCurrentVaultPoints() const override;
    void WithdrawVaultPoints(int multiplier) override;

private:
    Task<> Build();
    Ref<IIncomeVault> Vault() const;

    std::optional<Task<>> started_;
    Ref<AppResumeNotifier> notifier_ = std::make_shared<AppResumeNotifier>();
    Ref<OnlineMonitor> monitor_;
    std::optional<IncomeService> incomeService_;
};

}  // namespace vellmoor
