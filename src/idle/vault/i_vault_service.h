#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Whole patrol minutes gathered while the game is closed and while it runs, up to a day's worth. The vault only holds
// them: the patrol takes them out each time they change.
class IVaultService : public Service {
public:
    // Starts gathering, once for each launch; later calls do nothing.
    virtual Task<> StartVaults() = 0;
    // Called after each change of the amount.
    virtual void SubscribeToIncomeChanges(Owner owner, std::function<void()> callback) = 0;
    virtual void UnsubscribeToIncomeChanges(const Owner& owner) = 0;
    // 0 before the vault runs.
    virtual int GetCurrentVaultPoints() const = 0;
    // Empties the vault; nothing before it runs.
    virtual void WithdrawVaultPoints(int multiplier) = 0;
};

}  // namespace vellmoor
