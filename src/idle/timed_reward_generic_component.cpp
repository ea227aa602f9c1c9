/*
 * Keeps a claim button in step with the timed reward service. Setup stores the texts and the
 * callback, and UpdateTimedRewardState then asks for the availability and shows either the claim
 * text or a countdown. When the countdown ends it asks again, and SetClaim does so after a claim
 * is saved.
 */
#include "idle/timed_reward_generic_component.h"

#include "core/game_services.h"

namespace vellmoor {

REGISTER_QML_TYPES(TimedRewardGenericComponent);

TimedReward TimedRewardGenericComponent::Reward() const {
    const auto reward = ParseEnum<TimedReward>(timedReward);
    if (!reward) throw Error("No timed reward is called " + timedReward);
    return *reward;
}

void TimedRewardGenericComponent::Setup(const QString& labelText, const QString& remainingClaimsFormat,
                                        std::function<void()> onNoChargesLeft) {
    originalLabelText_ = labelText;
    remainingClaimsTextToFormat_ = remainingClaimsFormat;
    onNoChargesLeft_ = std::move(onNoChargesLeft);
    // Comes last, because the update reads the three fields set above.
    UpdateTimedRewardState();
}

Task<> TimedRewardGenericComponent::SetClaim() {
    // Awaited first, so that the refresh below already counts this claim.
    co_await Get<ITimedRewardService>()->SaveClaimedNow(Reward());
    co_await UpdateTimedRewardState();
}

Task<TimedRewardAvailability> TimedRewardGenericComponent::GetTimedRewardAvailability() {
    return Get<ITimedRewardService>()->GetAvailability(Reward());
}

Task<> TimedRewardGenericComponent::UpdateTimedRewardState() {
    const TimedRewardAvailability availability = co_await GetTimedRewardAvailability();
    if (availability.CanClaim) {
        buttonText->SetText(originalLabelText_);
    } else {
        // The interval ends once it has been passed, a second after the countdown reads 0.
        const qint64 toNext = std::max<qint64>(availability.EpochTimeToNextClaim, 1);
        // The countdown may be on a label that outlives the button.
        timeCountdown->StartCountDown(toNext, [this, owner = Owner(this)] {
            // Asks the service again rather than assuming a claim is free; if none is, this starts
            // another countdown.
            if (owner.IsAlive()) UpdateTimedRewardState();
        });
        if (onNoChargesLeft_) onNoChargesLeft_();
    }
    if (showRemainingClaims && remainingClaimsLeftLabel) {
        remainingClaimsLeftLabel->SetText(remainingClaimsTextToFormat_.arg(availability.AvailableClaims));
    }
}

}  // namespace vellmoor
