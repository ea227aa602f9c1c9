#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Shows, on a claim button, the claims that a timed reward has left or the time to the next.
class TimedRewardGenericComponent : public View {
    Q_OBJECT

public:
    void Setup(const QString& labelText, const QString& remainingClaimsFormat, std::function<void()> onNoChargesLeft);
    // Records a claim.
    Task<> SetClaim();
};

}  // namespace vellmoor
