/*
 * Card steps that move cards between piles, and steps that play extra cards drawn at random. The
 * movers hand their work to ICardManager and wait for it. The random players share
 * RandomPlayBehaviour::PlayRandomCards, which filters the current rewards through the subclass's
 * MayDraw, runs the played card's destination step and then passes each drawn card to ShowAndPlay.
 * That routine runs Action steps alone, so a drawn card's own destination steps are skipped.
 */
#include <QScopeGuard>

#include "cards/behaviours/battle_access.h"
#include "cards/behaviours/compound_behaviour.h"
#include "cards/rewardable_cards.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hand/i_card_manager.h"
#include "core/async/coroutine_manager.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"
#include "platform/scene/placement.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// Takes the played card out of the hand.
struct DestinationBehaviour : CardBehaviour {
    // Subclasses must keep this type. Without it a drawn card could try to discard or exile the
    // view that ShowAndPlay made for it.
    DestinationBehaviour() { CardType = CardBehaviourType::CardDestination; }
};

struct DiscardCardBehaviour final : DestinationBehaviour {
    Routine Execute(Ref<View> card, int) const override {
        co_await Get<ICardManager>()->DiscardCard(PlayedCard(card).get(), true);
    }
};

struct ExileCardBehaviour final : DestinationBehaviour {
    Routine Execute(Ref<View> card, int) const override {
        co_await Get<ICardManager>()->ExileCard(PlayedCard(card).get());
    }
};

struct RecycleDiscardCardBehaviour final : DestinationBehaviour {
    Routine Execute(Ref<View> card, int) const override {
        co_await Get<ICardManager>()->DiscardCardWithRecycleAnim(PlayedCard(card).get());
    }
};

struct RestartHandBehavior final : CardBehaviour {
    Routine Execute(Ref<View>, int) const override {
        co_await Get<ICardManager>()->DiscardHand();
        // The discard is awaited first, so the refill starts from the hand it leaves behind.
        co_await StartBattleCoroutine(CoroutineFlag::Card, Get<ICardManager>()->TryToRefillHand());
    }
};

struct AddTemporaryCardToDeckBehaviour final : CardBehaviour {
    CardConfigs cardsToAdd;
    DERIVED_RECORD(AddTemporaryCardToDeckBehaviour, CardBehaviour, cardsToAdd)

    Routine Execute(Ref<View>, int copies) const override {
        CardList cards;
        for (const Ref<CardConfig>& config : cardsToAdd) {
            // Each copy is a Card of its own, built on the shared config. Two configs with a value
            // of 3 make 6 cards; a value of 0 leaves the list empty.
            for (int copy = 0; copy < copies; ++copy) cards.push_back(std::make_shared<Card>(config));
        }
        co_await Get<ICardManager>()->AddTemporaryCards(CardPile::Deck, cards);
    }
};

// The card's view lasts only as long as its steps.
Routine ShowAndPlay(Ref<CardConfig> config, QQuickItem* container) {
    const auto view =
        Get<ICombatInitializer>()->InstantiateCard(container, std::make_shared<Card>(config), container, nullptr);
    // Declared after view, so it runs before that reference is let go, and it also runs when a
    // step throws.
    const auto destroyView = qScopeGuard([&] { Destroy(view.get()); });
    SetWorldPosition(view.get(), {0, -30});
    co_await view->AnimateChaosInChaosOut();
    for (const CardBehaviourDefinition& step : config->CardBehaviour) {
        if (step.Behaviour->CardType == CardBehaviourType::Action) co_await step.ExecuteBehaviour(view);
    }
}

struct PlayRandomCardFromPoolBehaviour final : RandomPlayBehaviour {
    std::vector<int> bannedCardsIdList;
    DERIVED_RECORD(PlayRandomCardFromPoolBehaviour, RandomPlayBehaviour, bannedCardsIdList)

    bool MayDraw(const CardEntry& entry) const override { return std::ranges::count(bannedCardsIdList, entry.Id) == 0; }
    // The value is the number of cards, and 0 or less still plays one. The destination step gets
    // 0.
    Routine Execute(Ref<View> card, int count) const override { return PlayRandomCards(card, std::max(count, 1), 0); }
};

struct PlayRandomCardOfATypeFromPoolBehaviour final : RandomPlayBehaviour {
    vellmoor::CardType desiredCardType = vellmoor::CardType::None;
    DERIVED_RECORD(PlayRandomCardOfATypeFromPoolBehaviour, RandomPlayBehaviour, desiredCardType)

    bool MayDraw(const CardEntry& entry) const override { return entry.Type == desiredCardType; }
    // Here the value goes to the destination step, and a single card is drawn.
    Routine Execute(Ref<View> card, int value) const override { return PlayRandomCards(card, 1, value); }
};

}  // namespace

// The behaviour must outlive the routine, because its members are read again after the first wait.
Routine RandomPlayBehaviour::PlayRandomCards(Ref<View> card, int count, int destinationValue) const {
    std::vector<CardEntry> candidates = Get<IProgressionManager>()->GetCurrentPossibleRewards();
    std::erase_if(candidates, [this](const CardEntry& entry) { return !MayDraw(entry); });
    const auto played = PlayedCard(card);
    co_await played->PlayForbiddenSpellAnim();
    if (cardDestinationAfterUse) co_await cardDestinationAfterUse->Execute(card, destinationValue);
    // Drawn cards stay in the list, so the same one can come up twice. If MayDraw refuses
    // everything, nothing is drawn, though the destination step has already run.
    for (int drawn = 0; drawn < count && !candidates.empty(); ++drawn) {
        const CardEntry entry = GetRandom(candidates);
        // A config that comes back null uses up its draw without a replacement.
        if (const auto config = co_await entry.LoadConfig()) co_await ShowAndPlay(config, played->CardContainer);
    }
}

REGISTER_ASSETS(DiscardCardBehaviour, ExileCardBehaviour, RecycleDiscardCardBehaviour, RestartHandBehavior,
                AddTemporaryCardToDeckBehaviour, PlayRandomCardFromPoolBehaviour,
                PlayRandomCardOfATypeFromPoolBehaviour);

}  // namespace vellmoor
