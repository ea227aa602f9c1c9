/*
 * Keeps the hand filled and the piles supplied. TryToRefillHand moves cards from the draw pile
 * into free slots and calls RefillDeck when that pile is empty; slots come back through
 * HandleDiscardCard. These routines pause often and others can change the hand and piles
 * meanwhile, so state is tested again after a wait. The piles are reached through their holders,
 * which Setup stores, so it must run before the other members that use them.
 */
#include "combat/hand/card_manager.h"

#include "cards/card_tools.h"
#include "cards/views/deck_graphics.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/i_combat_mode_service.h"
#include "combat/hand/card_animation_service.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hero/combat_player_character.h"
#include "content/localization/i_localization.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/tools/rng.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

constexpr std::size_t kFullHand = 3;
constexpr float kOnDrawDelay = 0.1f;

RoutineHandle StartCardRoutine(Routine routine) {
    return StartBattleCoroutine(CoroutineFlag::Card, std::move(routine));
}

}  // namespace

QString GetLocalizedName(CardPile pile) {
    if (pile == CardPile::Deck) return Localize("screen_deck_title");
    if (pile == CardPile::Discard) return Localize("screen_distcardpile_title");
    throw Error("No Pile Name Locale defined for " + EnumName(pile));
}

Task<> CardManager::Setup(std::vector<CardSlotGraphics*> slots, DeckGraphics* drawPile, DeckGraphics* discardPile,
                          IActionCounter* actionCounter, Ref<IComboManager> comboManager, TooltipGraphics* tooltip) {
    cardSlots_ = slots;
    // Every slot starts free, in the order given, so the first card drawn goes to the first slot.
    freeSlots_.assign(slots.begin(), slots.end());
    deckHolder_ = drawPile;
    discardPileHolder_ = discardPile;
    tooltip_ = tooltip;
    actionCounter_ = actionCounter;
    comboManager_ = comboManager;
    // DrawPile reads the deck through the holder, so the holder must already have one when Setup
    // is called.
    CardFaceGraphics::Preload(DrawPile().Cards);
    co_await DrawPile().Shuffle();
}

// Curses can take the last action point as they are drawn.
bool CardManager::CanInteract() const {
    return canInteract_ && actionCounter_->ActionPoints() >= 1;
}

// Does without the combat initializer if none is registered. Closing the hand only switches the
// button off, while opening it also lifts a touch block. The button follows the argument alone,
// not the action points that CanInteract tests as well.
void CardManager::SetInteraction(bool active) {
    canInteract_ = active;
    if (const auto director = GameServices::GetService<ICombatInitializer>()) director->SetButtonInteraction(active);
    if (active) Get<ITouchBlockerService>()->UnblockTouch();
}

Task<> CardManager::ResetCards(Ref<Deck> drawPile, Ref<Deck> discardPile) {
    SetPlayerDeck(drawPile);
    discardPileHolder_->Setup(discardPile);
    co_await drawPile->Shuffle();
    // GetHand returns a copy, which keeps the loop valid while HandleDiscardCard erases from
    // drawnCards_. The slots become free, but the cards join no pile, since both piles have just
    // been replaced.
    for (const Ref<CardCombatGraphics>& card : GetHand()) {
        HandleDiscardCard(card.get());
        card->SelfDestroy();
    }
}

// Starts over with an empty discard pile; cards in the hand stay there.
Task<> CardManager::ChangeDeck(Ref<Deck> deck) {
    SetPlayerDeck(deck);
    SetPlayerDiscard(nullptr);
    co_await deck->Shuffle();
}

void CardManager::SetPlayerDeck(Ref<Deck> deck) {
    CardFaceGraphics::Preload(deck->Cards);
    deckHolder_->Setup(std::move(deck));
}

void CardManager::SetPlayerDiscard(Ref<Deck> deck) {
    // DiscardPile dereferences the holder's deck, so null is turned into an empty deck.
    discardPileHolder_->Setup(deck ? deck : std::make_shared<Deck>());
}

Routine CardManager::ApplyStickinessOnRandomSlot() {
    // Unlocking first keeps at most one slot locked, though the random choice may fall on the same
    // slot again.
    co_await ClearStickiness();
    if (CardSlotGraphics* slot = GetRandom(cardSlots_)) slot->LockSlot();
}

Routine CardManager::ClearStickiness() {
    for (CardSlotGraphics* slot : cardSlots_) slot->UnlockSlot();
    co_return;
}

Routine CardManager::TryToRefillHand() {
    // A full hand with a free slot left still draws, so four slots get four cards. A hand that is
    // short but has no free slot stops at the tests inside the loop, as does one with both piles
    // empty.
    while (drawnCards_.size() < kFullHand || !freeSlots_.empty()) {
        if (DrawPile().Cards.empty()) {
            if (DiscardPile().Cards.empty()) break;
            co_await StartCardRoutine(RefillDeck());
        }
        // The reshuffle above takes a while, and another refill may have used the slots by now.
        if (freeSlots_.empty()) break;
        deckHolder_->AnimateCardDrawing();
        co_await Seconds(kShortPause);

        // The slot is taken together with the card, so that a refill that ends during the pause loses neither.
        if (freeSlots_.empty() || deckHolder_->IsDestroyed()) break;
        const Ref<Card> card = DrawPile().Draw();
        // Another routine may have drawn the last card during the pause; the slot is still in the
        // queue then.
        if (!card) break;
        CardSlotGraphics* slot = freeSlots_.front();
        freeSlots_.pop_front();
        const auto view = Get<ICombatInitializer>()->InstantiateCard(deckHolder_, card, slot, tooltip_);
        view->CardSlot = slot;
        // Listed before its animation, so that a card still in flight already counts as in the
        // hand and can be discarded.
        drawnCards_.push_back(view);

        co_await StartCardRoutine(view->AnimateFromDeckToHand(0));
        // Effects finish before the next draw, so one that changes the hand or the piles is seen
        // by the next round of the loop.
        if (card->Config->HasOnDrawEffect) co_await StartCardRoutine(RunOnDrawEffects(view.get()));
    }
}

Routine CardManager::RunOnDrawEffects(CardCombatGraphics* card) {
    // Covers effects that are cut short while the card is enlarged for show. It is dismissed only
    // after the normal ending below, which handles both a card still in the hand and one that its
    // own effect has removed.
    auto putBack = qScopeGuard([&] {
        if (IsInHand(card)) card->ReturnToHand();
    });
    co_await card->AnimateOnDrawActivated(kOnDrawDelay);
    co_await card->Card->ExecuteOnDrawCardEffects(RefTo(card));
    if (IsInHand(card)) {
        co_await card->AnimateToOriginalPositionAndScale(kOnDrawDelay);
    } else {
        card->DestroyOnceLanded();
    }
    putBack.dismiss();
}

Routine CardManager::RefillDeck() {
    co_await UntilEnded(PlaySfx(SoundNames::RESHUFFLE));
    const auto animation = Get<ICardAnimationService>();
    const auto config = animation->GetCardAnimConfig();

    // Cards follow each other faster and faster down to a minimum. Starting at 0.2 with a
    // reduction of 0.05 and a minimum of 0.1, four cards wait 0.2, 0.15, 0.1 and 0.1, so total is
    // 0.55.
    float interval = config->ReshuffleIntervalTime;
    float total = 0;
    // The count is taken once, so cards discarded during the reshuffle do not prolong it.
    for (std::size_t left = DiscardPile().Cards.size(); left > 0; --left) {
        const Ref<Card> card = DiscardPile().Draw();
        if (!card) break;
        // Not awaited, so several cards are in flight at a time; the wait after the loop gives the
        // last ones time to arrive.
        StartCardRoutine(MoveToDrawPile(card));
        co_await Seconds(interval);
        total += interval;
        interval = std::max(interval - config->ReshuffleIntervalReductionPerCard, config->ReshuffleMinIntervalTime);
    }
    co_await Seconds(config->ReshuffleDelayTime + total);

    if (!DrawPile().Cards.empty()) {
        co_await DrawPile().Shuffle();
        deckHolder_->AnimateShuffle();
    }
    co_await animation->WaitForPostShuffleTime();
}

Routine CardManager::MoveToDrawPile(Ref<Card> card) {
    // The card joins the pile before its flight, so a flight that is cut short loses only the
    // picture.
    DrawPile().AddCard(card);
    const auto config = Get<ICardAnimationService>()->GetCardAnimConfig();
    const auto view = Get<ICombatInitializer>()->InstantiateCard(discardPileHolder_, card, discardPileHolder_, nullptr);
    // The view exists just for this flight and goes with it, whether the flight ends or is
    // stopped.
    const auto remove = qScopeGuard([&] { view->SelfDestroy(); });
    co_await view->AnimateFromDiscardToDeck(config->ReshuffleDelayTime, config->ReshuffleScaleTime,
                                            config->ReshuffleAnimationTime);
    deckHolder_->AnimateCardAdding();
}

Routine CardManager::AddTemporaryCards(CardPile pile, CardList cards) {
    // Noted before the first wait, so that the list is complete even if the feedback is cut short.
    tempCards_.insert(tempCards_.end(), cards.begin(), cards.end());
    co_await AddToPile(pile, cards);
}

Routine CardManager::AddRunCards(CardPile pile, CardList cards) {
    // The cards go both into the deck of the run, which is reported to the progression manager,
    // and into a pile of the current battle.
    const Ref<Deck> runDeck = Get<CombatPlayerCharacter>()->Deck;
    runDeck->AddCard(cards);
    Get<IProgressionManager>()->UpdateCurrentPlayerDeck(*runDeck);
    co_await AddToPile(pile, cards);
}

Routine CardManager::AddToPile(CardPile pile, CardList cards) {
    if (pile != CardPile::Deck && pile != CardPile::Discard) {
        throw Error(QString("Add Card to %1 not implemented").arg(static_cast<int>(pile)));
    }
    DeckGraphics* holder = pile == CardPile::Deck ? deckHolder_ : discardPileHolder_;
    holder->Deck->AddCard(cards);
    // Shuffling keeps new cards from sitting at a known place. The discard pile needs none, as
    // RefillDeck shuffles after moving its cards.
    if (pile == CardPile::Deck) co_await DrawPile().Shuffle();
    co_await holder->ShowCardsAddedFeedback(cards);
}

Routine CardManager::RemoveTemporaryCards() {
    // The list is emptied as it is handed over, so a second call passes on no card twice.
    co_await deckHolder_->ShowCardsRemovedFeedback(std::exchange(tempCards_, {}));
}

CardList CardManager::GetDrawPileCards() const {
    return DrawPile().Cards;
}

CardList CardManager::GetDiscardPileCards() const {
    return DiscardPile().Cards;
}

Task<CardList> CardManager::GetDeckCards() {
    CardConfigs configs = co_await Get<IProgressionManager>()->GetCurrentPlayerDeck();
    // A player without a saved deck gets the starting deck of the current mode.
    if (configs.empty()) configs = co_await Get<ICombatModeService>()->GetCurrentStartingDeck();
    co_return CardTools::GetCardsFromConfigs(configs);
}

// Swaps the card behind a view that keeps its slot and place in the hand. The old card is removed
// from the run deck while the view still refers to it. With an empty hand nothing changes.
void CardManager::ReplaceRandomCard(Ref<CardConfig> config) {
    const Ref<CardCombatGraphics> view = GetRandom(drawnCards_);
    if (!view) return;
    const auto card = std::make_shared<Card>(std::move(config));
    const Ref<Deck> runDeck = Get<CombatPlayerCharacter>()->Deck;
    runDeck->RemoveCard(view->Card);
    runDeck->AddCard(card);
    view->FillCard(card);
}

void CardManager::MakeARandomCardOnHandToBeNoticed() {
    if (const Ref<CardCombatGraphics> view = GetRandom(drawnCards_)) view->AnimateCallAttention();
}

// Looked up through the holder at each call, so a refill under way goes on with a deck that was
// swapped in meanwhile.
Deck& CardManager::DrawPile() const {
    return *deckHolder_->Deck;
}

Deck& CardManager::DiscardPile() const {
    return *discardPileHolder_->Deck;
}

}  // namespace vellmoor
