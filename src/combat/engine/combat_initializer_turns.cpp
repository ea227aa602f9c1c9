/*
 * Plays one round of a battle, from the end turn button through the enemies' turn and back to the
 * player. Longer steps run as routines under a CoroutineFlag, so that the end of a battle can stop
 * them by flag. playerTurn_ and isCombatActive_ decide whether the button answers, and card
 * interaction is closed for as long as the round runs.
 */
#include "analytics/action_events.h"
#include "combat/enemies/views/speech_service.h"
#include "combat/engine/combat_initializer.h"
#include "combat/engine/combat_scene_parts.h"
#include "combat/engine/statistic_service.h"
#include "core/constants/game_constants.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

using enum TriggerExecutionMoment;

void CombatInitializer::PlayCard(CardCombatGraphics* card) {
    StartBattleCoroutine(CoroutineFlag::PlayCards, cardManager_->PlayCard(card));
}

void CombatInitializer::StopCombatRoutines() {
    StopCoroutine(CoroutineFlag::PlayCards);
    StopCoroutine(CoroutineFlag::Turn);
}

void CombatInitializer::OnEndTurnButtonPressed() {
    if (!playerTurn_ || !isCombatActive_ || opening_.IsRunning() || combatPlayerCharacter_->IsDead()) return;
    // EndPlayerTurn takes away playerTurn_ and card interaction at its start and gives them back
    // only in its last step. An interrupted routine never gets there, so this action gives them
    // back.
    StartBattleCoroutine(CoroutineFlag::Turn, EndPlayerTurn(), [this] {
        playerTurn_ = true;
        cardManager_->SetInteraction(true);
    });
}

Routine CombatInitializer::EndPlayerTurn() {
    SendAnalytics<AnalyticsEventEndTurn>();
    Get<ITouchBlockerService>()->BlockTouch();
    playerTurn_ = false;
    cardManager_->SetInteraction(false);
    co_await CallTriggerEvents(OnEndOfPlayerTurn);
    co_await cardManager_->DiscardHand();

    enemyManager_->ResetArmor();
    // The triggers or the discarding above may have ended the battle, and then the enemies must
    // not act.
    if (!isCombatActive_) co_return;
    endTurnButton->TryResetReadyButtonToAnimationMode();
    co_await Seconds(GameConstants::Delays::BetweenTurnsDelay);
    co_await enemyManager_->PlayEnemiesTurn();

    combatPlayerCharacter_->ResetCharacterTurn(playerStatus);
    comboManager_->TickComboCoolDown();
    actionCounter->ResetActionPointsBetweenTurns();
    co_await PostEnemyTurnProcedure();

    playerAvatar->CheckForStatusUpdate(playerStatus);
    co_await RefillHand();
    if (const auto resource = combatPlayerCharacter_->ExclusiveResource) co_await resource->OnTurnTick();

    Get<ISpeechService>()->ResetSpokenSpeech();
    Get<IStatisticService>()->ResetTurnEvents();
    // Raised late: the end-of-round triggers and OnTurnTick still run under the old number,
    // OnStartOfPlayerTurn under the new one.
    ++turns_;
    co_await UnlockPlayerTurn();
}

// A revive awaits this too, closing the round as an enemy turn does.
Routine CombatInitializer::PostEnemyTurnProcedure() {
    co_await CallTriggerEvents(OnEndOfEnemyTurn);
    co_await CallTriggerEvents(OnEndOfRound);
    co_await enemyManager_->UpdateEnemiesGraphicState();
}

Routine CombatInitializer::UnlockPlayerTurn() {
    // Set before the triggers, while card interaction waits until they have finished.
    playerTurn_ = true;
    co_await CallTriggerEvents(OnStartOfPlayerTurn);
    // After a revive nothing stops this routine, though that moment may have won the battle.
    cardManager_->SetInteraction(isCombatActive_);
}

Routine CombatInitializer::RefillHand() {
    co_await StartBattleCoroutine(CoroutineFlag::Card, cardManager_->TryToRefillHand());
}

RoutineHandle StartBattleCoroutine(CoroutineFlag flag, Routine routine, std::function<void()> interruptAction) {
    return StartCoroutine(flag, std::move(routine), Get<ICombatInitializer>()->Battle(), std::move(interruptAction));
}

Routine RunBattleCoroutines(CoroutineFlag flag, std::vector<Routine> routines, bool parallel) {
    return RunCoroutines(flag, std::move(routines), parallel, Get<ICombatInitializer>()->Battle());
}

}  // namespace vellmoor
