#pragma once

#include "run/encounter_config.h"

namespace vellmoor {

// One step of a world: a pool of fights or of events, some of which are offered as paths.
struct EncounterStageConfig : Asset {
    int availableEncounterSlots = 1;
    // Follows from the pool.
    AdventureNodeType EncounterType = AdventureNodeType::None;
    // An entry that is listed twice is drawn twice as often.
    std::vector<Ref<AdventureNodeConfig>> encounterPool;
    RECORD(EncounterStageConfig, availableEncounterSlots, encounterPool)
    void FromJson(const JsonReader& json);

    bool IsCombatEncounter() const { return EncounterType == AdventureNodeType::Combat; }
    bool HasCombatEncounter() const { return IsCombatEncounter() && !encounterPool.empty(); }

    int GetRandomVariationIndex() const;
    // The offer that the run has stored, or else a new one, which is stored. None when the pool is too small.
    std::vector<EncounterOption> GetNavigationOptions() const;
    // The entry that the run has chosen, or null.
    Ref<AdventureNodeConfig> GetSelectedEncounterConfig() const;
    Task<Ref<AdventureNodeConfig>> GetSelectedEncounterConfigOrDrawOne() const;

    // Both are those of the pool's first fight.
    QString GetTierBackground() const;
    BGMSoundName GetTierBgm() const;

    QString GetLogInfo() const;
};

}  // namespace vellmoor
