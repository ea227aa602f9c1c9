/*
 * Puts the game into a chosen state by writing a run's progress through the progression services,
 * then entering it through the menus by pointer. A SavedRun names either a fight or a stage whose
 * paths are offered; Find turns that into indexes, OpenSavedRun writes them and stops at the offer
 * to continue, and ContinueSavedRun accepts the offer. The remaining helpers act on the screen
 * that is then up: they pick a path, win the fight, or play cards by name. Waits go through the
 * harness, and a name that can't be matched throws an Error.
 */
#include "playtest/gallery/saved_run.h"

#include "cards/card.h"
#include "cards/card_config.h"
#include "cards/deck.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_mode_service.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/presentation/combatant_widgets.h"
#include "core/game_services.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "run/encounter_config.h"
#include "run/encounter_stage_config.h"
#include "run/i_progression_manager.h"
#include "run/map/adventure_path_graphics.h"
#include "run/progression_config.h"
#include "run/world_progression_config.h"
#include "support/hub_progress.h"
#include "support/player/player.h"

namespace vellmoor {
namespace {

// The stage counts from 0, unlike SavedRun::pathsToStage. A fight sets the variation and leaves
// offered empty; a choice of paths leaves the variation pending.
struct Place {
    int stage = 0;
    int variation = ProgressionDao::kDecisionPending;
    // Places in the stage's pool.
    std::vector<int> offered;
};

// Where the run stands in the world's layout: its fight, or the stage whose paths are offered.
Place Find(BattleHarness& game, const WorldProgressionConfig& world, const SavedRun& saved) {
    const int stages = static_cast<int>(world.EncounterStages.size());
    if (saved.fight.isEmpty()) {
        if (saved.pathsToStage > stages) throw Error("The world has no stage " + QString::number(saved.pathsToStage));
        // With ten stages, pathsToStage 2 gives index 1, 0 gives the last stage, index 9, and 11
        // has already thrown above.
        Place place{.stage = (saved.pathsToStage > 0 ? saved.pathsToStage : stages) - 1};
        const auto& pool = game.Await(world.GetConfig(place.stage))->encounterPool;
        for (const QString& name : saved.offered) {
            const auto found = std::ranges::find(pool, name, &AdventureNodeConfig::AssetName);
            if (found == pool.end()) throw Error("The stage offers no path to " + name);
            place.offered.push_back(static_cast<int>(found - pool.begin()));
        }
        return place;
    }
    const QString& fight = saved.fight;
    // Stages are searched in order, so a fight that is in several pools is placed at the earliest
    // of them.
    for (int stage = 0; stage < stages; ++stage) {
        const auto& pool = game.Await(world.GetConfig(stage))->encounterPool;
        for (int variation = 0; variation < std::ssize(pool); ++variation) {
            if (pool[variation]->AssetName() == fight) return {stage, variation};
        }
    }
    throw Error("No stage of the world has the fight " + fight);
}

// A hand, and how many turns a card is waited for.
constexpr int kSlots = 3;
constexpr int kTurns = 4;

}  // namespace

void ReachCampaign(GameHarness& game) {
    game.OpenMainMenu();
    game.Tap("playButton");
    game.RunUntil([&] { return game.CanTap("startAdventureButton"); }, "the campaign screen");
}

// Worlds count from 1 here and from 0 in GetProgression. Given back as SavedRun::fight for the
// same world, the name resolves to stage 0, variation 0.
QString FirstFight(BattleHarness& game, int world) {
    const auto campaign = Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
    return game.Await(campaign->GetProgression(world - 1)->GetConfig(0))->encounterPool.front()->AssetName();
}

void OpenSavedRun(BattleHarness& game, const SavedRun& saved) {
    const auto progression = Get<IProgressionManager>();
    if (saved.hero != progression->GetSelectedCharacter()) {
        game.Await(progression->UnlockCharacter(saved.hero));
        game.Await(progression->SetSelectedCharacter(saved.hero));
    }
    // The world is open to a hero who has reached it.
    SetHighscore(game, {.ReachedWorld = saved.world, .ViewedWorld = saved.world});

    // A run begins as the campaign screen begins it, and is then saved where it stands.
    const auto campaign = progression->GetProgressionConfig(CombatModeType::Standard);
    const Ref<WorldProgressionConfig> world = campaign->GetProgression(saved.world - 1);
    progression->SetWorld(saved.world, world, CombatModeType::Standard);
    progression->UpdateIsRunTrulyActive(true);
    game.Await(progression->StartProgression());
    // Throws before the stage is set if the fight or an offered path isn't in this world.
    const Place place = Find(game, *world, saved);
    SetCurrentStage(*progression, place.stage);
    game.Await(progression->SetCurrentEncounterVariationIndex(place.variation));
    progression->SetLastlyOfferedVariationOptions(place.offered);
    progression->UpdateIsRunActive(true);
    ProgressionDao& run = progression->GetRunProgression(CombatModeType::Standard);
    // Raises a count of 0 to 1 and keeps a higher one.
    run.StartedRuns = std::max(run.StartedRuns, 1);
    run.CurrentPlayerHP = saved.hitPoints;
    if (saved.drawSeed) run.CurrentCardDrawRngSeed = *saved.drawSeed;
    if (!saved.takenCards.isEmpty()) {
        // The deck is rebuilt from empty: the starting cards first, then the taken ones. A name
        // listed twice adds two separate cards. Without taken cards the run's deck is left alone.
        Deck deck(CardList{});
        for (const auto& card : game.Await(Get<ICombatModeService>()->GetCurrentStartingDeck())) {
            deck.AddCard(std::make_shared<Card>(card));
        }
        for (const QString& name : saved.takenCards) {
            const Ref<CardConfig> card = game.LoadShippedCard(name);
            if (!card) throw Error("No shipped card is named " + name);
            deck.AddCard(std::make_shared<Card>(card));
        }
        progression->UpdateCurrentPlayerDeck(deck);
    }
    game.Await(progression->UpdateCurrentModeProgressionDaoFromCache());
    game.Await(Get<ILootAcquiredService>()->IncrementLoot(saved.loot));

    game.OpenMainMenu();
    game.RunUntil([&] { return game.CanTap("continueButton"); }, "the offer to continue the run");
}

void ContinueSavedRun(BattleHarness& game, const SavedRun& run) {
    OpenSavedRun(game, run);
    game.Tap("continueButton");
    // Mirrors the choice in Find: without a fight the run resumes on the map, otherwise in combat,
    // where input must wait for the hero's turn.
    if (run.fight.isEmpty()) {
        game.RunUntil([&] { return game.CanTap("choose"); }, "the paths");
    } else {
        game.RunUntil(BattleHarness::CanAct, "the first turn");
        game.Settle();
    }
}

QQuickItem* PathTo(BattleHarness& game, const QString& kind) {
    for (const AdventurePathGraphics* sign : game.FindAll<AdventurePathGraphics>()) {
        // The slash makes the whole last segment of the icon's path match, so "Camp" doesn't match
        // an icon named "BossCamp". Hidden signs are passed over.
        if (sign->isVisible() && sign->combatIcon->property("source").toString().endsWith('/' + kind)) {
            return sign->selectPathButton;
        }
    }
    throw Error("No path leads to " + kind);
}

// Leaves the reward uncollected, so the caller can picture it or tap collectButton.
void WinUntilReward(BattleHarness& game) {
    Player player(game, Policy::Named("greedy", 1));
    player.PlayUntil([&] { return game.CanTap("collectButton"); });
    game.Advance(1);
}

// The present hand is looked at before a turn is ended, so a card already held costs no turn. The
// slot returned is valid only until the hand changes.
int EndTurnsUntilInHand(BattleHarness& game, const QString& card) {
    for (int turn = 0; turn < kTurns; ++turn) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const Ref<CardCombatGraphics> held = BattleHarness::CardIn(slot);
            if (held && held->Card->Config->AssetName() == card) return slot;
        }
        game.EndTurn();
    }
    throw Error("The card " + card + " did not come to hand");
}

void PlayCardNamed(BattleHarness& game, const QString& card) {
    game.Play(EndTurnsUntilInHand(game, card));
}

// The list is the helper's own copy and shrinks as cards are played, in the order the hand offers
// them rather than the list's. A name listed twice must be played twice.
void PlayEachOnce(BattleHarness& game, QStringList cards) {
    for (int turn = 0; !cards.isEmpty(); ++turn) {
        // Eight turns are tried, 0 to 7. If the last card wins the fight, the list is empty and
        // the loop ends before these checks.
        if (turn == 2 * kTurns) throw Error("These cards did not come to hand: " + cards.join(", "));
        if (BattleHarness::IsOver()) throw Error("The fight was over before these were played: " + cards.join(", "));
        for (int slot = 0; slot < kSlots && BattleHarness::ActionPoints() > 0; ++slot) {
            const Ref<CardCombatGraphics> held = BattleHarness::CardIn(slot);
            if (held && cards.removeOne(held->Card->Config->AssetName())) game.Play(slot);
        }
        // No turn is ended after the last card, so the caller finds the fight as that card left
        // it.
        if (!cards.isEmpty()) game.EndTurn();
    }
}

void EndTurnUntilSpeech(BattleHarness& game) {
    game.PressEndTurn();
    const auto speaking = [&] {
        // Enemies are looked up again at each check, so one that appears during the wait counts
        // too.
        return std::ranges::any_of(game.FindAll<EnemyGraphics>(), [](const EnemyGraphics* enemy) {
            return enemy->speechGraphics->speechContainer->isVisible();
        });
    };
    game.RunUntil(speaking, "an enemy's speech");
    game.Advance(1);
}

}  // namespace vellmoor
