/*
 * Loads the card timings and turns two of them into pauses that a routine can await; Setup has to
 * complete first, because both waits read the loaded config.
 */
#include "combat/hand/card_animation_service.h"

#include "content/archives/required_asset.h"

namespace vellmoor {

Task<> CardAnimationService::Setup() {
    cardAnimConfig_ = co_await LoadRequiredAsset<CardAnimationConfig>("card-anim-config", "CardAnimationConfig");
}

Routine CardAnimationService::WaitForPlayCardInTime() {
    co_await Seconds(cardAnimConfig_->PlayCardInTime);
}

Routine CardAnimationService::WaitForPostShuffleTime() {
    // Read at the first wait and kept for the later ones.
    if (!reshufflePostAnimationTime_) reshufflePostAnimationTime_ = cardAnimConfig_->ReshufflePostAnimationTime;
    co_await Seconds(*reshufflePostAnimationTime_);
}

}  // namespace vellmoor
