#pragma once

#include "combat/statuses/status_types.h"
#include "platform/async/lifetime.h"

namespace vellmoor {

// The statuses of a battle.
class IStatusService : public Service {
public:
    virtual double GetStatusEffectValue(SpecialStatus status, StatusOwner target) const = 0;
};

}  // namespace vellmoor
