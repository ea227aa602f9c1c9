#pragma once

#include "hub/campaign/world_focus_criterion.h"
#include "platform/scene/view.h"

namespace vellmoor {

class CampaignScreenGraphics {
public:
    static Task<> Open(WorldFocusCriterion initialWorldCriterion);
};

}  // namespace vellmoor
