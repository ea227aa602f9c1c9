#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

// The timings of the cards in battle, in seconds.
struct CardAnimationConfig : Asset {
    float DrawCardTime = 0.3f;
    float CardReturnToHandTime = 0;
    float PlayCardInTime = 0.1f;
    float PlayCardOutTime = 0.35f;
    // The distance that a discarded card crosses in DiscardTransitionTime.
    float DiscardTimeReference = 13;
    float DiscardTransitionTime = 0.75f;
    float ReshuffleDelayTime = 0;
    float ReshuffleScaleTime = 0.03f;
    float ReshuffleAnimationTime = 0.5f;
    float ReshuffleIntervalTime = 0.08f;
    float ReshuffleIntervalReductionPerCard = 0.02f;
    float ReshuffleMinIntervalTime = 0.02f;
    float ReshufflePostAnimationTime = 1;
    RECORD(CardAnimationConfig, DrawCardTime, CardReturnToHandTime, PlayCardInTime, PlayCardOutTime,
           DiscardTimeReference, DiscardTransitionTime, ReshuffleDelayTime, ReshuffleScaleTime, ReshuffleAnimationTime,
           ReshuffleIntervalTime, ReshuffleIntervalReductionPerCard, ReshuffleMinIntervalTime,
           ReshufflePostAnimationTime)
};

}  // namespace vellmoor
