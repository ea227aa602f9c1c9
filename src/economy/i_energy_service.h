#pragma once

#include "economy/currency_analytics_data.h"
#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

// Energy pays for the training event's special pack and refills by itself, up to a cap. No timer runs here: the
// intervals that have passed are paid whenever someone syncs.
class IEnergyService : public Service {
public:
    // Raised by every sync that finds the balance below the cap.
    Event<> OnRefillSync;

    virtual bool IsWaitingForRefill() const = 0;
    virtual Task<> SyncRefill() = 0;
    // Only the wallet's display depends on this.
    virtual Task<> UnlockEnergyWallet() = 0;
    virtual bool IsEnergyWalletUnlocked() const = 0;
    // Syncs first.
    virtual Task<double> GetCurrentEnergy() = 0;
    // In seconds; 0 or less when a sync is due.
    virtual Task<qint64> GetRefillRemainingTime() = 0;
    virtual int GetMaxEnergy() const = 0;
    virtual int GetCardPackEnergyCost() const = 0;
    virtual int GetRefillCost() const = 0;
    virtual void SubtractEnergy(int amount, AnalyticsCurrencySink sinkPlacement) = 0;
    // Sells energy for hard currency, past the cap. A player who is short is offered hard currency first; if that
    // comes to nothing, the callback is never called.
    virtual void BuyEnergyRefill(AnalyticsCurrencySink sinkPlacement, std::function<void(bool)> onBuyEnergyRefill) = 0;
};

}  // namespace vellmoor
