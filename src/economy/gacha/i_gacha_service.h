#pragma once

#include <QStringList>

#include "platform/async/event.h"

namespace vellmoor {

struct PityCounterState {
    int Counter = 0;
    int ForceDropThreshold = 0;

    QString ToString() const { return QString("%1/%2").arg(Counter).arg(ForceDropThreshold); }
    bool operator==(const PityCounterState&) const = default;
};

// The saved pity counters, which force a good result after enough draws without one. An id that is not configured is
// logged as an error and reads 0/0.
class IGachaService : public Service {
public:
    Event<const QString&, PityCounterState> OnPityCounterChange;

    virtual PityCounterState GetPityCounterState(const QString& pityCounterId) = 0;
    virtual PityCounterState IncrementPityCounter(const QString& pityCounterId, int quantity) = 0;
    virtual QStringList GetAllPityCounterIds() const = 0;
    virtual void ResetPityCounter(const QString& pityCounterId) = 0;
};

// For testers.
void LogAllPityCountersStates(IGachaService& gacha);

}  // namespace vellmoor
