#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

// The chests that a hero earns by reaching certain battles of the campaign.
class IChapterChestService : public Service {
public:
    virtual void SendChestUnlockAnalyticsIfShould() = 0;
};

}  // namespace vellmoor
