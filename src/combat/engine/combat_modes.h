#pragma once

#include "cards/card_config.h"
#include "combat/engine/combat_mode_type.h"

namespace vellmoor {

struct ProgressionConfig;
struct TrainingCardEventCardPoolConfig;

// What sets the runs of one mode apart.
class ICombatMode : public Shared {
public:
    explicit ICombatMode(Ref<ProgressionConfig> progression) : progression_(std::move(progression)) {}

    const Ref<ProgressionConfig>& GetCombatModeProgressionConfig() const { return progression_; }
    // The selected hero's own, unless the mode has another.
    virtual Task<CardConfigs> GetStarterDeck();
    virtual Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() = 0;
    // After a won encounter, and after a won run.
    virtual Task<> AfterEncounterProcedures() = 0;
    virtual Task<> AfterRunProcedures() = 0;

private:
    Ref<ProgressionConfig> progression_;
};

// The campaign, whose won runs unlock worlds and heroes.
class StandardCombatMode : public ICombatMode {
public:
    using ICombatMode::ICombatMode;

    Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() override;
    Task<> AfterEncounterProcedures() override;
    Task<> AfterRunProcedures() override;

private:
    static Task<> TryToUnlockNewWorld();
    static Task<> TryToUnlockCharacter();
};

class ChaosChallengeMode : public ICombatMode {
public:
    using ICombatMode::ICombatMode;

    Task<CardConfigs> GetStarterDeck() override;
    Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() override;
    Task<> AfterEncounterProcedures() override;
    Task<> AfterRunProcedures() override;
};

}  // namespace vellmoor
