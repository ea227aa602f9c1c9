/*
 * Shows a pile's count and plays the overlay on which cards fly into the pile or out of it.
 * ShowCards cuts the list into batches that fit the grid, and ShowBatch starts one flight per card
 * and waits for them all. The count follows the Deck's event and not the flights, so the two need
 * not change together.
 */
#include "cards/views/deck_graphics.h"

#include "core/async/coroutine_tools.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "platform/animation/tween.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/sorting.h"

namespace vellmoor {

Routine CardVisualFeedbackGraphics::AnimateCardAdd(QQuickItem* origin, QQuickItem* target) {
    SetWorldPosition(this, WorldPosition(origin));
    const TouchBlockedScope blocked("showing an added card");
    co_await animator->PlayAndWait("ChaosIn");
    // At the defaults the card rises by 10 and sinks back, one second each way, without end. It
    // has to be killed before the flight, or both tweens would drive the position.
    const Tween floating = Tweens::LocalMoveY(this, y() - floatingTweenAnchorOffset, floatingTweenLoopDuration)
                               .SetLoops(Tween::kForever, LoopType::Yoyo)
                               .SetEase(Ease::InOutCubic);
    co_await CoroutineTools::WaitForAnyTouch();
    floating.Kill();
    co_await AnimateToTarget(target, 0);
}

Routine CardVisualFeedbackGraphics::AnimateCardRemove(QQuickItem* origin, QQuickItem* target) {
    SetWorldPosition(this, WorldPosition(origin));
    // A removed card grows from nothing as it leaves the pile; an added one shrinks to nothing as
    // it enters.
    setScale(0);
    const TouchBlockedScope blocked("showing a removed card");
    co_await AnimateToTarget(target, 1);
    co_await Seconds(removeShowCardWaitDuration);
    co_await animator->PlayAndWait("ChaosOut");
}

Routine CardVisualFeedbackGraphics::AnimateToTarget(QQuickItem* target, double targetScale) {
    Tweens::Scale(this, targetScale, 0.15).SetEase(Ease::OutBack);
    // The scaling takes 0.15 seconds and the move 0.2, so waiting for the move covers both. Both
    // are under way before the sound is awaited, which therefore does not delay their start.
    const Tween move = Tweens::Move(this, WorldPosition(target), 0.2).SetEase(Ease::OutBack);
    co_await PlaySfx(SoundNames::DISCARD);
    co_await move;
}

std::vector<QQuickItem*> CardGridPositionCalculator::GetPositions(int quantity) {
    // The clamp keeps the returned range within the places. With doubleColumnsMax at 4, four cards
    // stand in two columns and five in three.
    const int count = std::clamp(quantity, 0, MaxQuantity());
    gridLayoutGroup->setProperty("columns", count > doubleColumnsMax ? 3 : 2);
    for (int index = 0; index < MaxQuantity(); ++index) places[index]->setVisible(index < count);
    // The flights read the world positions of the places right after this, so the new columns must
    // be laid out now.
    Stage::UpdateLayout();
    return {places.begin(), places.begin() + count};
}

void DeckGraphics::Setup(Ref<vellmoor::Deck> deck) {
    // A view follows one pile at a time, so the former one must no longer notify it.
    if (Deck) Deck->OnCardsAmountChanged.Unsubscribe(this);
    Deck = std::move(deck);
    Deck->OnCardsAmountChanged.Subscribe(this, &DeckGraphics::OnCardsAmountChanged);
    // The event tells only of later changes, so the first count is set by hand.
    OnCardsAmountChanged();
}

void DeckGraphics::UpdateCardsAmount(int newAmount) {
    cardsAmount->SetText(QString::number(newAmount));
}

void DeckGraphics::OnCardsAmountChanged() {
    UpdateCardsAmount(static_cast<int>(Deck->Cards.size()));
}

Routine DeckGraphics::ShowCards(CardList cards, bool areAdded) {
    if (cards.empty() || IsDestroyed()) co_return;
    // On the stage, so that it plays to its end also while the pile is hidden.
    const auto overlay = Instantiate<CardGridPositionCalculator>(overlayTemplate, Stage::Root());
    const auto remove = qScopeGuard([&] { Destroy(overlay); });
    // The overlay is a child of the stage, so the end of this pile would not take it along. The
    // weak pointer lets this hook clean up without keeping the overlay alive.
    Owner(this).OnEnd([shown = std::weak_ptr(overlay)] { Destroy(shown.lock()); });
    overlay->setZ(ScreenSorting::AboveOpenScenes());
    overlay->setProperty("waitsForTouch", areAdded);

    while (!cards.empty()) {
        // With six places, 14 cards are shown as 6, 6 and 2. The grid needs at least one place, or
        // the list would never shrink.
        const auto batchEnd = cards.begin() + std::min<qsizetype>(std::ssize(cards), overlay->MaxQuantity());
        co_await ShowBatch(overlay.get(), {cards.begin(), batchEnd}, areAdded);
        cards.erase(cards.begin(), batchEnd);
        co_await NextFrame();
    }
}

Routine DeckGraphics::ShowBatch(CardGridPositionCalculator* grid, CardList cards, bool areAdded) {
    const std::vector<QQuickItem*> places = grid->GetPositions(static_cast<int>(cards.size()));
    std::vector<std::pair<Ref<CardVisualFeedbackGraphics>, RoutineHandle>> shown;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const auto view = Instantiate<CardVisualFeedbackGraphics>(cardTemplate, grid);
        view->Setup(cards[index]);
        // Added cards fly from their place to this pile, removed ones from the pile to their
        // place. The handle is kept so that all flights run side by side.
        shown.emplace_back(view, view->Start(areAdded ? view->AnimateCardAdd(places[index], this)
                                                      : view->AnimateCardRemove(this, places[index])));
    }
    for (const auto& [view, flight] : shown) co_await flight;
    // No view goes before the last flight has ended, hence the second loop.
    for (const auto& [view, flight] : shown) view->SelfDestroy();
}

REGISTER_QML_TYPES(CardVisualFeedbackGraphics, CardGridPositionCalculator, DeckGraphics);

}  // namespace vellmoor
