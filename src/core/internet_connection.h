#pragma once

#include "core/i_internet_connection.h"

namespace vellmoor {

// Probes the connectivity host every five seconds, and logs each change.
class InternetConnection : public IInternetConnection {
public:
    static Ref<InternetConnection> Create();

    Task<bool> IsInternetCurrentlyAvailable() override;

private:
    Task<> CheckLoop();
    Task<> CheckInternet();

    bool isInternetAvailable_ = false;
};

}  // namespace vellmoor
