/*
 * Declares the service that keeps the combat modes and passes calls on to them. Objects should
 * come from Create: one made without it has an empty map, and its lookups throw.
 */
#pragma once

#include <map>

#include "combat/engine/i_combat_mode_service.h"

namespace vellmoor {

class ICombatMode;

// Forwards each request to the named mode, or to that of the run in progress.
class CombatModeService : public ICombatModeService {
public:
    static Task<Ref<CombatModeService>> Create();

    Ref<ProgressionConfig> GetCombatModeProgressionConfig(CombatModeType mode) const override;
    Task<std::vector<Ref<CardConfig>>> GetStartingDeck(CombatModeType mode) override;
    Task<std::vector<Ref<CardConfig>>> GetCurrentStartingDeck() override;
    Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() override;
    Task<Ref<TrainingCardEventCardPoolConfig>> GetTrainingCardEventConfig(CombatModeType mode) override;
    Task<> ExecuteAfterEncounterProcedures() override;
    Task<> ExecuteAfterRunProcedures() override;

private:
    Task<> SetupCombatModes();
    ICombatMode& Mode(CombatModeType mode) const;
    ICombatMode& CurrentMode() const;

    // Replaced as a whole by SetupCombatModes; Mode reads it and throws for a value without an
    // entry.
    std::map<CombatModeType, Ref<ICombatMode>> combatModes_;
};

}  // namespace vellmoor
