#include "cards/views/deck_graphics.h"
#include "combat/hand/card_animation_service.h"
#include "combat/hand/card_combat_graphics.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "platform/animation/particle_effect.h"
#include "platform/scene/placement.h"

// A card's routine goes on when its tween is replaced or its view destroyed, since the turn waits for it.
namespace vellmoor {
namespace {

// The unit of DiscardTimeReference, in pixels.
constexpr double kDistanceUnit = 60;
// From the middle of the play line.
constexpr QPointF kBelowTheEnemies(0, 24);

Ref<CardAnimationConfig> Timings() {
    return Get<ICardAnimationService>()->GetCardAnimConfig();
}

}  // namespace

Tween CardCombatGraphics::Moving(Tween move) {
    std::exchange(move_, move).Kill();
    return move;
}

Tween CardCombatGraphics::Scaling(Tween scaling) {
    std::exchange(scaling_, scaling).Kill();
    return scaling;
}

Routine CardCombatGraphics::PlayState(QString state) {
    if (!IsDestroyed()) co_await UntilEnded(animator->PlayAndWait(state));
}

Routine CardCombatGraphics::AnimateFromDeckToHand(float delay) {
    // Also when it is stopped, the card goes on to its slot.
    const auto settle = qScopeGuard([this] {
        if (!IsDestroyed()) Reparent(this, CardSlot);
    });
    setScale(0.2);
    const QPointF slot = WorldPosition(CardSlot);
    Scaling(Tweens::Scale(this, 1, 0.1).SetDelay(delay));
    Moving(Tweens::Path(this, {slot - QPointF(0.6, 6), slot}, Timings()->DrawCardTime))
        .SetDelay(delay)
        .SetEase(Ease::OutExpo);
    co_await EndOfFrame();
    co_await Seconds(0.15);
    co_await EndOfFrame();
}

// The card rises from wherever it stands, also when it is still landing in its slot.
Routine CardCombatGraphics::AnimateOnDrawActivated(float delay) {
    const QPointF target(0, WorldPosition(this).y() - onDrawHeight);
    const Tween scaling = Scaling(Tweens::Scale(this, onDrawScale, 0.15).SetEase(Ease::OutBack).SetDelay(delay));
    co_await UntilEnded(Moving(Tweens::Move(this, target, 0.15).SetEase(Ease::OutBack).SetDelay(delay)));
    co_await UntilEnded(scaling);
    co_await Seconds(onDrawDelay);
}

Routine CardCombatGraphics::AnimateToOriginalPosition(float delay) {
    const Tween move = Tweens::Move(this, WorldPosition(CardSlot), Timings()->CardReturnToHandTime);
    co_await UntilEnded(Moving(move.SetEase(Ease::OutCubic).SetDelay(delay)));
}

Routine CardCombatGraphics::AnimateToOriginalPositionAndScale(float delay) {
    const Tween scaling = Scaling(Tweens::Scale(this, 1, 0.15).SetEase(Ease::OutBack).SetDelay(delay));
    const Tween move = Tweens::Move(this, WorldPosition(CardSlot), Timings()->CardReturnToHandTime);
    co_await UntilEnded(Moving(move.SetEase(Ease::OutBack).SetDelay(delay)));
    co_await UntilEnded(scaling);
}

void CardCombatGraphics::ReturnToHand() {
    if (IsDestroyed() || !GameServices::GetService<ICardAnimationService>()) return;
    SetSortingOrder(this, kFarSortingOrder);
    animator->Play("Rest");
    Start(AnimateToOriginalPositionAndScale(0));
}

Routine CardCombatGraphics::PlayCardFeedback() {
    const auto timings = Timings();
    ParticleEffect::BurstAt(ParentOf(this), WorldPosition(this), "sparks");
    // It steps aside, or it would hide the blow that it deals.
    SetSortingOrder(this, kNearSortingOrder);
    Moving(Tweens::Move(this, WorldPosition(playArea_->limitLine) + kBelowTheEnemies, 0.14).SetEase(Ease::OutCubic));
    Scaling(Tweens::NewSequence(this)
                .Append(Tweens::Scale(this, 0.3 * scale(), timings->PlayCardInTime).SetEase(Ease::OutBack))
                .Append(Tweens::Scale(this, 0.75 * scale(), timings->PlayCardOutTime).SetEase(Ease::InCubic))
                .SetDelay(0.2));
    co_await Get<ICardAnimationService>()->WaitForPlayCardInTime();
}

Routine CardCombatGraphics::AnimateFromHandToDiscard(float delay, DeckGraphics* discardPileHolder) {
    isBeingDiscarded_ = true;
    const auto land = qScopeGuard([this] {
        isBeingDiscarded_ = false;
        if (goesOnLanding_) SelfDestroy();
    });
    const auto timings = Timings();
    const QPointF start = WorldPosition(this);
    const QPointF end = WorldPosition(discardPile_);
    const QPointF way = end - start;
    const double distance = std::hypot(way.x(), way.y()) / kDistanceUnit;
    const double seconds = std::max(timings->DiscardTransitionTime * (distance / timings->DiscardTimeReference), 0.3);

    Tweens::Scale(this, 0, seconds / 2).SetEase(Ease::InCubic).SetDelay(seconds / 2 + delay).OnStart([this] {
        scaling_.Kill();
    });
    Tweens::Rotate(this, 30, seconds / 1.5).SetEase(Ease::InCubic).SetDelay(delay);
    const Tween flight = Moving(Tweens::Path(this, {start + QPointF(way.x() / 1.1, way.y() / 1.8), end}, seconds));
    flight.SetEase(Ease::InQuad).SetDelay(delay);
    PlaySfx(SoundNames::DISCARD);
    co_await UntilEnded(flight);
    if (!discardPileHolder->IsDestroyed()) discardPileHolder->AnimateCardAdding();
}

Routine CardCombatGraphics::AnimateFromHandToExile() {
    PlaySfx(SoundNames::DISCARD);
    co_await PlayState("Exile");
}

// An unpaid card is recycled by its payment and again by its way out of the hand, but can vanish only once. The end
// of any card cuts the wait short, and whoever waits for it goes on.
Routine CardCombatGraphics::PlayRecycleAnim() {
    if (animator->CurrentState() == "Recycle") co_return;
    co_await UntilEnded(StartCoroutine(CoroutineFlag::CardRecycleAnim, PlayState("Recycle"), this));
}

Routine CardCombatGraphics::AnimateFromDiscardToDeck(float delay, float scaleTime, float animationTime) {
    setScale(0);
    Scaling(Tweens::NewSequence(this)
                .Append(Tweens::Scale(this, 0.5, scaleTime).SetEase(Ease::OutQuad))
                .AppendInterval(std::max(animationTime - 2.5f * scaleTime, 0.0f))
                .Append(Tweens::Scale(this, 0, scaleTime).SetEase(Ease::InQuad))
                .SetDelay(delay));
    // The piles lie side by side, so the card hops.
    const Tween hop = Tweens::Jump(this, WorldPosition(playerDeck_), 130, 1, animationTime);
    co_await UntilEnded(Moving(hop.SetDelay(delay)));
}

Routine CardCombatGraphics::AnimateChaosInChaosOut() {
    co_await PlayState("ChaosIn");
    co_await Seconds(waitAfterGeneratingCard);
    co_await PlayState("ChaosOut");
}

}  // namespace vellmoor
