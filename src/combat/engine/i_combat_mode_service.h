#pragma once

#include "combat/engine/combat_mode_type.h"
#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

struct CardConfig;
struct ProgressionConfig;
struct TrainingCardEventCardPoolConfig;

// Everything in which a campaign run and a challenge run differ. "Current" is the mode of the run in progress.
class ICombatModeService : public Service {
public:
    virtual Ref<ProgressionConfig> GetCombatModeProgressionConfig(CombatModeType mode) const = 0;
    virtual Task<std::vector<Ref<CardConfig>>> GetStartingDeck(CombatModeType mode) = 0;
    virtual Task<std::vector<Ref<CardConfig>>> GetCurrentStartingDeck() = 0;
    virtual Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() = 0;
    virtual Task<Ref<TrainingCardEventCardPoolConfig>> GetTrainingCardEventConfig(CombatModeType mode) = 0;
    virtual Task<> ExecuteAfterEncounterProcedures() = 0;
    // Unlocks what the won run has earned, then marks the run as left.
    virtual Task<> ExecuteAfterRunProcedures() = 0;
};

}  // namespace vellmoor
