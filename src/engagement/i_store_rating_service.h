#pragma once

#include "platform/async/task.h"

namespace vellmoor {

struct StartRatingData {
    bool HasUnlockedANewWorld = false;
};

// The prompt to rate the game, and the support mail.
class IStoreRatingService : public Service {
public:
    virtual Task<> TryStartRatingProcess(StartRatingData data) = 0;
    virtual Task<> OpenSupportEmailTemplate(QString origin) = 0;
};

}  // namespace vellmoor
