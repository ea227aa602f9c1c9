/*
 * Holds one object for each registered combat mode and hands calls on to it. Create awaits the
 * loading of the modes before it returns the service, and from then on a call finds its mode
 * either by the value given or by asking the progression manager for the current one.
 */
#include "combat/engine/combat_mode_service.h"

#include "combat/engine/combat_modes.h"
#include "core/game_services.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"

namespace vellmoor {

Task<Ref<CombatModeService>> CombatModeService::Create() {
    const auto service = std::make_shared<CombatModeService>();
    co_await service->SetupCombatModes();
    co_return service;
}

// One mode after the other, in the order of their values, and only then the map.
Task<> CombatModeService::SetupCombatModes() {
    // Filled apart from the member, so that a create that throws leaves combatModes_ as it was.
    std::map<CombatModeType, Ref<ICombatMode>> modes;
    for (const auto& [type, create] : CombatModes::Registered()) modes[type] = co_await create();
    combatModes_ = std::move(modes);
}

ICombatMode& CombatModeService::Mode(CombatModeType mode) const {
    // A value that no mode registered for ends here with its name in the error, instead of in a
    // null reference.
    if (!combatModes_.contains(mode)) throw Error("Unknown combat mode " + EnumName(mode));
    return *combatModes_.at(mode);
}

ICombatMode& CombatModeService::CurrentMode() const {
    // Asked anew on each call, so a change of mode needs no notice to this service.
    return Mode(Get<IProgressionManager>()->GetCurrentCombatMode());
}

Ref<ProgressionConfig> CombatModeService::GetCombatModeProgressionConfig(CombatModeType mode) const {
    return Mode(mode).GetCombatModeProgressionConfig();
}

Task<CardConfigs> CombatModeService::GetStartingDeck(CombatModeType mode) {
    return Mode(mode).GetStarterDeck();
}

Task<CardConfigs> CombatModeService::GetCurrentStartingDeck() {
    return CurrentMode().GetStarterDeck();
}

Task<Ref<TrainingCardEventCardPoolConfig>> CombatModeService::GetCurrentTrainingCardEventConfig() {
    return CurrentMode().GetCurrentTrainingCardEventConfig();
}

Task<Ref<TrainingCardEventCardPoolConfig>> CombatModeService::GetTrainingCardEventConfig(CombatModeType mode) {
    return Mode(mode).GetCurrentTrainingCardEventConfig();
}

Task<> CombatModeService::ExecuteAfterEncounterProcedures() {
    return CurrentMode().AfterEncounterProcedures();
}

Task<> CombatModeService::ExecuteAfterRunProcedures() {
    // The run stays marked as active until the mode's own procedures are through; if they throw,
    // the mark is not cleared.
    co_await CurrentMode().AfterRunProcedures();
    Get<IProgressionManager>()->UpdateIsRunTrulyActive(false);
}

}  // namespace vellmoor
