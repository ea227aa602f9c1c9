#pragma once

#include "economy/credits.h"
#include "platform/scene/view.h"

namespace vellmoor {

// Flies credits to whatever stands for them on the screen.
class GenericRewardToObjectGraphics : public View {
    Q_OBJECT

public:
    // Ends when the last group has landed.
    Task<> SpawnAndAnimateGroupingByTarget(std::vector<CreditAmount> credits);
};

}  // namespace vellmoor
