#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

// The survey that remote configuration can offer.
class ISurveyService : public Service {
public:
    virtual void SetHasStartedARun() = 0;
};

}  // namespace vellmoor
