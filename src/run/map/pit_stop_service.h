/*
 * Declares the service that answers an event type with its popup.
 */
#pragma once

#include "run/map/i_pit_stop_service.h"

namespace vellmoor {

class PitStopService : public IPitStopService {
public:
    Task<> OpenRequestedEvent(EventType type, std::function<void()> onClosed) override;
};

}  // namespace vellmoor
