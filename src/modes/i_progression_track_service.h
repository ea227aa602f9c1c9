#pragma once

#include "core/constants/character.h"
#include "inventory/stat_values.h"
#include "platform/async/task.h"

namespace vellmoor {

// Each hero's track of lasting upgrades.
class IProgressionTrackService : public Service {
public:
    virtual Task<> Setup() = 0;
    virtual Task<bool> IsCharacterTrackUnlocked(Character hero) = 0;
    virtual bool IsSelectedCharacterTrackUnlocked() const = 0;
    // Whether the next upgrade can be afforded.
    virtual bool HasAlerts() const = 0;
    virtual Task<StatValuesPerAttribute> GetStatsIncrement(Character hero) = 0;
};

}  // namespace vellmoor
