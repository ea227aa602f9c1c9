#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

// Reminders that the system shows while the game is closed.
class ILocalNotificationService : public Service {
public:
    virtual void SetCanUpdate(bool status) = 0;
};

}  // namespace vellmoor
