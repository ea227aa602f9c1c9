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
    virtual const Ref<ProgressionConfig>& GetCombatModeProgressionConfig() const = 0;
    // The selected hero's own, unless the mode has another.
    virtual Task<CardConfigs> GetStarterDeck();
    virtual Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() = 0;
    // After a won encounter, and after a won run.
    virtual Task<> AfterEncounterProcedures() = 0;
    virtual Task<> AfterRunProcedures() = 0;
};

// The campaign, whose won runs unlock worlds and heroes.
class StandardCombatMode : public ICombatMode {
public:
    static constexpr auto TrainingCardEventBundleName = "StandardTrainingEventCardPoolConfig";

    // Makes the mode with its worlds loaded.
    static Task<Ref<ICombatMode>> Create();

    const Ref<ProgressionConfig>& GetCombatModeProgressionConfig() const override { return standardProgressionConfig; }
    Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() override;
    Task<> AfterEncounterProcedures() override;
    Task<> AfterRunProcedures() override;

private:
    Task<> Setup();
    Task<> LoadGameProgression();
    static Task<> TryToUnlockNewWorld();
    static Task<> TryToUnlockPatrol();
    static Task<> TryToUnlockCharacter();

    Ref<ProgressionConfig> standardProgressionConfig;
};

// Each mode registers itself from a static object of its own file (the campaign in combat_modes.cpp, the bounties in
// their own feature), so that the battle need not know the features that add modes.
namespace CombatModes {

// A mode's own Create, which makes it and loads its worlds.
using Create = Task<Ref<ICombatMode>> (*)();

bool Register(CombatModeType mode, Create create);
const std::map<CombatModeType, Create>& Registered();

}  // namespace CombatModes

}  // namespace vellmoor
