/*
 * Keeps the registry of combat modes and implements the campaign mode. Modes put their Create
 * function into the registry during static initialization, and the map is read later to build
 * them. For the campaign, a won encounter tries to start the patrol earnings, while a won run may
 * unlock the next world and a hero and then updates the patrol's reward rules.
 */
#include "combat/engine/combat_modes.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "heroes/character_config.h"
#include "heroes/hero_analytics_event_logger.h"
#include "heroes/i_player_info_service.h"
#include "idle/i_patrol_earnings_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"
#include "run/training_card_event_config.h"
#include "run/world_analytics_events.h"

namespace vellmoor {

namespace {

constexpr auto kWinEndCycle = "Win End Cycle";

}  // namespace

Task<CardConfigs> ICombatMode::GetStarterDeck() {
    co_return (co_await Get<IPlayerInfoService>()->GetSelectedCharacterConfig())->GetStartingDeck();
}

Task<Ref<ICombatMode>> StandardCombatMode::Create() {
    const auto mode = std::make_shared<StandardCombatMode>();
    co_await mode->Setup();
    co_return mode;
}

Task<> StandardCombatMode::Setup() {
    co_await LoadGameProgression();
}

Task<> StandardCombatMode::LoadGameProgression() {
    standardProgressionConfig = co_await ProgressionConfig::Load(CombatModeType::Standard);
}

Task<Ref<TrainingCardEventCardPoolConfig>> StandardCombatMode::GetCurrentTrainingCardEventConfig() {
    return TrainingCardEventCardPoolConfig::LoadConfig(TrainingCardEventBundleName);
}

Task<> StandardCombatMode::AfterEncounterProcedures() {
    co_await TryToUnlockPatrol();
}

Task<> StandardCombatMode::TryToUnlockPatrol() {
    co_await Get<IPatrolEarningsService>()->TryToStartEarnings();
}

// Must run before the run's progression is reset, because TryToUnlockNewWorld reads the won world
// from it. The reward rules come last, when the highscore and the heroes are already up to date.
Task<> StandardCombatMode::AfterRunProcedures() {
    LogInfo(kWinEndCycle, "TryToUnlockNewWorld");
    co_await TryToUnlockNewWorld();
    LogInfo(kWinEndCycle, "TryToUnlockCharacter");
    co_await TryToUnlockCharacter();
    LogInfo(kWinEndCycle, "Update Patrol Rules");
    co_await Get<IPatrolEarningsService>()->UpdateRewardRules();
}

Task<> StandardCombatMode::TryToUnlockNewWorld() {
    const auto progression = Get<IProgressionManager>();
    const int world = progression->GetRunProgression(CombatModeType::Standard).CurrentRunWorld;
    const Character hero = progression->GetSelectedCharacter();
    // Only a win in the furthest world goes on. With ReachedWorld at 3, a win in world 2 stops
    // here, while a win in world 3 stores ReachedWorld 4 and ViewedWorld 3. Winning world 3 again
    // then stops here too, so the first-time events are not sent twice.
    if (world < (co_await progression->GetCharacterRunHighscore(hero)).ReachedWorld) co_return;

    co_await progression->UpdateRunHighscore(hero,
                                             {.ReachedWorld = world + 1, .ViewedWorld = world, .ReachedStage = -1});
    co_await SendAnalytics<AnalyticsEventXthWorldBeatenFirstTime>(world);
    HeroAnalyticsEventLogger::SetLastWorldUnlockedUserProperty(world + 1);
    co_await SendAnalytics<AnalyticsEventWorldUnlocked>(world + 1);
    co_await progression->ResetCharacterHighestWorldStartedRuns();
    co_await Get<IStruggleBundleUnlockService>()->ResetWorldDefeatCount(hero);
}

Task<> StandardCombatMode::TryToUnlockCharacter() {
    if (co_await Get<IPlayerInfoService>()->CheckIfHasCharacterToUnlock(Character::Witch)) {
        Get<IProgressionManager>()->UnlockCharacter(Character::Witch);
    }
}

namespace {

// A static inside a function is built on first use, so a registration from another file works
// whichever static object is initialized first.
std::map<CombatModeType, CombatModes::Create>& Modes() {
    static std::map<CombatModeType, CombatModes::Create> modes;
    return modes;
}

}  // namespace

bool CombatModes::Register(CombatModeType mode, Create create) {
    // A second registration for the same mode replaces the first.
    Modes()[mode] = create;
    // The value carries no news; it lets a static object be initialized by the call.
    return true;
}

const std::map<CombatModeType, CombatModes::Create>& CombatModes::Registered() {
    return Modes();
}

[[maybe_unused]] const bool kCampaignMode =
    CombatModes::Register(CombatModeType::Standard, &StandardCombatMode::Create);

}  // namespace vellmoor
