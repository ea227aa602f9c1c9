#pragma once

#include "platform/async/task.h"
#include "run/adventure_points/adventure_points_config.h"

namespace vellmoor {

struct EncounterConfig;

class IAdventurePointsTrackerService : public Service {
public:
    virtual const std::vector<Ref<AdventurePointsConfig>>& AdventurePointsConfigs() const = 0;
    // Points gathered and not yet paid out.
    virtual int GetPoints(const QString& id) const = 0;
    // Counts a won battle, paid by the hero's best world as it was before the win, and ends when whatever it paid has
    // been shown. What `alongside` writes (the win itself) goes in the one write that counts the points and pays them.
    virtual Task<> UpdatePoints(int world, int bestWorld, Character character,
                                Ref<const EncounterConfig> encounterConfig, std::function<void()> alongside = {}) = 0;
};

}  // namespace vellmoor
