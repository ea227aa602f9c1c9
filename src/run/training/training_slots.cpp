/*
 * Shows and hides the shop's cards: an offer slot plays its animations as routines that the caller
 * can wait for, while a slot for a taken card starts its animation and returns at once.
 */
#include "run/training/training_slots.h"

#include "core/audio/i_audio_wrapper_service.h"

namespace vellmoor {

void TrainingCardEventSlot::OnCreate() {
    card->OnCardClicked.Subscribe(this, [this] { card->OpenCardInfo(); });
}

Routine TrainingCardEventSlot::ShowCard(Ref<Card> offered) {
    card->Setup(offered);
    isHidden_ = false;
    takeCardButton->SetInteractable(true);
    PlaySfx(SoundNames::CARDSPICKED3);
    PlaySfx(SoundNames::MERGE);
    co_await animator->PlayAndWait("RefreshIn");
}

Routine TrainingCardEventSlot::HideCard() {
    // A slot starts out hidden, so hiding one that was never filled, or hiding twice, plays
    // nothing.
    if (std::exchange(isHidden_, true)) co_return;
    takeCardButton->SetInteractable(false);
    co_await animator->PlayAndWait("RefreshOut");
}

void TrainingSelectedSlot::Setup(Ref<Card> taken) {
    card->Setup(std::move(taken));
    animator->Play("RefreshIn");
    PlaySfx(SoundNames::MERGE);
}

REGISTER_QML_TYPES(TrainingCardEventSlot, TrainingSelectedSlot);

}  // namespace vellmoor
