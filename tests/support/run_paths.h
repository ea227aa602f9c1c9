#pragma once

#include "support/game_harness.h"

// A campaign run of its own making: a fight, a stage with the given paths, another fight and the boss. Its fights are
// "@pack" (two rats and a boar), "@champion" and "@boss".
namespace vellmoor {

struct WorldProgressionConfig;

// Starts a new run and steps until the battle screen stands.
void StartRunWithPaths(GameHarness& game, const QStringList& paths, const std::function<void()>& prepare = {});
// Continues the saved run, as the main menu does.
void ContinueRunWithPaths(GameHarness& game, const QStringList& paths);
// The same in two steps: the start of the game with the saved run of those paths, and the going on with it, which
// steps until the run takes input (in the card shop that opens it, when it was left there).
Ref<WorldProgressionConfig> BootWithRunOfPaths(GameHarness& game, const QStringList& paths);
void ContinueBootedRun(GameHarness& game, const Ref<WorldProgressionConfig>& world);
// Steps until the paths can be tapped, in the order given, with the first fight won.
void OpenMap(GameHarness& game, const QStringList& paths, int hitPoints = 37);
// Goes on down the only path, to a shipped event, and steps until it takes input.
void OpenEvent(GameHarness& game, const QString& event, int coins = 0);
// The card shop that opens a run, with its pack still closed.
void OpenRunStartShop(GameHarness& game, int energy, int gems);

}  // namespace vellmoor
