#pragma once

#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(OutsideService, Network, ServerTime, RemoteConfig, FileStore, Analytics, Attribution, CrashReports, SignIn,
           Ads, Billing, Review, Notifications, IssueTracker, GamesSignIn);
NAMED_ENUM(ServiceMode, Working, Offline, Stall, Failure);

class OutsideServiceError : public Error {
    using Error::Error;
};

// The switches that make a local service misbehave as a remote one can. They start as settings.ini has them.
namespace OutsideServices {

// Offline for every service while the network is.
ServiceMode Mode(OutsideService service);
void SetMode(OutsideService service, ServiceMode mode);

// What a local service awaits before it answers. Ends on a later frame, not while the service is stalled, and fails
// with an OutsideServiceError when it is offline or failing.
Task<> Reach(OutsideService service);

}  // namespace OutsideServices

}  // namespace vellmoor
