#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

// How many seconds the game has been in the foreground.
class ISessionTimeTrackerService : public Service {
public:
    virtual qint64 GetAllSessionsEpochTime() const = 0;
    virtual qint64 GetCurrentSessionEpochTime() const = 0;
};

}  // namespace vellmoor
