#pragma once

#include "idle/i_timed_reward_service.h"
#include "platform/scene/view.h"
#include "platform/text/label.h"
#include "ui/time/countdown_label_graphics.h"

namespace vellmoor {

// Shows, on a claim button, the claims that a timed reward has left, or the time to the next interval once none is
// left. Showing and hiding the button is its owner's part: the owner hears when none is left.
class TimedRewardGenericComponent : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, buttonText)
    VIEW_REF(CountdownLabelGraphics, timeCountdown)
    // The name of the TimedReward whose claims the button spends.
    VIEW_VALUE(QString, timedReward, "None")
    VIEW_VALUE(bool, showRemainingClaims, false)
    VIEW_OPTIONAL_REF(Label, remainingClaimsLeftLabel)

    // `remainingClaimsFormat` has %1 for the claims left. `onNoChargesLeft` runs at each look that finds none left.
    void Setup(const QString& labelText, const QString& remainingClaimsFormat, std::function<void()> onNoChargesLeft);
    // Counts a claim that the owner has granted, then shows what is left.
    Task<> SetClaim();
    Task<TimedRewardAvailability> GetTimedRewardAvailability();
    Task<> UpdateTimedRewardState();

private:
    TimedReward Reward() const;

    std::function<void()> onNoChargesLeft_;
    QString originalLabelText_;
    QString remainingClaimsTextToFormat_;
};

}  // namespace vellmoor
