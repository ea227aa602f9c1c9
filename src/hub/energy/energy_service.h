#pragma once

#include "economy/i_energy_service.h"
#include "platform/records/record.h"

namespace vellmoor {

struct EnergyRemoteConfig {
    static constexpr auto kRemoteKey = "Energy";

    int MaxEnergy = 0;
    int RefillIntervalInSeconds = 0;
    int RefillAmountByInterval = 0;
    int RefillmentHardCurrencyCost = 0;
    int RefillmentHardCurrencyAmount = 0;
    RECORD(EnergyRemoteConfig, MaxEnergy, RefillIntervalInSeconds, RefillAmountByInterval, RefillmentHardCurrencyCost,
           RefillmentHardCurrencyAmount)
};

struct EnergyDao {
    int Id = 1;
    // When the running refill interval began.
    qint64 LastRefillEpochTime = 0;
    bool EnergyEnabled = false;
    RECORD(EnergyDao, Id, LastRefillEpochTime, EnergyEnabled)
    PRIMARY_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(LastRefillEpochTime))
};

// Keeps its one row in memory, so that nothing can change the balance in the middle of a refill.
class EnergyService : public IEnergyService {
public:
    static Task<Ref<EnergyService>> Create();
    static Task<Ref<EnergyService>> Create(EnergyRemoteConfig config, int cardPackEnergyCost);

    bool IsWaitingForRefill() const override;
    Task<> SyncRefill() override;
    Task<> UnlockEnergyWallet() override;
    bool IsEnergyWalletUnlocked() const override { return row_.EnergyEnabled; }
    Task<double> GetCurrentEnergy() override;
    Task<qint64> GetRefillRemainingTime() override;
    int GetMaxEnergy() const override { return config_.MaxEnergy; }
    int GetCardPackEnergyCost() const override { return cardPackEnergyCost_; }
    int GetRefillCost() const override { return config_.RefillmentHardCurrencyCost; }
    void SubtractEnergy(int amount, AnalyticsCurrencySink sinkPlacement) override;
    void BuyEnergyRefill(AnalyticsCurrencySink sinkPlacement, std::function<void(bool)> onBuyEnergyRefill) override;

private:
    void RefillBasedOnTimespan(qint64 elapsed);
    void SetRefillTime(qint64 secondsAgo);
    void KeepRefillTimeNoLaterThanNow();

    EnergyRemoteConfig config_;
    int cardPackEnergyCost_ = 0;
    EnergyDao row_;
    // Listeners ask for the current energy, which must not start another sync.
    bool isSyncing_ = false;
};

}  // namespace vellmoor
