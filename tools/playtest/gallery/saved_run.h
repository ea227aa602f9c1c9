#pragma once

#include <optional>

#include "core/constants/character.h"
#include "economy/credits.h"
#include "run/progression_dao.h"
#include "support/battle_harness.h"

namespace vellmoor {

// Stages of world 1's campaign, counted from 1: the first events (none of them a camp), the camp or the upgrade, the
// elites, and the widest choice of events.
constexpr int kFirstEventStage = 3;
constexpr int kCampOrUpgradeStage = 6;
constexpr int kEliteStage = 7;
constexpr int kLaterEventStage = 8;

// A campaign run as the game leaves it in the save: standing in a fight of a world, or at the paths that lead to one.
struct SavedRun {
    Character hero = Character::Swordsman;
    int world = 1;
    // The shipped fight that the run stands in, by name. Empty: the player is choosing among the paths to a stage.
    QString fight;
    // That stage, counted from 1, when no fight is named; 0 for the last stage, the boss's.
    int pathsToStage = 0;
    // The paths that the map drew on the way to that stage, by the names of its encounters ("camp", "upgrade"), as the
    // save keeps them for a player who comes back. Empty: the map draws them as the player arrives.
    QStringList offered;
    int hitPoints = ProgressionDao::kFullHealth;
    // The seed of the run's card draws. Unset: the one that the save drew when it was first written, which moves with
    // every identifier and decoration that the game draws before that, so a fight that must go one way names its own.
    std::optional<int> drawSeed;
    // Shipped cards taken as rewards earlier in the run, which follow the hero's starting deck.
    QStringList takenCards;
    // What the run has gathered on the way, paid out when it ends.
    std::vector<CreditAmount> loot;
};

// On a booted game: a returning player's title screen, and the campaign screen reached by its play button.
void ReachCampaign(GameHarness& game);

// The name of the first fight of a world's campaign.
QString FirstFight(BattleHarness& game, int world);

// On a booted game: writes that save through the game's own records, as a returning player's, and opens the title
// screen, where the offer to continue it comes up.
void OpenSavedRun(BattleHarness& game, const SavedRun& run);
// Then takes the offer by pointer and steps until the run's screen takes input: the paths, or the first turn.
void ContinueSavedRun(BattleHarness& game, const SavedRun& run);

// On the paths: the button that takes the one to an event of that type ("UpgradeCard") or a fight of that kind.
QQuickItem* PathTo(BattleHarness& game, const QString& kind);

// In a battle: the greedy player wins it by pointer, and steps until its reward is up.
void WinUntilReward(BattleHarness& game);
// In a battle: ends turns until a shipped card of that name is in hand, and gives its place.
int EndTurnsUntilInHand(BattleHarness& game, const QString& card);
// Then plays it by pointer.
void PlayCardNamed(BattleHarness& game, const QString& card);
// In a battle: plays each of these shipped cards once by pointer, as they come to hand, ending turns meanwhile.
void PlayEachOnce(BattleHarness& game, QStringList cards);
// In a battle: ends the turn, steps until an enemy speaks, and lets its balloon open.
void EndTurnUntilSpeech(BattleHarness& game);

}  // namespace vellmoor
