/*
 * Turns presses, drags and releases into picking a card up, moving it and either playing it or
 * sending it back. OnPointerDown passes its press on to OnDrag, which picks the card up only while
 * its slot is unlocked and the hand takes input; OnPointerUp puts it down and decides by the play
 * line. isHeld_ pairs PickUp with PutDown. Tilting runs beside this in OnLateUpdate and needs only
 * a pressed touch area. Setup has to come first, since it subscribes the handlers and stores the
 * play area they read.
 */
#include "combat/hand/card_combat_graphics.h"

#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/i_card_manager.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "platform/async/time.h"
#include "platform/scene/input.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

constexpr float kGlowFadeSeconds = 0.5f;
constexpr double kMaxTilt = 32;
// Room for the perspective of a card that leans towards the player.
constexpr double kLeanMargin = 12;

// World positions have their origin at the stage centre and y grows downwards, so this measures up
// from the bottom edge: with a centre y of 540, world y 540 gives 0 and world y -540 gives 1080.
double HeightOnScreen(QPointF world) {
    return Stage::kCentre.y() - world.y();
}

// With no card manager registered, the hand counts as taking no input.
bool HandTakesInput() {
    const auto cardManager = GameServices::GetService<ICardManager>();
    return cardManager && cardManager->CanInteract();
}

}  // namespace

void CardCombatGraphics::Setup(Ref<vellmoor::Card> card, QQuickItem* playerDeck, QQuickItem* discardPile,
                               QQuickItem* cardContainer, CardPlayAreaGraphics* playArea, TooltipGraphics* tooltip) {
    CardGraphics::Setup(std::move(card));
    playerDeck_ = playerDeck;
    discardPile_ = discardPile;
    CardContainer = cardContainer;
    playArea_ = playArea;
    tooltip_ = tooltip;

    const QSizeF margins = (parentItem()->size() - size()) / 2;
    setPosition({margins.width(), margins.height()});
    SetSortingOrder(this, kFarSortingOrder);
    // The glow stays visible but fully transparent, so that afterwards only its opacity has to
    // change.
    face->glow->setOpacity(0);
    face->glow->setVisible(true);
    touchArea->OnPointerDown.Subscribe(this, &CardCombatGraphics::OnPointerDown);
    touchArea->OnDrag.Subscribe(this, &CardCombatGraphics::OnDrag);
    touchArea->OnPointerUp.Subscribe(this, &CardCombatGraphics::OnPointerUp);
}

void CardCombatGraphics::LeaveHand() {
    PutDown();
    touchArea->setEnabled(false);
}

void CardCombatGraphics::DestroyOnceLanded() {
    goesOnLanding_ = true;
    if (!isBeingDiscarded_) SelfDestroy();
}

void CardCombatGraphics::OnDestroy() {
    StopCoroutine(CoroutineFlag::CardRecycleAnim);
    // A card destroyed while held still has to hide the tooltip and fade the play area, which
    // outlive it.
    PutDown();
}

bool CardCombatGraphics::IsInteractive() const {
    return CardSlot && !CardSlot->IsLocked() && touchArea->isEnabled() && HandTakesInput();
}

// Differs from IsInteractive only in the last test. A card without a slot or in a locked one
// passes neither, so it is not picked up and plays no refusal either.
bool CardCombatGraphics::MustWait() const {
    return CardSlot && !CardSlot->IsLocked() && touchArea->isEnabled() && !HandTakesInput();
}

// Smaller y is higher, and a pointer exactly on the line counts as over it.
bool CardCombatGraphics::IsOverPlayLine(QPointF pointer) const {
    return pointer.y() <= WorldPosition(playArea_->limitLine).y();
}

// The finger may go to the very edge; the card, grown and leaning as far as it can, stays whole on the screen.
QPointF CardCombatGraphics::KeptOnScreen(QPointF pointer) const {
    // A card of 100 by 150 grows to 130 by 195; leaning 32 / 4 = 8 degrees it needs about 90 to
    // each side and 118 up and down, margin included.
    const QSizeF size = mapRectToItem(Stage::Root(), boundingRect()).size() * kHeldScale;
    const double lean = qDegreesToRadians(kMaxTilt / 4);
    const double halfWidth = (size.width() * std::cos(lean) + size.height() * std::sin(lean)) / 2 + kLeanMargin;
    const double halfHeight = (size.height() * std::cos(lean) + size.width() * std::sin(lean)) / 2 + kLeanMargin;
    const QPointF edge = Stage::kCentre;
    // The upper bound leaves kHeldRise more, because a held card is drawn that far above the
    // finger. std::clamp needs its low bound below the high one, so the stage must be larger than
    // the grown card.
    return {std::clamp(pointer.x(), -edge.x() + halfWidth, edge.x() - halfWidth),
            std::clamp(pointer.y(), -edge.y() + halfHeight + kHeldRise, edge.y() - halfHeight)};
}

void CardCombatGraphics::OnPointerDown(QPointF pointer) {
    // A reset still running would overwrite the tilt that the new press causes. Starting
    // lastPosition_ at the pointer makes that tilt begin at zero.
    tiltReset_.Kill();
    lastPosition_ = pointer;
    // Only one card is played at a time: a press meanwhile is answered, so that it does not seem lost.
    if (MustWait()) {
        refusalAnimator->Play("Refused");
        if (const auto director = GameServices::GetService<ICombatInitializer>()) director->AnswerRefusedCard();
    }
    OnDrag(pointer);
}

// A press that came a moment before the hand was ready picks the card up with its first move.
void CardCombatGraphics::OnDrag(QPointF pointer) {
    if (!IsInteractive()) return;
    if (!isHeld_) PickUp();
    SetWorldPosition(this, KeptOnScreen(pointer));
    face->glow->setOpacity(HeightOnScreen(pointer) / HeightOnScreen(WorldPosition(playArea_->limitLine)));
    setProperty("armed", IsOverPlayLine(pointer));
}

void CardCombatGraphics::OnPointerUp(QPointF pointer) {
    // The tilt at release is captured once and scaled down, so 20 degrees passes through 10 at a
    // share of 0.5. It runs before the held test, because a card that was never picked up leans
    // too.
    tiltReset_ = Tweens::Value(this, 1, 0, 0.15, [this, from = tilt_](double share) {
                     SetTilt(from * share);
                 }).SetEase(Ease::OutCubic);
    if (!isHeld_) return;

    // The back key can pause the battle in the middle of a drag.
    const bool plays = IsInteractive() && IsOverPlayLine(pointer) && Time::Scale() > 0;
    PutDown();
    // PickUp switched the button off. If the hand has closed during the drag, the button stays off
    // until the card manager opens it again.
    if (HandTakesInput()) Get<ICombatInitializer>()->SetButtonInteraction(true);
    Reparent(this, CardContainer);
    if (plays) {
        // PutDown has just started this fade; it is finished at once so that it does not run on
        // into the play.
        glowFade_.Complete();
        Get<ICombatInitializer>()->PlayCard(this);
    } else {
        Start(AnimateToOriginalPosition(0));
    }
}

void CardCombatGraphics::PickUp() {
    isHeld_ = true;
    // A return to the slot still under way would pull the card away from the finger, and an old
    // fade would fight the opacity set in OnDrag.
    move_.Kill();
    glowFade_.Kill();
    if (tooltip_) tooltip_->Show(Card->TooltipText());
    SetSortingOrder(this, kNearSortingOrder);
    PlaySfx(SoundNames::TOUCHINGCARD);
    Get<ICombatInitializer>()->SetButtonInteraction(false);
    playArea_->AnimateFading(0.7f, kGlowFadeSeconds);
    animator->Play("Rest");
    focusAnimator->Play("FocusIn");
}

void CardCombatGraphics::PutDown() {
    // Release, leaving the hand and destruction all come here, so a second call has to do nothing.
    if (!std::exchange(isHeld_, false)) return;
    if (tooltip_) tooltip_->Hide();
    playArea_->AnimateFading(0, kGlowFadeSeconds);
    // The shared tooltip and play area are restored by now; the rest touches the card's own parts.
    if (IsDestroyed()) return;
    SetSortingOrder(this, kFarSortingOrder);
    setProperty("armed", false);
    glowFade_ = Tweens::Fade(face->glow, 0, kGlowFadeSeconds);
    focusAnimator->Play("FocusOut");
}

// Also a card that cannot be picked up leans after the finger.
void CardCombatGraphics::OnLateUpdate() {
    if (!touchArea->IsPressed()) return;
    const QPointF lead = Input::PointerPosition() - lastPosition_;
    // With the default factors a lead of 50 to the right gives 10 degrees, and 160 reaches the
    // limit of 32. The trailing point then closes a twelfth of the gap: a lead of 60 shrinks to
    // 55.
    SetTilt({std::clamp(-lead.y() * rotateScaleFactorY, -kMaxTilt, kMaxTilt),
             std::clamp(lead.x() * rotateScaleFactorX, -kMaxTilt, kMaxTilt)});
    lastPosition_ += lead / rotateResetFactor;
}

void CardCombatGraphics::SetTilt(QPointF tilt) {
    if (std::exchange(tilt_, tilt) != tilt) Q_EMIT tiltChanged();
}

REGISTER_QML_TYPES(CardCombatGraphics);

}  // namespace vellmoor
