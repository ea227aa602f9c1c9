/*
 * Writes a small campaign world as JSON into an archive for tests, boots the game with it and
 * brings a run to a chosen point. Each way in goes through BootWithWorld, and those that resume a
 * saved run then go through Continue. The map is reached without playing the first fight: its
 * progress is written as if the fight were won, then continued like a saved run. The event opener
 * goes on from that map.
 */
#include "support/run_paths.h"

#include "combat/engine/i_combat_initializer.h"
#include "combat/hero/combat_player_character.h"
#include "content/archives/bundle_resources.h"
#include "economy/i_credits.h"
#include "run/world_progression_config.h"
#include "support/hub_progress.h"
#include "support/provide_assets.h"
#include "support/tutorials.h"

namespace vellmoor {
namespace {

constexpr auto kArchive = "test-paths";
// The second stage, %1, leads to "choice", which has %2 slots and the pool %3. The quotes around
// %3 belong to the first and last path, so the paths are joined with quote, comma, quote between
// them.
constexpr auto kAssets = R"({
    "world": {"type": "WorldProgressionConfig", "bundlePath": "test-paths", "RewardPool": "core", "Stages": [
        {"Fight": "fight", "WinRate": 90}, %1, {"Fight": "later", "WinRate": 80}, {"Fight": "last", "WinRate": 70}]},
    "fight": {"type": "EncounterStageConfig", "encounterPool": ["@pack"]},
    "choice": {"type": "EncounterStageConfig", "availableEncounterSlots": %2, "encounterPool": ["%3"]},
    "later": {"type": "EncounterStageConfig", "encounterPool": ["@champion"]},
    "last": {"type": "EncounterStageConfig", "encounterPool": ["@boss"]},
    "pack": {%4, "Enemies": ["@rat", "@boar", "@rat"]},
    "champion": {%4, "Fight": "MiniBossFight", "Enemies": ["@boar"]},
    "boss": {%4, "Fight": "BossFight", "Enemies": ["@boar"]},
    "rat": {%5, "Name": "%6"},
    "boar": {%5, "Name": "%7"},
    "tier": {"type": "EncounterTierConfig", "TierBackground": "run/backgrounds/world-1/sunlit_glade"}})";
// A fragment without braces, spliced into each of the three encounters; kEnemy serves both enemies
// in the same way.
constexpr auto kFight = R"("type": "EncounterConfig", "Tier": "@tier", "MyBGM": "BGMWorld1Song1")";
constexpr auto kEnemy =
    R"("type": "EnemyConfig", "StartingHP": 10, "EnemyAnimator": "enemy/animated-body/world-1/dewlop",
    "sizeClass": "Small", "AttackSound": "SlimeAttack", "DeathSound": "SlimeDeath",
    "ActionsQueue": [{"Intention": "@enemy/intentions/defend", "Behaviours": [{"type": "EmptyBehaviour"}]}])";

Ref<WorldProgressionConfig> BootWithWorld(GameHarness& game, const QStringList& paths) {
    // The first path decides the kind of the whole stage, so the list must not be empty or mix
    // events with fights. "@encounter/events/x" makes it an event stage, "@pack" a fight.
    const bool areEvents = paths.front().contains("events/");
    ProvideAssets(kArchive,
                  QString(kAssets)
                      .arg(areEvents ? R"({"Event": "choice"})" : R"({"Fight": "choice", "WinRate": 85})",
                           QString::number(paths.size()), paths.join(R"(", ")"), kFight, kEnemy, "dewlop", "grumpcap")
                      .toUtf8());
    game.Boot();
    MarkAllTutorialsSeen();
    return BundleResources::LoadAsset<WorldProgressionConfig>(kArchive, "world");
}

void Continue(GameHarness& game, const Ref<WorldProgressionConfig>& world) {
    const auto progression = Get<IProgressionManager>();
    progression->SetWorld(1, world, CombatModeType::Standard);
    // With a path still to be chosen, the run is set one stage back before it continues: a current
    // index of 1 becomes 0.
    if (progression->HasPendingNavigationDecision())
        SetCurrentStage(*progression, progression->GetCurrentStageIndex() - 1);
    game.Await(ContinueAdventure());
    // Which button comes depends on where the run was left, so any one of them ends the wait.
    game.RunUntil([&] { return game.CanTap("choose") || game.CanTap("endTurn") || game.CanTap("setOut"); },
                  "the run to go on");
    game.Advance(1);
}

}  // namespace

void StartRunWithPaths(GameHarness& game, const QStringList& paths, const std::function<void()>& prepare) {
    const auto world = BootWithWorld(game, paths);
    // Runs between boot and start, when the services can be reached and the new run has not begun.
    if (prepare) prepare();
    game.Await(StartNewAdventure(1, world, CombatModeType::Standard));
}

void ContinueRunWithPaths(GameHarness& game, const QStringList& paths) {
    Continue(game, BootWithWorld(game, paths));
}

// The world returned here is the one to hand to ContinueBootedRun; a test can change the saved run
// between the two.
Ref<WorldProgressionConfig> BootWithRunOfPaths(GameHarness& game, const QStringList& paths) {
    return BootWithWorld(game, paths);
}

void ContinueBootedRun(GameHarness& game, const Ref<WorldProgressionConfig>& world) {
    Continue(game, world);
}

void OpenMap(GameHarness& game, const QStringList& paths, int hitPoints) {
    const auto world = BootWithWorld(game, paths);
    const auto progression = Get<IProgressionManager>();
    // A reference, so the assignments below change the progression itself, which is then saved
    // from the cache.
    ProgressionDao& run = progression->GetRunProgression(CombatModeType::Standard);
    run.IsRunActive = run.IsRunTrulyActive = true;
    run.StartedRuns = 1;
    // Stages count from 0: the fight at 0 is behind the player and the paths at 1 come next.
    run.CurrentBattleIndex = 1;
    // Fixes the draw by position in the pool, so that the paths keep their order: one path gives
    // "0", two give "0;1".
    run.CurrentBattleDrawnVariations = paths.size() > 1 ? "0;1" : "0";
    run.CurrentPlayerHP = hitPoints;
    game.Await(progression->UpdateCurrentModeProgressionDaoFromCache());
    Continue(game, world);
}

void OpenEvent(GameHarness& game, const QString& event, int coins) {
    OpenMap(game, {"@encounter/events/" + event});
    // Set before the path is chosen, so that the event already finds these coins when it opens.
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, coins, "test");
    game.Tap("forwardPath/choose");
    game.Advance(3);
}

void OpenRunStartShop(GameHarness& game, int energy, int gems) {
    StartRunWithPaths(game, {"@pack"}, [&] {
        // The count and both balances have to be set in the prepare step, after the boot and
        // before the run starts.
        Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).StartedRuns = 100;
        Get<ICredits>()->SetCredits(Credits::Energy, energy, "test");
        Get<ICredits>()->SetCredits(Credits::HardCurrency, gems, "test");
    });
    game.RunUntil([&] { return game.CanTap("skipPack"); }, "the card shop");
    game.Advance(1);
}

}  // namespace vellmoor
