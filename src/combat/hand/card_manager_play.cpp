/*
 * Plays a card from the hand and takes cards out of it by discard or exile. PlayCard spends an
 * action point, lets ResolveCard run the card's steps and triggers, and meanwhile refills the
 * hand; afterwards it refills again or discards the rest, depending on the points left. Ways out
 * of the hand pass through HandleDiscardCard, whose result stops a second removal. The hand stays
 * closed from the start of a play until its last hand routine has ended.
 */
#include "analytics/action_events.h"
#include "analytics/i_analytics.h"
#include "cards/views/deck_graphics.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/statistic_service.h"
#include "combat/hand/card_animation_service.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hand/card_manager.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "quests/tutorial/i_tutorial_service.h"

namespace vellmoor {
namespace {

TriggerExecutionMoment PlayedMomentOf(CardType type) {
    switch (type) {
        case CardType::Red:
            return TriggerExecutionMoment::OnRedCardPlayed;
        case CardType::Blue:
            return TriggerExecutionMoment::OnBlueCardPlayed;
        case CardType::Green:
            return TriggerExecutionMoment::OnGreenCardPlayed;
        case CardType::Curse:
            return TriggerExecutionMoment::OnCurseCardPlayed;
        default:
            throw Error(QString("Card Type %1 not implemented").arg(EnumName(type)));
    }
}

Routine PointAtEndTurnButtonOnce() {
    const auto tutorials = Get<ITutorialService>();
    if (co_await tutorials->HasSeen(TutorialKey::SwordsmanReadyButton)) co_return;
    Get<ICombatInitializer>()->ActivateReadyButtonCallForAttention();
    // Marked as seen only after the button has been pointed at, so later calls return early.
    co_await tutorials->SetSeen(TutorialKey::SwordsmanReadyButton);
}

}  // namespace

Routine CardManager::PlayCard(CardCombatGraphics* card) {
    const auto statistics = Get<IStatisticService>();
    // Asked anew each time, because the card's steps may change the points.
    const auto hasActionPoints = [this] { return actionCounter_->ActionPoints() >= 1; };
    // Must be read before ResolveCard adds this play to the statistics, or the count would never
    // be zero.
    if (statistics->GetNonIdRelevantStatistic(StatisticEntryType::CardPlayed, StatisticEventType::BattleEvent) == 0) {
        SendAnalytics<AnalyticsEventFirstCardPlayedInCombat>();
    }
    SetInteraction(false);
    actionCounter_->ConsumeActionPoint();

    RoutineHandle handRoutine;
    RoutineHandle comboUpdate;
    {
        // The scope ends the play before the last hand routine is awaited, so the card is put back
        // or let go before the hand opens again.
        playingCard_ = card->Card;
        // A death can cut the play short, and the battle may go on after it.
        const auto endPlay = qScopeGuard([&] {
            playingCard_ = nullptr;
            // A card whose steps took it out of the hand may still be flying to the pile; one that
            // is still in the hand goes back to its slot.
            IsInHand(card) ? card->ReturnToHand() : card->DestroyOnceLanded();
        });
        // The played card holds its slot until its steps discard it, so this refill starts with
        // the slots that are already free. With one point before the play none is left now, and no
        // card is drawn.
        if (hasActionPoints()) handRoutine = StartBattleCoroutine(CoroutineFlag::Card, TryToRefillHand());
        co_await ResolveCard(card);
        // Runs beside the hand routines and is awaited at the very end, so it does not delay the
        // next play.
        comboUpdate = StartBattleCoroutine(CoroutineFlag::Combo, comboManager_->UpdateCombo(card->Card->CardType));
        co_await handRoutine;

        // Tested again, as the steps may have granted or taken points: a play that began its
        // refill can still end in a discard.
        const bool goesOn = hasActionPoints();
        handRoutine = StartBattleCoroutine(CoroutineFlag::Card, goesOn ? TryToRefillHand() : DiscardHand());
        if (!goesOn) co_await PointAtEndTurnButtonOnce();
    }
    co_await handRoutine;

    if (hasActionPoints()) {
        SetInteraction(true);
    } else {
        co_await TryToShowEndTurnTutorial();
        // Only the button comes back; the hand stays closed, since no point is left to play with.
        Get<ICombatInitializer>()->SetButtonInteraction(true);
    }
    Get<IEnemyManager>()->ResetAttackDelay();
    co_await comboUpdate;
}

// One of the card's own steps takes it out of the hand.
Routine CardManager::ResolveCard(CardCombatGraphics* card) {
    const auto statistics = Get<IStatisticService>();
    // Held separately, so that the card outlives any change to its view while its steps run.
    const Ref<Card> played = card->Card;
    statistics->AddStatisticEvent(StatisticEntryType::CardPlayed, played->Config->CardId);
    co_await card->PlayCardFeedback();
    co_await StartBattleCoroutine(CoroutineFlag::Card, played->ExecuteCardEvents(RefTo(card)));
    // The steps may have opened the hand; it is closed again for the triggers.
    SetInteraction(false);

    const int colour = static_cast<int>(played->CardType);
    co_await CallTriggerEvents(TriggerExecutionMoment::OnCardPlay, colour);
    // The trigger for any card comes before the one for its colour.
    const TriggerExecutionMoment moment = PlayedMomentOf(played->CardType);
    statistics->AddStatisticEvent(PlayedEntryOf(played->CardType), played->Config->CardId);
    co_await CallTriggerEvents(moment, colour);
}

void CardManager::RequestPlayingCardToStop() {
    if (playingCard_) playingCard_->StopCardBehavioursList();
}

bool CardManager::IsInHand(const CardCombatGraphics* card) const {
    return std::ranges::any_of(drawnCards_, [card](const auto& drawn) { return drawn.get() == card; });
}

// False for a card that has left the hand already: it must not free its slot, or join a pile, twice.
bool CardManager::HandleDiscardCard(CardCombatGraphics* card) {
    const auto drawn = std::ranges::find(drawnCards_, card, &Ref<CardCombatGraphics>::get);
    if (drawn == drawnCards_.end()) return false;
    // Puts a held card down while it is still listed. The erase comes last, because the lines
    // before it read through the iterator and it may drop the list's reference to the view.
    card->LeaveHand();
    freeSlots_.push_back(card->CardSlot);
    discardedCards_.push_back(*drawn);
    drawnCards_.erase(drawn);
    return true;
}

Routine CardManager::DiscardCard(CardCombatGraphics* card, bool skipAnimation) {
    if (!HandleDiscardCard(card)) co_return;
    // The card joins the pile before its flight, so a reshuffle can already include it.
    DiscardPile().AddCard(card->Card);
    const float delay = Get<ICardAnimationService>()->GetCardAnimConfig()->PlayCardOutTime;
    const RoutineHandle flight =
        StartBattleCoroutine(CoroutineFlag::Card, card->AnimateFromHandToDiscard(delay, discardPileHolder_));
    // Skipping shortens only the wait; the flight goes on by itself.
    if (skipAnimation) {
        co_await Seconds(kShortPause);
    } else {
        co_await flight;
    }
}

Routine CardManager::DiscardCardWithRecycleAnim(CardCombatGraphics* card) {
    if (!HandleDiscardCard(card)) co_return;
    DiscardPile().AddCard(card->Card);
    co_await card->PlayRecycleAnim();
}

Routine CardManager::ExileCard(CardCombatGraphics* card) {
    // An exiled card joins no pile, so no reshuffle brings it back.
    if (!HandleDiscardCard(card)) co_return;
    Get<IStatisticService>()->AddStatisticEvent(StatisticEntryType::CardExiled, card->Card->Config->CardId);
    co_await card->AnimateFromHandToExile();
    // Counted before the triggers, so that the second exile shows them a count of 2.
    ++numberOfExiledCards_;
    co_await CallTriggerEvents(TriggerExecutionMoment::OnCardExile);
}

Routine CardManager::DiscardHand() {
    // Loops over a copy, since each discard erases from drawnCards_. The flights run side by side
    // and are not awaited, only a short pause is.
    for (const Ref<CardCombatGraphics>& card : GetHand())
        StartBattleCoroutine(CoroutineFlag::None, DiscardAndDestroy(card.get()));
    co_await Seconds(kShortPause);
}

Routine CardManager::DiscardAndDestroy(CardCombatGraphics* card) {
    // Removes the view when its flight ends, and also when the flight is cut short.
    const auto remove = qScopeGuard([card] { card->SelfDestroy(); });
    co_await DiscardCard(card, false);
}

void CardManager::TryToDestroyDiscardedCards() {
    // The list is emptied before the loop, and lock gives null for a view that is already gone.
    for (const auto& card : std::exchange(discardedCards_, {})) Destroy(card.lock());
}

}  // namespace vellmoor
