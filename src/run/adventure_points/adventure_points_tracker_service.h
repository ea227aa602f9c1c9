#pragma once

#include <map>

#include "run/adventure_points/i_adventure_points_tracker_service.h"

namespace vellmoor {

class AdventurePointsTrackerService : public IAdventurePointsTrackerService {
public:
    // With the shipped counters.
    static Task<Ref<AdventurePointsTrackerService>> Create();
    static Task<Ref<AdventurePointsTrackerService>> Create(std::vector<Ref<AdventurePointsConfig>> configs);

    const std::vector<Ref<AdventurePointsConfig>>& AdventurePointsConfigs() const override { return configs_; }
    int GetPoints(const QString& id) const override;
    Task<> UpdatePoints(int world, int bestWorld, Character character, Ref<const EncounterConfig> encounterConfig,
                        std::function<void()> alongside) override;

private:
    // Gives the amount drawn for each target that the counter reaches with `total` points, and leaves in it what is
    // left over.
    static std::vector<int> AddPoints(int& total, const WorldPointsInfo& info);

    std::vector<Ref<AdventurePointsConfig>> configs_;
    std::map<QString, int> points_;
};

}  // namespace vellmoor
