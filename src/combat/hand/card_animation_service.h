/*
 * Offers the timings of card animations as a service, both as a config to read and as ready-made
 * pauses. Setup must be awaited before the pauses are used.
 */
#pragma once

#include "cards/card_animation_config.h"
#include "platform/async/task.h"

namespace vellmoor {

// The timings of the cards in battle.
class ICardAnimationService : public Service {
public:
    virtual Task<> Setup() = 0;
    // Null until Setup has completed.
    virtual Ref<CardAnimationConfig> GetCardAnimConfig() const = 0;
    virtual Routine WaitForPlayCardInTime() = 0;
    virtual Routine WaitForPostShuffleTime() = 0;
};

class CardAnimationService : public ICardAnimationService {
public:
    Task<> Setup() override;
    Ref<CardAnimationConfig> GetCardAnimConfig() const override { return cardAnimConfig_; }
    Routine WaitForPlayCardInTime() override;
    Routine WaitForPostShuffleTime() override;

private:
    Ref<CardAnimationConfig> cardAnimConfig_;
    // Empty until the first wait after a shuffle; an optional tells that state apart from a stored
    // time of 0.
    std::optional<float> reshufflePostAnimationTime_;
};

}  // namespace vellmoor
