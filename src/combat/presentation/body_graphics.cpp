/*
 * Plays the one-shot animations of bodies. PlayFiniteAnimation keeps the task that PlayOnce
 * returns and waits on it, and IsPlayingFiniteAnimation reads that same task, so its answer
 * follows the newest call.
 */
#include "combat/presentation/body_graphics.h"

#include "core/async/coroutine_manager.h"
#include "core/logging/i_logger.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

Routine PlayThrough(Figure* figure, QString clip) {
    co_await figure->PlayAndWait(clip);
}

}  // namespace

Routine BodyGraphics::PlayFiniteAnimation(QString stateName) {
    animationAwaiter_ = PlayOnce(stateName);
    co_await animationAwaiter_;
}

void SkeletalAnimationBodyGraphics::SetAnimationSortingOrder(int order) {
    SetSortingOrder(this, order);
}

Task<> SkeletalAnimationBodyGraphics::PlayOnce(QString stateName) {
    LeaveBreadcrumb("Skeleton Animation state: " + skeletonAnimation->Source());
    return skeletonAnimation->PlayAndWait(stateName);
}

Task<> SkeletalGraphicBodyGraphics::PlayOnce(QString stateName) {
    // Waiting through a flagged coroutine, not on the figure directly, is what lets the flag's
    // stop end this wait.
    co_await StartCoroutine(CoroutineFlag::SkeletalAnimation, PlayThrough(skeletonGraphic, stateName), this);
}

REGISTER_QML_TYPES(AnimatedBodyGraphics, SkeletalAnimationBodyGraphics, SkeletalGraphicBodyGraphics);

}  // namespace vellmoor
