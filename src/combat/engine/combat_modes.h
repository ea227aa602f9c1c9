#pragma once

#include <map>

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

// Each mode registers itself from a static object of its own file (the campaign in combat_modes.cpp, the bounties in
// their own feature), so that the battle need not know the features that add modes.
namespace CombatModes {

using Make = Ref<ICombatMode> (*)(Ref<ProgressionConfig> progression);

bool Register(CombatModeType mode, Make make);
const std::map<CombatModeType, Make>& Registered();

}  // namespace CombatModes

}  // namespace vellmoor
