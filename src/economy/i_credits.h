#pragma once

#include <map>

#include "economy/credits.h"
#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

class IDatabase;

// The wallet. Currencies, keys and tokens are changed through ICurrencyTracker, which also reports why.
class ICredits : public Service {
public:
    // Carries the credit's name.
    Event<const QString&> CreditChangedEvent;

    // 0 for a name that the wallet has never held.
    virtual double GetCreditValue(const QString& creditName) const = 0;
    // There is no lower bound: whoever spends checks the balance first.
    virtual void AddCredits(const QString& creditName, double value, const QString& placement) = 0;
    virtual void SetCredits(const QString& creditName, double value, const QString& placement) = 0;

    virtual double GetCreditValue(Credits credit) const = 0;
    virtual void AddCredits(Credits credit, double value, const QString& placement) = 0;
    virtual void SetCredits(Credits credit, double value, const QString& placement) = 0;
};

// Every balance that a synced database holds, by credit name, the starting ones included: what a wallet made over it
// would hold. The cloud save's screens read a downloaded copy with it. Without the defaults, only the saved rows.
Task<std::map<QString, double>> ReadBalances(Ref<IDatabase> save, bool withDefaults = true);

}  // namespace vellmoor
