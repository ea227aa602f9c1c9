#pragma once

#include "economy/credits.h"
#include "platform/async/event.h"

namespace vellmoor {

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

    double GetCreditValue(Credits credit) const { return GetCreditValue(EnumName(credit)); }
    void AddCredits(Credits credit, double value, const QString& placement) {
        AddCredits(EnumName(credit), value, placement);
    }
    void SetCredits(Credits credit, double value, const QString& placement) {
        SetCredits(EnumName(credit), value, placement);
    }
};

}  // namespace vellmoor
