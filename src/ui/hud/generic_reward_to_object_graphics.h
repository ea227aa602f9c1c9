#pragma once

#include "economy/credits.h"
#include "platform/scene/view.h"

namespace vellmoor {

// Flies credits from its centre to whatever stands for them on the screen. The tokens carry no value.
class GenericRewardToObjectGraphics : public View {
    Q_OBJECT

public:
    VIEW_VALUE(int, ceilingQuantityPerCredit, 10)
    VIEW_VALUE(bool, useTotalDurationPerCreditType, false)
    VIEW_VALUE(float, durationPerCredit, 0.1F)
    VIEW_VALUE(float, totalDurationPerCreditType, 1)
    VIEW_VALUE(float, delayBetweenCreditsToSameTarget, 0.3F)

    // Ends when the last group has landed, or the view is destroyed.
    Task<> SpawnAndAnimateGroupingByTarget(std::vector<CreditAmount> credits);

private:
    // Ends once the last token has set off, and gives that token's flight.
    Task<RoutineHandle> SpawnTokens(CreditAmount credit, QString tag);
};

}  // namespace vellmoor
